// Cost of the main menu once it stands idle after its intro: the CPU time of the whole process (every
// thread, the GL driver's renderer threads included) for one pass of the main loop, the share of a
// core the menu takes at its paced frame rate, and the share of its frames the GL device showed (a
// frame whose picture is the one shown is left out). The argument picks the window: 0 windowed, 1 full
// screen (under Xvfb's 1280 x 1024 desktop the 1024 x 768 screen is letterboxed). Run headless
// (SDL_VIDEODRIVER=dummy KYR_RENDER=null) for the null device, or under Xvfb for the GL one:
//   QUORVALE_BENCH_FILTER=MainMenu xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" tests/quorvale_bench
// On a busy machine the CPU times are the figures to compare; the wall times are not.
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

// Seconds of CPU used so far by every thread of the process.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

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
  CGameApp& app = *gApp;
  app.GetTimer().SetClock(&kyrcore::CTimer::SteadySeconds);
  app.GetPacer().SetSleep(&kyrcore::CTimer::Sleep);
  app.GetTimer().ZeroTimer();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    const uint64_t shownStart = gRenderSys->GetShownFrames();
    int frames = 0;
    double wall = 0.0;
    while (wall < 3.0) {
      if (!app.RunPass()) state.SkipWithError("the main loop ended");
      ++frames;
      wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["cores"] = (ProcessCpuSeconds() - cpuStart) / wall;
    state.counters["fps"] = frames / wall;
    // The share of passes whose picture changed and was shown (0 on the null device).
    state.counters["shown"] = static_cast<double>(gRenderSys->GetShownFrames() - shownStart) / frames;
  }
}
BENCHMARK(BM_MainMenuIdle)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
