/*
 * Moves a character between points over a fixed time and works out its fade on the way. Start
 * checks and stores the points for one kind of move; Update then advances the clock and writes
 * vCurrent and fAlpha, which the owner reads to draw. The walk and the vanish also emit particles,
 * paced by fParticleTime, which runs apart from fElapsed so that leftover time carries into the
 * next frame. A move that reaches its duration turns idle by itself.
 */
#include "characters/Trajectory.h"

#include "core/Rand.h"
#include "scene/ParticleCatalogue.h"
#include "scene/ParticleManager.h"

#include <cmath>

namespace {

kyrmath::Vec3 Mix(const kyrmath::Vec3& a, float wa, const kyrmath::Vec3& b, float wb) {
  // The weights are used as given; Update passes u and t, which add up to 1, so the result lies
  // between a and b.
  return kyrmath::Vec3(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb);
}

float FloorDistance(const kyrmath::Vec3& a, const kyrmath::Vec3& b) {
  const float pa[2] = {a.x, a.z};
  const float pb[2] = {b.x, b.z};
  return CTrajectory::Distance2D(pa, pb);
}

// The particle effects of the walk and the vanish: paw prints and a splash.

bool HasEffect(int effect) { return gParticleManager.GetSystem(effect) != nullptr; }

void EmitPawPrint(const kyrmath::Vec3& at, const kyrmath::Vec3& direction) {
  EmitOriented(gParticleManager.GetSystem(PE_PAW_PRINTS), &at, &direction);
}

void EmitSplash(const kyrmath::Vec3& at, const kyrmath::Vec3& velocity) {
  // Needs the effect to exist: UpdateVanish asks HasEffect first.
  gParticleManager.GetSystem(PE_RING_HEARTS_MINUS)->Emit(at, velocity, 0.0f, 0.0f);
}

float Random01() { return static_cast<float>(kyrcore::Rand()) / static_cast<float>(kyrcore::kRandMax); }

}  // namespace

void CTrajectory::Reset() {
  nKind = kIdle;
  fAlpha = 1.0f;
}

bool CTrajectory::Start(int kind, float duration, const kyrmath::Vec3* p0, const kyrmath::Vec3* p1,
                        const kyrmath::Vec3* p2, const kyrmath::Vec3* p3) {
  // The negated test refuses NaN too. Update divides by the duration, and with a spacing of 0 the
  // print loop in UpdateWalk would never end.
  if (!(duration > 0.0f)) return false;
  switch (kind) {
    case kAppear:
      if (!p1) return false;
      P1 = *p1;
      P0 = p0 ? *p0 : kyrmath::Vec3(p1->x - 0.35f, p1->y, p1->z + 0.35f);
      fAlpha = 0.0f;
      break;
    case kStraight:
      if (!p0 || !p1) return false;
      P0 = *p0;
      P1 = *p1;
      fAlpha = 1.0f;
      break;
    case kWalk:
      if (!p0 || !p1 || !p2) return false;
      // P0 is the point shown until the first Update; the curve itself starts at C1.
      P0 = kyrmath::Vec3(p0->x, p0->y + 0.048f, p0->z);
      P1 = *p1;
      C1 = kyrmath::Vec3(p2->x, p2->y + 0.048f, p2->z);
      // Without p3 the bend lies 2 units from the goal, on the side of C1: C1.x = 15 and p1->x =
      // 10 give C2.x = 12.
      if (p3) C2 = *p3;
      else
        C2 = kyrmath::Vec3(C1.x > p1->x ? p1->x + 2.0f : p1->x - 2.0f, p1->y, p1->z);
      C2.y += 0.032f;
      P1.y += 0.032f;
      fAlpha = 1.0f;
      break;
    case kVanish:
      if (!p0) return false;
      P0 = *p0;
      P1 = p1 ? *p1 : kyrmath::Vec3(p0->x - 0.5f, p0->y, p0->z);
      fAlpha = 1.0f;
      break;
    default: return false;
  }
  nKind = kind;
  fDuration = duration;
  vCurrent = P0;
  fElapsed = 0.0f;
  fParticleTime = 0.0f;
  return true;
}

