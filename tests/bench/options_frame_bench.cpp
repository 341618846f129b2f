// Cost of a still screen: the options menu over the main menu, once its fades have settled. The CPU
// time of the whole process (the GL driver's threads included) for one pass of the main loop, and the
// share of passes the GL device showed (it leaves out a frame whose picture is the one shown). Run
// under Xvfb for the GL device:
//   QUORVALE_BENCH_FILTER=OptionsFrame xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" tests/quorvale_bench
#include "bench/ProcessUsage.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "menus/MainMenu.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

void BM_OptionsFrame(benchmark::State& state) {
  const smoke::CRealVideo video;
  CGameFixture game;
  game.AddPlayer("Anna");
  game.WriteIni("[Game]\nPlayerName=Anna\n[Video]\nFullScreen=0\n");
  bool ok = game.Start() && game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400);
  if (ok) {
    const kyrmath::Vec3 at = gMainMenu->GetButtonModel(CMainMenu::BUTTON_OPTIONS)->GetPosition();
    game.ClickWorld(at.x, at.z);
    ok = game.RunUntil([] { return gCurrentState == kStateOptions; }, 200) && game.Frames(200);
  }
  if (!ok) {
    state.SkipWithError("the options menu did not come up");
    return;
  }
  const uint64_t shownStart = gRenderSys->GetShownFrames();
  const double cpuStart = ProcessCpuSeconds();
  int frames = 0;
  for (auto _ : state) {
    if (!game.Frame()) state.SkipWithError("the main loop ended");
    ++frames;
  }
  state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / frames;
  state.counters["shown"] = static_cast<double>(gRenderSys->GetShownFrames() - shownStart) / frames;
}
BENCHMARK(BM_OptionsFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
