// Loading the heroine: every piece of her three outfits (about 1,450 sprite models from seven mesh
// files), her shadows and scenarios, as the level does once at start-up. Run headless
// (SDL_VIDEODRIVER=dummy) on the null device, or under Xvfb for the GL one; the reported median is the
// figure to compare with the start-up's budget.
#include "characters/Seller.h"

#include "base/GameGlobals.h"
#include "core/Core.h"
#include "render/RenderSystem.h"

#include <benchmark/benchmark.h>

namespace {

void BM_HeroineInit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto* core = new kyrcore::CCore;
    kyrcore::SDevInitParams params;
    params.FullScreen = 0;
    core->GetRender()->Init(nullptr, params);
    for (const char* folder : {"Data\\Models", "Data\\Models\\Game", "Data\\Models\\Interface"})
      core->GetRender()->AddModelPath(folder);
    gCore = core;
    state.ResumeTiming();

    CSeller seller;
    if (!seller.Init()) state.SkipWithError("the heroine did not load");

    state.PauseTiming();
    gCore = nullptr;
    delete core;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeroineInit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
