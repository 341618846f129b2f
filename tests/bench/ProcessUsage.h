#pragma once
// What the benchmarks read of the whole process: its CPU time, its resident memory, and a stretch of
// the real paced main loop measured by both.
#include "app/GameApp.h"
#include "base/GameGlobals.h"
#include "core/Timer.h"
#include "render/RenderSystem.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

#include <sys/resource.h>

// Seconds of CPU used so far by every thread of the process (the GL driver's included).
inline double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The process's resident memory in MB, as /proc tells it; 0 where it cannot be read.
inline double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

// A stretch of the main loop on the real clock with its real pacing.
struct SPacedRun {
  double wall = 0.0;     // seconds
  double cores = 0.0;    // the process's CPU time over the wall time
  int passes = 0;        // passes of the main loop
  uint64_t shown = 0;    // frames the device showed
  bool ended = false;    // the main loop ended on the way
};

// Runs app's main loop on the real clock, sleeping as its pacer asks, for about `seconds`.
inline SPacedRun RunPaced(CGameApp& app, double seconds) {
  using Clock = std::chrono::steady_clock;
  app.GetTimer().SetClock(&kyrcore::CTimer::SteadySeconds);
  app.GetPacer().SetSleep(&kyrcore::CTimer::Sleep);
  app.GetTimer().ZeroTimer();
  SPacedRun run;
  const Clock::time_point start = Clock::now();
  const double cpuStart = ProcessCpuSeconds();
  const uint64_t shownStart = gRenderSys->GetShownFrames();
  while (run.wall < seconds) {
    if (!app.RunPass()) run.ended = true;
    ++run.passes;
    run.wall = std::chrono::duration<double>(Clock::now() - start).count();
  }
  run.cores = (ProcessCpuSeconds() - cpuStart) / run.wall;
  run.shown = gRenderSys->GetShownFrames() - shownStart;
  return run;
}
