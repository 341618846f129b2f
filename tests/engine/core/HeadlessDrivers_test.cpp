// The display borrowed by a benchmark or a smoke check in the middle of a headless run: once it is
// given back, what runs next in the same process finds the headless drivers it was started with.
#include "support/SmokeKit.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "(unset)";
}

TEST(HeadlessDrivers, TheRealVideoGivesThemBackWhenItEnds) {
  const std::string driver = Variable("SDL_VIDEODRIVER"), render = Variable("KYR_RENDER");
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("KYR_RENDER", "null", 1);
  {
    const smoke::CRealVideo video;
    EXPECT_EQ(Variable("SDL_VIDEODRIVER"), "(unset)");
    EXPECT_EQ(Variable("KYR_RENDER"), "(unset)");
  }
  EXPECT_EQ(Variable("SDL_VIDEODRIVER"), "dummy");
  EXPECT_EQ(Variable("KYR_RENDER"), "null");
  for (const auto& [name, value] : {std::pair{"SDL_VIDEODRIVER", driver}, std::pair{"KYR_RENDER", render}}) {
    if (value == "(unset)")
      unsetenv(name);
    else
      setenv(name, value.c_str(), 1);
  }
}

}  // namespace
