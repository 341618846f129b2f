/*
 * Shapes particles in two ways: curves that turn a particle's normalised age into a size or a
 * packed colour, and spawn functions that scatter new particles around an emit position. The
 * curves keep no state and depend on the age alone. The spawn functions share the game's random
 * generator, so each call moves it on for everyone else. They spread particles in x and z, while y
 * serves as depth. Random values are mostly drawn into named variables first, because C++ does not
 * fix the order in which function arguments are evaluated.
 */
#include "scene/ParticleCatalogue.h"

#include "scene/ParticleSystem.h"
#include "core/Rand.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

// The formulas below treat this as a value from 0 to 1: r - 0.5 centres it around zero.
float R() { return kyrmath::RandomFloat(); }
// +1 or -1 by the parity of one draw of the generator.
float SideIfOdd(float odd) { return (kyrcore::Rand() & 1) ? odd : -odd; }
// Alpha that rises and falls over the life, peaking at t = 0.5.
float Hump(float scale, float t) { return scale * t * (1.0f - t); }

void EmitAtRest(CParticleSystem* system, const kyrmath::Vec3& position) {
  system->Emit(position, kyrmath::Vec3(0, 0, 0), 0.0f, 0.0f);
}

// Emits one particle and, when the pool took it, turns it along axis.
void EmitTurned(CParticleSystem* system, const kyrmath::Vec3& position, const kyrmath::Vec3& velocity,
                const kyrmath::Vec3& axis) {
  // A full pool shows only as an unchanged live count. Without the comparison, the axis would go
  // to an older particle.
  const int before = system->GetLiveCount();
  system->Emit(position, velocity, 0.0f, 0.0f);
  if (system->GetLiveCount() > before) system->GetNewest()->vAxis = axis;
}

}  // namespace

