#include "core/RasterThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <sched.h>

namespace kyrcore {

namespace {

constexpr const char* kThreadsVariable = "LP_NUM_THREADS";
// Past eight, more threads cost more CPU in keeping step than they win.
constexpr int kMostThreads = 8;

}  // namespace

int SoftwareRasterThreads(int cores) { return std::clamp(cores - 1, 0, kMostThreads); }

void LimitSoftwareRasterThreads() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return;
  setenv(kThreadsVariable, std::to_string(SoftwareRasterThreads(CPU_COUNT(&cpus))).c_str(), 0);
}

}  // namespace kyrcore
