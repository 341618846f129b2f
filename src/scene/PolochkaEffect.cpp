/*
 * Moves one sprite along a quadratic Bezier curve and drops particles behind it. Start fixes the
 * end points, the control point and the duration; Update turns elapsed time into a place on the
 * curve and on arrival raises bFinished, which blocks the next Start until the owner clears it.
 */
#include "scene/PolochkaEffect.h"

#include "base/GameGlobals.h"
#include "scene/ParticleManager.h"
#include "scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

using kyrmath::Vec3;

namespace {

constexpr float kLongestFlight = 0.65f;
constexpr float kLongestDistance = 30.0f;  // flights up to this far take the longest time
constexpr float kArcDepth = 5.0f;
constexpr float kTrailInterval = 0.05f;
constexpr float kPi = 3.14159265f;

}  // namespace

bool CPolochkaEffect::Init() {
  objSprite.LoadModel2D(gCore, "Polochka_patr3.KYRM", "Polochka_patr3");
  return true;
}

float CPolochkaEffect::FlightTime(float distance) {
  if (distance <= kLongestDistance) return kLongestFlight;
  // Beyond 30 units the time shrinks as the distance grows: 60 units take 0.325 s.
  return kLongestDistance * kLongestFlight / distance;
}

bool CPolochkaEffect::Start(const Vec3* from, const Vec3* to, int group) {
  if (group < 0 || bFinished || bVisible) return false;
  nGroup = group;
  bFinished = 0;
  bVisible = 1;
  // One height shared by all three curve points keeps the draw depth constant in flight.
  const float y = std::max(from->y, to->y);
  vFrom = Vec3(from->x, y, from->z);
  vTo = Vec3(to->x, y, to->z);
  vCtrl = Vec3(0.1f * from->x + 0.9f * to->x, y, std::max(from->z, to->z) + kArcDepth);
  vCur = vFrom;
  fTime = 0.0f;
  fDuration = FlightTime(std::hypot(vTo.x - vFrom.x, vTo.z - vFrom.z));
  objSprite.SetPosition(vCur.x, vCur.y, vCur.z);
  objSprite.SetAlpha(0.5f);
  fEmitTimer = 0.0f;
  return true;
}

void CPolochkaEffect::Update(float dt, const Vec3*) {
  if (!bVisible || bFinished) return;
  if (nGroup < 0) {
    bVisible = 0;
    return;
  }
  fTime += dt;
  float t = fTime / fDuration;
  if (fTime >= fDuration) {
    bFinished = 1;
    bVisible = 0;
    // Clamped so that a long last frame ends exactly on vTo.
    t = 1.0f;
  }
  vCur = vFrom * ((1 - t) * (1 - t)) + vCtrl * (2 * t * (1 - t)) + vTo * (t * t);
  objSprite.SetPosition(vCur.x, vCur.y, vCur.z);
  objSprite.SetAlpha((1.0f - std::cos(t * kPi)) * 0.25f + 0.5f);
  fEmitTimer += dt;
  CParticleSystem* hearts = gParticleManager.GetSystem(PE_RING_HEARTS_PLUS);
  // A long frame emits several times from the same point: 0.12 s gives two and carries 0.02 s
  // over.
  while (fEmitTimer >= kTrailInterval) {
    fEmitTimer -= kTrailInterval;
    if (hearts) hearts->Emit(vCur, Vec3(0, 0, 0), 0.0f, 0.0f);
  }
}

void CPolochkaEffect::Render() {
  if (bVisible && nGroup >= 0 && !bFinished) objSprite.Render();
}