namespace particles {

uint32_t ColorByte(float x) {
  // Both limits are handled before the cast, because converting a negative float to an unsigned
  // type is undefined. Curves may therefore overshoot 0..1 slightly.
  if (x <= 0.0f) return 0;
  if (x >= 1.0f) return 255;
  return static_cast<uint32_t>(255.0f * x + 0.5f);
}

uint32_t Alpha(float x) { return ColorByte(x) << 24; }

uint32_t GreyAlpha(float grey, float alpha) {
  const uint32_t g = ColorByte(grey);
  // Grey 0.5 with alpha 1 gives 0xFF808080, since 0.5 rounds to 128.
  return ColorByte(alpha) << 24 | g << 16 | g << 8 | g;
}

float S1(float t) { return (t + 1.0f) * 0.3f; }
// Constant sizes still take the age, so that they fit the same function pointer as the changing
// ones.
float S2(float) { return 0.23f; }
float S3(float) { return 0.8f; }
float S4(float) { return 0.22f; }
// Swells and shrinks back: 0.3 at both ends and 1.0 at t = 0.5.
float S5(float t) { return (1.0f - t) * t * 2.8f + 0.3f; }
float S6(float t) { return 1.5f * t + 0.1f; }
float S7(float) { return 0.45f; }
float S8(float) { return 0.18f; }
float S9(float t) { return (0.3f * t + 0.4f) * 1.15f; }
float S10(float t) { return (0.15f * t + 0.3f) * 0.6f; }
float S11(float t) { return 2.3f * t + 0.2f; }
float S12(float t) { return 1.3f * t + 0.3f; }
float S13(float t) { return t; }
float S14(float t) { return 0.3f * t + 0.1f; }
float S15(float t) { return 5.0f * t; }
float S16(float) { return 0.25f; }
// Holds 1.5 for the first half, then grows to 2.5. Both branches give 1.5 at t = 0.5, so there is
// no jump.
float S17(float t) { return t <= 0.5f ? 1.5f : 1.5f + 2.0f * (t - 0.5f); }
float S18(float) { return 0.35f; }
float S19(float) { return 0.3f; }
// Shrinks with age, from 1.9 down to 0.4.
float S20(float t) { return (1.0f - t) * 1.5f + 0.4f; }
float S21(float) { return 0.5f; }
float S22(float) { return 0.4f; }

// Opaque up to t = 0.6, then fades over the remaining 0.4: t = 0.8 gives about half alpha.
uint32_t C1(float t) { return Alpha(t <= 0.6f ? 1.0f : 1.0f - (t - 0.6f) * 2.5000002f); }
// Turns from black to white while fading out: t = 0.25 gives grey 64 and alpha 191.
uint32_t C2(float t) { return GreyAlpha(t, 1.0f - t); }
uint32_t C3(float t) { return Alpha(0.3f * (1.0f - t)); }
// t * (1 - t) is at most 0.25, so the peak alpha is a quarter of the scale: 1.0 here, 0.7 for a
// scale of 2.8.
uint32_t C4(float t) { return Alpha(Hump(4.0f, t)); }
uint32_t C5(float t) { return GreyAlpha(0.05f * t, 1.0f - t); }
uint32_t C6(float t) { return Alpha(Hump(2.8f, t)); }
uint32_t C7(float t) { return Alpha(Hump(3.2f, t)); }
uint32_t C8(float t) { return Alpha(t < 0.1f ? 10.0f * t : t); }
// Fades in over the first tenth, then out over the other nine tenths; the factor is about 1 / 0.9,
// so t = 0.55 gives half alpha.
uint32_t C9(float t) { return Alpha(t < 0.1f ? 10.0f * t : 1.0f - (t - 0.1f) * 1.1111112f); }
uint32_t C10(float t) { return Alpha(Hump(2.4f, t)); }
uint32_t C11(float t) { return Alpha(t < 0.9f ? 1.0f : 1.0f - 10.0f * (t - 0.9f)); }
uint32_t C12(float t) { return Alpha(t < 0.5f ? 1.0f : 1.0f - 2.0f * (t - 0.5f)); }
uint32_t C13(float t) { return C2(t); }
uint32_t C14(float t) { return GreyAlpha(t, 0.5f * (1.0f - t)); }
uint32_t C15(float t) { return Alpha(Hump(3.6f, t)); }
uint32_t C16(float t) { return Alpha(0.7f * (t <= 0.9f ? t : 1.0f - 10.0f * (t - 0.9f))); }
uint32_t C17(float t) { return Alpha(0.9f * (t < 0.5f ? 1.0f : 1.0f - 2.0f * (t - 0.5f))); }
// Starts at 0.8, rises to about 0.83 at t = 1/6 and reaches 0 at t = 1.
uint32_t C18(float t) { return Alpha((0.8f * (1.0f - t) + 2.0f * t) * (1.0f - t)); }

// A ring of 16 closing in on the centre, spinning.
void E1(CParticleSystem* system, const kyrmath::Vec3* p) {
  for (int k = 0; k < 16; ++k) {
    // Steps of 22.5 degrees, so 16 particles close the circle.
    const float a = static_cast<float>(k) * kPi / 8.0f;
    const float c = std::cos(a), s = std::sin(a);
    // Starts 2.5 out and moves in at about 1.67 per second. With the effect table's life of 1.2 s,
    // a particle covers 2.0 and ends 0.5 short of the centre. The table's limit of 32 holds two
    // such rings, which overlap because a new one comes each second.
    system->Emit(kyrmath::Vec3(p->x + 2.5f * c, p->y, p->z + 2.5f * s),
                 kyrmath::Vec3(-1.6666666f * c, 0.0f, -1.6666666f * s), 0.0f, 5.0f);
  }
}

// Two sparks thrown apart, one to each side.
void E2(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float r1 = R(), r2 = R();
  system->Emit(*p, kyrmath::Vec3((2.0f * r1 + 1.0f) * 0.6f, 0.0f, ((r2 - 0.5f) * 6.0f + 1.0f) * 0.6f), 0.0f,
               0.0f);
  // Fresh draws, so the second spark is not a mirror image of the first.
  const float r3 = R(), r4 = R();
  system->Emit(*p, kyrmath::Vec3(-(2.0f * r3 + 1.0f) * 0.6f, 0.0f, ((r4 - 0.5f) * 6.0f + 1.0f) * 0.6f), 0.0f,
               0.0f);
}

void E3(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float r1 = R(), r2 = R(), r3 = R(), r4 = R(), r5 = R();
  system->Emit(kyrmath::Vec3(p->x + (r1 - 0.5f) * 2.5f, p->y, p->z + 2.0f * r2), kyrmath::Vec3(0, 0, 0.5f * r3),
               0.15f * r4, (r5 - 0.5f) * 6.0f);
}

// Big foam: mostly low and narrow over the tub, now and then a wider, higher bubble.
void E4(CParticleSystem* system, const kyrmath::Vec3* p) {
  // True for two remainders out of three. Narrow foam lies within 1.5 of the centre at heights 0
  // to 1.4; the rest spreads to 2.2, at heights 0.2 to 1.2.
  const bool narrow = kyrcore::Rand() % 3 != 0;
  const float r1 = R();
  const float w = narrow ? 1.5f : 2.2f;
  const float h = narrow ? 1.4f * r1 : r1 + 0.2f;
  const float r2 = R(), r3 = R(), r4 = R(), r5 = R();
  system->Emit(kyrmath::Vec3(p->x + (r2 - 0.5f) * 2.0f * w, p->y, p->z + h), kyrmath::Vec3(0, 0, 0.07f * r3),
               1.2f * r4, 2.5f * r5);
}

// Small foam: most bubbles are born half-way through their life and sit still; one in 25 drifts up.
void E5(CParticleSystem* system, const kyrmath::Vec3* p) {
  const bool still = kyrcore::Rand() % 25 != 0;
  const float r1 = R();
  // The third argument of Emit is the starting age in seconds. Against the table's life of 8 s,
  // 4.0 to 4.5 is just past the middle.
  const float age = still ? 4.0f + 0.5f * r1 : 2.5f * r1;
  // The extra draw is made only for a drifting bubble, so the number of random values used differs
  // between calls.
  const float vz = still ? 0.0f : 0.4f * R();
  const float r3 = R(), r4 = R();
  system->Emit(kyrmath::Vec3(p->x + (r3 - 0.5f) * 3.0f, p->y, p->z + r4 + 0.35f), kyrmath::Vec3(0, 0, vz), age,
               0.0f);
}

void E6(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float r1 = R(), r2 = R();
  EmitAtRest(system, kyrmath::Vec3(p->x + (r1 - 0.5f) * 4.0f, p->y, p->z + 0.8f * r2 + 1.0f));
}

// The same spread as E6 but 0.7 higher: 1.7 to 2.5 above the emit position.
void E7(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float r1 = R(), r2 = R();
  EmitAtRest(system, kyrmath::Vec3(p->x + (r1 - 0.5f) * 4.0f, p->y, p->z + 0.8f * r2 + 1.7f));
}

void E8(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float r1 = R(), r2 = R();
  EmitAtRest(system, kyrmath::Vec3(p->x + (r1 - 0.5f) * 3.0f, p->y, p->z + 0.3f * r2));
}

// The dryer's air, blown down and to the left.
void E9(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float r1 = R(), r2 = R(), r3 = R();
  // The velocity is 1.2 times the direction (-5.3, 0, -1.4) from which the effect table derives
  // this effect's opposing drift. Change the two together, or the air will curve instead of
  // slowing along its path.
  system->Emit(kyrmath::Vec3(p->x + r1 - 0.5f, p->y, p->z + (r2 - 0.5f) * 1.6f),
               kyrmath::Vec3(-6.36f, 0.0f, -1.68f), 0.3f * r3, 0.0f);
}

// A fan of particles over the upper half circle; E10 tilts each towards the camera, E11 lays it along
// its direction.
void E10(CParticleSystem* system, const kyrmath::Vec3* p) {
  // The angle is measured from straight up, which is why x takes the sine and z the cosine. It
  // stays within 81 degrees to either side.
  const float a = (R() - 0.5f) * 0.9f * kPi;
  const float speed = (R() + 1.0f) * 0.2f;
  const kyrmath::Vec3 dir(std::sin(a), 0.0f, std::cos(a));
  EmitTurned(system, *p + dir, dir * speed, kyrmath::Vec3(dir.x, 1.0f, dir.z));
}

void E11(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float a = (R() - 0.5f) * 0.9f * kPi;
  const float speed = (R() + 1.0f) * 0.2f;
  const kyrmath::Vec3 dir(std::sin(a), 0.0f, std::cos(a));
  EmitTurned(system, kyrmath::Vec3(p->x + dir.x, p->y, p->z + dir.z + 1.0f), dir * speed, dir);
}

// No random offset: each spawn lands on the same spot. At the table's interval of 0.8 s and life
// of 3.2 s, about four overlap at different sizes.
void E12(CParticleSystem* system, const kyrmath::Vec3* p) {
  EmitAtRest(system, *p + kyrmath::Vec3(-0.35f, 0.0f, 3.7f));
}

void E13(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float r1 = R(), r2 = R();
  const float side = SideIfOdd(-1.0f);
  const float r3 = R(), r4 = R();
  // Rises at 2 to 4 per second against the table's pull of 4, so it turns downwards after 0.5 to 1
  // s.
  system->Emit(kyrmath::Vec3(p->x + (r1 - 0.5f) * 3.0f, p->y, p->z + (r2 + 1.0f) * 0.5f),
               kyrmath::Vec3(1.5f * side, 0.0f, 2.0f * (r3 + 1.0f)), 0.0f, (r4 - 0.5f) * 10.0f);
}

void E14(CParticleSystem* system, const kyrmath::Vec3* p) {
  EmitAtRest(system, *p + kyrmath::Vec3(-0.5f, 0.0f, 4.5f));
}

void E15(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float r1 = R();
  // One sign serves both offset and velocity, so a particle moves away from the centre and never
  // crosses it.
  const float side = SideIfOdd(1.0f);
  const float r2 = R(), r3 = R();
  system->Emit(kyrmath::Vec3(p->x + (0.4f * r1 + 0.2f) * side, p->y, p->z),
               kyrmath::Vec3((r2 + 1.0f) * 0.2f * side, 0.0f, 0.2f * r3 + 1.0f), 0.0f, 0.0f);
}

void E16(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float r1 = R(), r2 = R(), r3 = R(), r4 = R();
  system->Emit(kyrmath::Vec3(p->x + (r1 - 0.5f) * 2.4f, p->y, p->z - 0.5f * r2),
               kyrmath::Vec3(0, 0, 0.2f * r3 + 0.5f), 0.0f, (r4 - 0.5f) * 4.0f);
}

// Kibble tossed up out of the bowl, falling back.
void E17(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float side = SideIfOdd(-1.0f);
  const float r1 = R(), r2 = R();
  // The 0.04 in y only shifts the depth, bringing the kibble slightly nearer the camera than the
  // emit position.
  system->Emit(kyrmath::Vec3(p->x, p->y + 0.04f, p->z + 0.5f),
               kyrmath::Vec3(1.5f * side, 0.0f, 2.0f * (r1 + 1.0f)), 0.0f, (r2 - 0.5f) * 10.0f);
}

void E18(CParticleSystem* system, const kyrmath::Vec3* p) { EmitAtRest(system, *p); }

void E19(CParticleSystem* system, const kyrmath::Vec3* p) {
  system->Emit(*p, kyrmath::Vec3(0.0f, 0.0f, -0.3f), 0.0f, 0.0f);
  // The second heart starts 0.2 lower and falls 0.1 per second faster, so the pair drifts apart.
  system->Emit(*p + kyrmath::Vec3(0.0f, 0.0f, -0.2f), kyrmath::Vec3(0.0f, 0.0f, -0.4f), 0.0f, 0.0f);
}

// Cut fur flying off to one side, each tuft laid along its flight.
void E20(CParticleSystem* system, const kyrmath::Vec3* p) {
  const float side = SideIfOdd(-1.0f);  // +1 for an even draw
  const float r1 = R(), r2 = R(), r3 = R();
  const kyrmath::Vec3 velocity((1.3f * r2 + 0.2f) * side * 2.5f, 0.0f, (r3 + 1.5f) * 3.0f);
  // Normalises a copy, since the velocity must keep its length. The upward part is at least 4.5,
  // so the length is never zero.
  kyrmath::Vec3 axis = velocity;
  axis.Normalize();
  EmitTurned(system, kyrmath::Vec3(p->x + side, p->y, p->z + 0.4f * r1 + 0.5f), velocity, axis);
}

}  // namespace particles

void EmitRing(CParticleSystem* system, const kyrmath::Vec3* center, const kyrmath::Vec3*, float* amount) {
  if (!amount || !center) return;
  // An amount of 0.4 gives two particles and leaves about 0.1 for the next call.
  while (*amount >= 0.15f) {
    *amount -= 0.15f;
    // The amount is already spent here, so without a system the loop still ends and no backlog
    // builds up.
    if (!system) continue;
    // A full turn, unlike the upper fans of E10 and E11.
    const float a = 2.0f * kPi * R();
    const float speed = (R() + 1.0f) * 0.2f;
    const kyrmath::Vec3 dir(std::sin(a), 0.0f, std::cos(a));
    system->Emit(*center + dir * 0.6f, dir * speed, 0.0f, 0.0f);
  }
}

void EmitOriented(CParticleSystem* system, const kyrmath::Vec3* position, const kyrmath::Vec3* axis) {
  if (!system || !position || !axis) return;
  EmitTurned(system, *position, kyrmath::Vec3(0, 0, 0), *axis);
}
