// Start-up of the whole game up to the main menu's first drawn frame: a fresh application object,
// the shell's start-up (settings, display mode, window, render, fonts, input, sound, loading screen),
// the game's loading (screen models, cursor, players, sounds, music), its start (every window of the
// interface, the player, the first screen) and one pass of the main loop that draws the main menu.
// The logo slideshow's own seconds per image are not measured: the app's clock moves a second per
// reading until the loop starts. Run headless (SDL_VIDEODRIVER=dummy KYR_RENDER=null) for the null
// device, or under Xvfb for the GL one; the reported median is the figure to compare.
#include "core/AppPaths.h"
#include "core/FileSystem.h"
#include "core/FramePacer.h"
#include "core/Game.h"
#include "core/GameApp.h"
#include "core/GameGlobals.h"
#include "core/GameStates.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void BM_StartupToMainMenuFrame(benchmark::State& state) {
  std::string folder = kyrcore::GetUserDataDir() + "/menu-bench";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    kyrcore::MakeDirs(folder);
    std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", folder.c_str());
    gFrameCount = 0;
    gFrameTimeAcc = 0.0f;
    double now = 0.0;
    state.ResumeTiming();

    gApp = new CGameApp;
    gApp->GetTimer().SetClock([&now] { return now += 1.0; });
    gApp->GetPacer().SetSleep([](double) {});
    bool ok = gApp->Init("game.ini") && gApp->InitGame() && gApp->GetGame()->Start();
    if (ok) ok = gApp->RunPass() && gCurrentState == kStateMainMenu;

    state.PauseTiming();
    gApp->ReleaseGame();
    delete gApp;
    gApp = nullptr;
    if (!ok) state.SkipWithError("start-up did not reach the main menu");
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartupToMainMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
