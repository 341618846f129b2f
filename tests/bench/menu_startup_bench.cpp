// Start-up of the whole game up to the main menu's first drawn frame: a fresh application object,
// the shell's start-up (settings, display mode, window, render, fonts, input, sound, loading screen),
// the game's loading (screen models, cursor, players, sounds, music), its start (every window of the
// interface, the player, the first screen) and one pass of the main loop that draws the main menu.
// The logo slideshow's own seconds per image are not measured: the app's clock moves a second per
// reading until the loop starts. The argument picks the window: 0 windowed, 1 full screen. Run headless (SDL_VIDEODRIVER=dummy KYR_RENDER=null) for the null
// device, or under Xvfb for the GL one; the reported median is the figure to compare.
#include "bench/StartupRun.h"
#include "app/Game.h"
#include "app/GameApp.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/IniFile.h"

#include <cstdio>

#include <benchmark/benchmark.h>

namespace {

void BM_StartupToMainMenuFrame(benchmark::State& state) {
  CStartupRun run("menu-bench");
  for (auto _ : state) {
    state.PauseTiming();
    run.Reset();
    std::snprintf(gIniName, sizeof gIniName, "%s", "game.ini");
    CIniFile().WriteInt("Video", "FullScreen", static_cast<int>(state.range(0)));
    state.ResumeTiming();

    CGameApp& app = run.NewApp();
    app.GetPacer().SetSleep([](double) {});
    bool ok = app.Init("game.ini") && app.InitGame() && app.GetGame()->Start();
    if (ok) ok = app.RunPass() && gCurrentState == kStateMainMenu;

    state.PauseTiming();
    app.ReleaseGame();
    run.DeleteApp();
    if (!ok) state.SkipWithError("start-up did not reach the main menu");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToMainMenuFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
