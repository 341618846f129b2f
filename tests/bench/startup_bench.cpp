// Start-up of the game, headless: from a fresh application object to the end of its first main-loop
// pass (settings, display mode, window, render, fonts, input, sound, loading screen, logo, the game's
// loading and start). The slideshow's own six seconds an image are not measured: the app's timer
// runs on a clock that moves a second per reading until the loop starts.
#include "core/AppPaths.h"
#include "core/FileSystem.h"
#include "core/GameApp.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include <SDL.h>

namespace {

void PushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void BM_StartupToFirstPass(benchmark::State& state) {
  std::string folder = kyrcore::GetUserDataDir() + "/bench";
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
    bool ok = gApp->Init("game.ini") && gApp->InitGame();
    if (ok) {
      // The first pass finds itself ahead of time and sleeps: the quit then ends the loop after it.
      gApp->GetTimer().SetClock([&now] { return now; });
      gApp->GetPacer().SetSleep([](double) { PushQuit(); });
      gApp->Run();
    }
    gApp->ReleaseGame();

    state.PauseTiming();
    delete gApp;
    gApp = nullptr;
    if (!ok) state.SkipWithError("start-up failed");
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartupToFirstPass)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// The benchmark binary shares the tests' entry point; this test runs the registered benchmarks.
TEST(Benchmarks, StartupToFirstPass) {
  int argc = 1;
  char name[] = "quorvale_bench";
  char* argv[] = {name, nullptr};
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
