// Start-up of the game, headless: from a fresh application object to the end of its first main-loop
// pass (settings, display mode, window, render, fonts, input, sound, loading screen, logo, the game's
// loading and start). The slideshow's own six seconds an image are not measured: the app's timer
// runs on a clock that moves a second per reading until the loop starts.
#include "bench/StartupRun.h"
#include "app/GameApp.h"

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

namespace {

void PushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void BM_StartupToFirstPass(benchmark::State& state) {
  CStartupRun run("bench");
  for (auto _ : state) {
    state.PauseTiming();
    run.Reset();
    state.ResumeTiming();

    CGameApp& app = run.NewApp();
    bool ok = app.Init("game.ini") && app.InitGame();
    if (ok) {
      // The first pass finds itself ahead of time and sleeps: the quit then ends the loop after it.
      run.HoldClock();
      app.GetPacer().SetSleep([](double) { PushQuit(); });
      app.Run();
    }
    app.ReleaseGame();

    state.PauseTiming();
    run.DeleteApp();
    if (!ok) state.SkipWithError("start-up failed");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstPass)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// The benchmark binary shares the tests' entry point; this test runs the registered benchmarks, those
// matching $QUORVALE_BENCH_FILTER when it is set.
TEST(Benchmarks, Run) {
  std::string filter = "--benchmark_filter=";
  const char* pattern = std::getenv("QUORVALE_BENCH_FILTER");
  filter += pattern ? pattern : ".";
  char name[] = "quorvale_bench";
  char* argv[] = {name, filter.data(), nullptr};
  int argc = 2;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
