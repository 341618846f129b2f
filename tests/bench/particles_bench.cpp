// One frame of the particle effects at their busiest: every effect switched on and spawning, and the
// effects that only their owners feed (hearts, paw prints, sparkles, the salute's showers) topped up
// to their full pools every frame, then gParticleManager.UpdateAll and the drawing of all 59. The null
// device runs headless (SDL_VIDEODRIVER=dummy KYR_RENDER=null); the GL case needs a display (Xvfb)
// and is skipped without one. The time per iteration is the time per frame.
#include "scene/ParticleManager.h"

#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "support/SmokeKit.h"

#include <cmath>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 0.01f;  // the game's pace: about 100 frames a second

// Fills every pool that nothing fills by itself, as the busiest owner would.
void TopUp() {
  for (CParticleEffect& effect : gParticleManager.mEffects) {
    CParticleSystem* system = effect.pSystem.get();
    if (!system || effect.pSpawnFunc) continue;
    while (system->GetLiveCount() < system->GetMaxCount()) {
      const float a = kyrmath::RandomFloat() * 6.2831853f;
      const float s = 1.0f + 8.0f * kyrmath::RandomFloat();
      system->Emit(effect.vEmitPos, kyrmath::Vec3(s * std::sin(a), 0.0f, s * std::cos(a)),
                   kyrmath::RandomFloat() * 0.3f, 1.0f);
    }
  }
}

void Prepare() {
  kyrcore::SRand(5);
  gParticleManager.Init();
  for (CParticleEffect& effect : gParticleManager.mEffects) effect.bActive = effect.bSpawn = 1;
  for (int frame = 0; frame < 300; ++frame) {
    TopUp();
    gParticleManager.UpdateAll(kFrame);
  }
}

int LiveParticles() {
  int live = 0;
  for (int i = 0; i < CParticleManager::kEffectCount; ++i)
    if (CParticleSystem* system = gParticleManager.GetSystem(i)) live += system->GetLiveCount();
  return live;
}

void RunFrames(benchmark::State& state, kyrcore::CRenderSystem& render) {
  Prepare();
  for (auto _ : state) {
    TopUp();
    gParticleManager.UpdateAll(kFrame);
    render.Clear(0xFF404850);
    render.Begin();
    for (CParticleEffect& effect : gParticleManager.mEffects) effect.Render();
    render.End();
  }
  state.counters["particles"] = LiveParticles();
  gParticleManager.ReleaseAll();
}

bool StartRender(kyrcore::CRenderSystem& render, void* window) {
  kyrcore::SDevInitParams params;
  params.FullScreen = 0;
  if (FAILED(render.LoadSetingsFromXml("BaseSetings.xml", 1)) || FAILED(render.Init(window, params)))
    return false;
  render.AddTexturePath("Data\\Textures\\Particle");
  smoke::AimInterfaceCamera(render);
  render.SetTransform(kyrcore::TS_VIEW, gCamera.GetViewMatrix());
  render.SetTransform(kyrcore::TS_PROJECTION, gCamera.GetProjMatrix());
  gRenderSys = &render;
  return true;
}

void BM_ParticlesBusiestFrameNull(benchmark::State& state) {
  kyrcore::CCore core;
  if (!core.GetRender()->IsNullDevice() || !StartRender(*core.GetRender(), nullptr)) {
    state.SkipWithError("run headless: SDL_VIDEODRIVER=dummy KYR_RENDER=null");
    return;
  }
  RunFrames(state, *core.GetRender());
  gRenderSys = nullptr;
}
BENCHMARK(BM_ParticlesBusiestFrameNull)->Unit(benchmark::kMicrosecond);

void BM_ParticlesBusiestFrameGl(benchmark::State& state) {
  const smoke::CRealVideo video;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display for the GL device");
    return;
  }
  SDL_Window* window = smoke::OpenGlWindow("Quorvale particles bench", 1024, 768);
  {
    auto render = std::make_unique<kyrcore::CRenderSystem>();
    if (!window || render->IsNullDevice() || !StartRender(*render, window)) {
      state.SkipWithError("no GL device");
    } else {
      RunFrames(state, *render);
    }
    gRenderSys = nullptr;
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_ParticlesBusiestFrameGl)->Unit(benchmark::kMicrosecond);

}  // namespace
