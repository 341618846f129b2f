#include "scene/ParticleEffect.h"

CParticleEffect::~CParticleEffect() = default;

bool CParticleEffect::Init(const SInitInfoParticle* info, ParticleSpawnFunc spawn, float interval, float x,
                           float y, float z) {
  pSpawnFunc = spawn;
  fInterval = interval;
  vEmitPos = kyrmath::Vec3(x, y, z);
  if (info) {
    pSystem = std::make_unique<CParticleSystem>();
    if (!pSystem->Init(info)) pSystem.reset();
  }
  return pSystem != nullptr;
}

// A released effect waits switched off, so a game started again in the same process does not find the
// last game's fireworks still spawning.
void CParticleEffect::Release() {
  pSystem.reset();
  bActive = bSpawn = 0;
  fElapsed = 0.0f;
}

void CParticleEffect::Render() {
  if (pSystem && bVisible) pSystem->Render();
}

void CParticleEffect::Update(float dt, const kyrmath::Vec3*) {
  if (!pSystem || !bActive) return;
  if (bSpawn) {
    fElapsed += dt;
    if (pSpawnFunc && fInterval <= 0.0f) {
      // Without a positive interval the clock could never catch up: one spawn per update instead.
      pSpawnFunc(pSystem.get(), &vEmitPos);
      fElapsed = 0.0f;
    } else if (pSpawnFunc) {
      while (fElapsed >= fInterval) {
        pSpawnFunc(pSystem.get(), &vEmitPos);
        fElapsed -= fInterval;
      }
    }
  }
  pSystem->Update(dt);
}

void CParticleEffect::Spawn() {
  if (pSystem && pSpawnFunc) pSpawnFunc(pSystem.get(), &vEmitPos);
}

void CParticleEffect::Stop() {
  if (pSystem) pSystem->Clear();
  fElapsed = 0.0f;
}
