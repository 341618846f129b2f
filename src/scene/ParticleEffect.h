#pragma once
// A particle emitter placed in a scene: it owns one particle system, runs its spawn function at a
// fixed interval while spawning is on and draws its particles from a render list. Its depth is the Y
// of its emit position. The owners (stations, the level, menus, minigames, the salute) switch it on
// and off, move it, feed it by hand and clear it.
#include "scene/ParticleSystem.h"
#include "scene/RenderObject.h"

#include <cstdint>
#include <memory>

// Emits the particles of one spawn into the system, around the effect's emit position.
using ParticleSpawnFunc = void (*)(CParticleSystem* system, const kyrmath::Vec3* position);

class CParticleEffect : public CRenderObject {
public:
  CParticleEffect() = default;
  ~CParticleEffect() override;
  CParticleEffect(const CParticleEffect&) = delete;
  CParticleEffect& operator=(const CParticleEffect&) = delete;

  // Keeps the spawn function, the interval and the emit position; with a description, makes the
  // system. True when the effect has a system (a failed one is dropped).
  bool Init(const SInitInfoParticle* info, ParticleSpawnFunc spawn, float interval, float x, float y, float z);
  void Release() override;
  float GetDepth() const override { return vEmitPos.y; }
  // Draws the particles while visible, whether or not the effect is active: a stopped effect shows
  // its particles frozen until it is cleared.
  void Render() override;
  // Only while active: runs the spawn clock (while spawning) and moves the particles.
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  // One spawn now, whatever the clock.
  virtual void Spawn();
  // Kills the particles and restarts the spawn clock.
  void Stop();

  std::unique_ptr<CParticleSystem> pSystem;  // null until Init, or when it failed
  uint8_t bActive = 0;
  uint8_t bSpawn = 0;
  ParticleSpawnFunc pSpawnFunc = nullptr;
  float fElapsed = 0.0f;
  float fInterval = 0.0f;
  kyrmath::Vec3 vEmitPos{0, 0, 0};
};
