// Test entry: every test runs in a temporary per-user folder and from the build's start directory,
// so no test ever touches the real $XDG_DATA_HOME.
#include "support/UserFolder.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RunInTemporaryUserFolder("quorvale-test", [] { return RUN_ALL_TESTS(); });
}
