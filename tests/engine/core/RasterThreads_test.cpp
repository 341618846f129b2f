// Mesa's software rasteriser gets one thread fewer than the cores the game may run on, at most eight,
// unless the player set its count.
#include "core/RasterThreads.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sched.h>

namespace {

TEST(SoftwareRasterThreads, OneFewerThanTheCoresAndAtMostEight) {
  const struct {
    int cores, threads;
  } cases[] = {{1, 0}, {2, 1}, {4, 3}, {8, 7}, {9, 8}, {15, 8}, {64, 8}};
  for (const auto& c : cases) EXPECT_EQ(kyrcore::SoftwareRasterThreads(c.cores), c.threads) << c.cores;
}

TEST(SoftwareRasterThreads, AreSetForTheCoresOfThisProcessUnlessThePlayerChose) {
  const char* before = std::getenv("LP_NUM_THREADS");
  const std::string saved = before ? before : "";
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  ASSERT_EQ(sched_getaffinity(0, sizeof cpus, &cpus), 0);
  unsetenv("LP_NUM_THREADS");
  kyrcore::LimitSoftwareRasterThreads();
  const char* set = std::getenv("LP_NUM_THREADS");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(std::string(set), std::to_string(kyrcore::SoftwareRasterThreads(CPU_COUNT(&cpus))));
  setenv("LP_NUM_THREADS", "3", 1);
  kyrcore::LimitSoftwareRasterThreads();
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
  if (before)
    setenv("LP_NUM_THREADS", saved.c_str(), 1);
  else
    unsetenv("LP_NUM_THREADS");
}

}  // namespace
