// The headless tests run on SDL's dummy video and audio drivers and the null drawing device, also when
// the binary is started by hand without the variables CTest sets. A driver the caller names is kept.
// The smoke tests and the benchmarks share the test entry but not this file: they choose their device
// from the environment themselves.
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

class CHeadlessDrivers : public ::testing::Environment {
public:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("KYR_RENDER", "null", 0);
  }
};

// Registered before main runs, so it is set up before the first test starts SDL.
::testing::Environment* const gHeadlessDrivers = ::testing::AddGlobalTestEnvironment(new CHeadlessDrivers);

}  // namespace