bool CTrajectory::Update(float dt) {
  if (nKind == kIdle) return false;
  fElapsed += dt;
  fParticleTime += dt;
  if (fElapsed >= fDuration) {
    // Every kind ends exactly on P1 and opaque, the vanish included.
    fAlpha = 1.0f;
    nKind = kIdle;
    vCurrent = P1;
    return false;
  }
  const float t = fElapsed / fDuration;
  const float u = 1.0f - t;
  switch (nKind) {
    case kAppear:
      vCurrent = Mix(P0, u, P1, t);
      fAlpha = t;
      break;
    case kStraight:
      vCurrent = Mix(P0, u, P1, t);
      // Half faded at both ends and faintest midway: t = 0.5 gives 0.125 + 0.125 = 0.25.
      fAlpha = 0.5f * u * u + 0.5f * t * t;
      break;
    case kWalk: UpdateWalk(t, u); break;
    default: UpdateVanish(t); break;
  }
  return true;
}

float CTrajectory::Distance2D(const float a[2], const float b[2]) {
  const float dx = a[0] - b[0];
  const float dz = a[1] - b[1];
  return std::sqrt(dx * dx + dz * dz);
}

void CTrajectory::UpdateWalk(float t, float u) {
  const kyrmath::Vec3 before = vCurrent;
  // The curve starts at C1 and bends through C2 and the corner under it towards the end.
  const kyrmath::Vec3 corner(C2.x, C2.y, P1.z);
  const float b0 = u * u * u, b1 = 3.0f * u * u * t, b2 = 3.0f * u * t * t, b3 = t * t * t;
  vCurrent = kyrmath::Vec3(b0 * C1.x + b1 * C2.x + b2 * corner.x + b3 * P1.x,
                           b0 * C1.y + b1 * C2.y + b2 * corner.y + b3 * P1.y,
                           b0 * C1.z + b1 * C2.z + b2 * corner.z + b3 * P1.z);
  // A walk of up to 10 units fades in with time. A longer one stays unseen until 10 units from the
  // goal, then fades in by distance: 4 units away gives 0.6.
  if (FloorDistance(C1, P1) <= 10.0f) {
    fAlpha = t;
  } else {
    const float d = FloorDistance(vCurrent, P1);
    fAlpha = d >= 10.0f ? 0.0f : 1.0f - d / 10.0f;
  }
  const float dx = vCurrent.x - before.x;
  const float dz = vCurrent.z - before.z;
  const float length = std::sqrt(dx * dx + dz * dz);
  if (length > 0.0f) vWalkDir = kyrmath::Vec3(dx / length, 0.0f, dz / length);
  const float spacing = 0.1f * fDuration;
  while (HasEffect(PE_PAW_PRINTS) && fParticleTime >= spacing) {
    // The factor turns 0..32767 into a full circle, 0 to 2 pi, so each print lands 0.4 from a
    // centre 3 units below the walker in z.
    const float a = static_cast<float>(kyrcore::Rand()) * 0.00019175345f;
    const kyrmath::Vec3 at(vCurrent.x + 0.4f * std::sin(a), 6.6f, vCurrent.z + 0.4f * std::cos(a) - 3.0f);
    EmitPawPrint(at, vWalkDir);
    fParticleTime -= spacing;
  }
}

void CTrajectory::UpdateVanish(float t) {
  vCurrent = P0;
  if (t > 0.12f && t < 0.75f && HasEffect(PE_RING_HEARTS_MINUS)) {
    // Time gathers from the start of the move, so a vanish of 3 s enters this window with 0.36 s
    // saved and emits four splashes at once, then one per 0.08 s.
    while (fParticleTime >= 0.08f) {
      const float r3 = Random01();
      const float r2 = Random01();
      const float r1 = Random01();
      EmitSplash(kyrmath::Vec3(P0.x + (r1 - 0.5f) * 1.6f, 45.0f, P0.z + r2 * 4.0f),
                 kyrmath::Vec3(0.0f, 0.0f, r3 + 1.0f));
      fParticleTime -= 0.08f;
    }
  }
  // 1.4285715 is 1 / 0.7: the fade runs from 1 at t = 0.3 to 0 at t = 1.
  if (t > 0.3f) fAlpha = 1.0f - (t - 0.3f) * 1.4285715f;
}
