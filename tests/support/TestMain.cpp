// Test entry: every test runs in a temporary per-user folder and from the build's start directory,
// so no test ever touches the real $XDG_DATA_HOME.
#include "core/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  char pattern[] = "/tmp/quorvale-test-XXXXXX";
  const char* tmp = mkdtemp(pattern);
  if (!tmp) return 1;
  setenv("XDG_DATA_HOME", tmp, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  kyrcore::SetStartDir(QUORVALE_BUILD_DIR);
  int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(tmp, ec);
  return result;
}
