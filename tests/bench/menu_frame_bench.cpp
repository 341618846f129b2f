// Cost of the main menu once it stands idle after its intro: the CPU time of the whole process (every
// thread, the GL driver's renderer threads included) for one pass of the main loop, the share of a
// core the menu takes at its paced frame rate, and the share of its frames the GL device showed (a
// frame whose picture is the one shown is left out). The argument picks the window: 0 windowed, 1 full
// screen (under Xvfb's 1280 x 1024 desktop the 1024 x 768 screen is letterboxed). Run headless
// (SDL_VIDEODRIVER=dummy KYR_RENDER=null) for the null device, or under Xvfb for the GL one:
//   QUORVALE_BENCH_FILTER=MainMenu xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" tests/quorvale_bench
// On a busy machine the CPU times are the figures to compare; the wall times are not.
#include "bench/ProcessUsage.h"
#include "bench/StartupRun.h"
#include "app/Game.h"
#include "app/GameApp.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/IniFile.h"

#include <chrono>
#include <cstdio>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// The game started and brought to its idle main menu: the intro is played through on the fast clock.
class CMenuRun {
public:
  explicit CMenuRun(int fullScreen) : mRun("menu-frame-bench") {
    mRun.Reset();
    std::snprintf(gIniName, sizeof gIniName, "%s", "game.ini");
    CIniFile().WriteInt("Video", "FullScreen", fullScreen);
    CGameApp& app = mRun.NewApp();
    app.GetPacer().SetSleep([](double) {});
    mOk = app.Init("game.ini") && app.InitGame() && app.GetGame()->Start();
    // Ten seconds of the menu in frames of 0.01 s: the intro ends and every fade settles.
    double now = 0.0;
    app.GetTimer().SetClock([&now] { return now += 0.005; });
    for (int i = 0; mOk && i < 1000; ++i) mOk = app.RunPass();
    mOk = mOk && gCurrentState == kStateMainMenu;
  }
  ~CMenuRun() {
    if (gApp) gApp->ReleaseGame();
    mRun.DeleteApp();
  }
  CMenuRun(const CMenuRun&) = delete;
  CMenuRun& operator=(const CMenuRun&) = delete;

  bool IsOk() const { return mOk; }

private:
  CStartupRun mRun;
  bool mOk = false;
};

// One unpaced pass after another; the frame time handed to the game is 0.01 s each.
void BM_MainMenuFrame(benchmark::State& state) {
  CMenuRun menu(static_cast<int>(state.range(0)));
  if (!menu.IsOk()) {
    state.SkipWithError("the main menu did not come up");
    return;
  }
  double now = 0.0;
  gApp->GetTimer().SetClock([&now] { return now += 0.005; });
  for (auto _ : state)
    if (!gApp->RunPass()) state.SkipWithError("the main loop ended");
}
BENCHMARK(BM_MainMenuFrame)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Three seconds of the real paced loop on the real clock: "cores" is the process's CPU time over
// the wall time, "fps" the frames drawn per second.
void BM_MainMenuIdle(benchmark::State& state) {
  CMenuRun menu(static_cast<int>(state.range(0)));
  if (!menu.IsOk()) {
    state.SkipWithError("the main menu did not come up");
    return;
  }
  for (auto _ : state) {
    const SPacedRun run = RunPaced(*gApp, 3.0);
    if (run.ended) state.SkipWithError("the main loop ended");
    state.counters["cores"] = run.cores;
    state.counters["fps"] = run.passes / run.wall;
    // The share of passes whose picture changed and was shown (0 on the null device).
    state.counters["shown"] = static_cast<double>(run.shown) / run.passes;
  }
}
BENCHMARK(BM_MainMenuIdle)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
