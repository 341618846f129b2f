#pragma once
// The looks and spawn patterns of the game's particle effects: size functions (S), colour functions
// (C, packed ARGB) of the normalised age t, and spawn functions (E) that emit around an effect's emit
// position. The effect table of CParticleManager::Init combines them; EmitRing and EmitOriented are
// called by the effects' owners directly. Random values come from the game's generator.
#include "math/KyrMath.h"

#include <cstdint>

class CParticleSystem;

namespace particles {

// A value 0..1 as a colour byte: 0 at or below 0, 255 at or above 1, else 255 x rounded half up.
uint32_t ColorByte(float x);
// ARGB with only the alpha set (black).
uint32_t Alpha(float x);
// ARGB with red = green = blue = grey and the given alpha.
uint32_t GreyAlpha(float grey, float alpha);

float S1(float t);
float S2(float t);
float S3(float t);
float S4(float t);
float S5(float t);
float S6(float t);
float S7(float t);
float S8(float t);
float S9(float t);
float S10(float t);
float S11(float t);
float S12(float t);
float S13(float t);
float S14(float t);
float S15(float t);
float S16(float t);
float S17(float t);
float S18(float t);
float S19(float t);
float S20(float t);
float S21(float t);
float S22(float t);

uint32_t C1(float t);
uint32_t C2(float t);
uint32_t C3(float t);
uint32_t C4(float t);
uint32_t C5(float t);
uint32_t C6(float t);
uint32_t C7(float t);
uint32_t C8(float t);
uint32_t C9(float t);
uint32_t C10(float t);
uint32_t C11(float t);
uint32_t C12(float t);
uint32_t C13(float t);
uint32_t C14(float t);
uint32_t C15(float t);
uint32_t C16(float t);
uint32_t C17(float t);
uint32_t C18(float t);

void E1(CParticleSystem* system, const kyrmath::Vec3* p);
void E2(CParticleSystem* system, const kyrmath::Vec3* p);
void E3(CParticleSystem* system, const kyrmath::Vec3* p);
void E4(CParticleSystem* system, const kyrmath::Vec3* p);
void E5(CParticleSystem* system, const kyrmath::Vec3* p);
void E6(CParticleSystem* system, const kyrmath::Vec3* p);
void E7(CParticleSystem* system, const kyrmath::Vec3* p);
void E8(CParticleSystem* system, const kyrmath::Vec3* p);
void E9(CParticleSystem* system, const kyrmath::Vec3* p);
void E10(CParticleSystem* system, const kyrmath::Vec3* p);
void E11(CParticleSystem* system, const kyrmath::Vec3* p);
void E12(CParticleSystem* system, const kyrmath::Vec3* p);
void E13(CParticleSystem* system, const kyrmath::Vec3* p);
void E14(CParticleSystem* system, const kyrmath::Vec3* p);
void E15(CParticleSystem* system, const kyrmath::Vec3* p);
void E16(CParticleSystem* system, const kyrmath::Vec3* p);
void E17(CParticleSystem* system, const kyrmath::Vec3* p);
void E18(CParticleSystem* system, const kyrmath::Vec3* p);
void E19(CParticleSystem* system, const kyrmath::Vec3* p);
void E20(CParticleSystem* system, const kyrmath::Vec3* p);

}  // namespace particles

// Mood rings: while *amount holds 0.15 or more, takes 0.15 from it and emits one particle 0.6 from
// the centre, drifting outwards. The remainder waits in *amount for the next call. The third argument
// is not used.
void EmitRing(CParticleSystem* system, const kyrmath::Vec3* center, const kyrmath::Vec3* unused, float* amount);
// One resting particle turned along axis (a paw print along the walk); nothing with a full pool.
void EmitOriented(CParticleSystem* system, const kyrmath::Vec3* position, const kyrmath::Vec3* axis);
