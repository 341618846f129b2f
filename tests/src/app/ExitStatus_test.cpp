// The game as a launcher starts it: the built executable, copied into a folder of its own (it takes
// its data from the folder it lies in), must end with a non-zero status when it cannot start.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

class ExitStatusTest : public testing::Test {
protected:
  void SetUp() override {
    mGame = fs::path(QUORVALE_BUILD_DIR) / "quorvale";
    if (!fs::exists(mGame)) GTEST_SKIP() << "no game executable";
    mFolder = fs::temp_directory_path() / ("quorvale-exit-" + std::to_string(::getpid()));
    fs::remove_all(mFolder);
    fs::create_directories(mFolder / "user");
    fs::copy_file(mGame, mFolder / "quorvale");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(mFolder, ec);
  }

  // The exit status of the game started headless in the folder (-1 when it did not exit, as on a
  // crash or a hang).
  int Run() const {
    const std::string command =
        "cd '" + mFolder.string() + "' && XDG_DATA_HOME='" + (mFolder / "user").string() +
        "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 ./quorvale >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path mGame;
  fs::path mFolder;
};

TEST_F(ExitStatusTest, AStartWithoutTheRenderSettingsFails) {
  fs::create_directory_symlink(fs::path(QUORVALE_BUILD_DIR) / "Data", mFolder / "Data");
  EXPECT_GT(Run(), 0);
}

TEST_F(ExitStatusTest, AStartWithTheRenderSettingsCutInHalfFails) {
  fs::create_directory_symlink(fs::path(QUORVALE_BUILD_DIR) / "Data", mFolder / "Data");
  std::ifstream in(fs::path(QUORVALE_BUILD_DIR) / "BaseSetings.xml", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(mFolder / "BaseSetings.xml", std::ios::binary) << text.substr(0, text.size() / 2);
  EXPECT_GT(Run(), 0);
}

TEST_F(ExitStatusTest, AStartWithoutAnyDataFails) { EXPECT_GT(Run(), 0); }

// SIGTERM one second into the logos (two of six seconds each): the game ends at once, saves its
// settings and exits with 0.
TEST_F(ExitStatusTest, SigtermDuringTheLogosEndsTheGameAtOnce) {
  fs::create_directory_symlink(fs::path(QUORVALE_BUILD_DIR) / "Data", mFolder / "Data");
  fs::copy_file(fs::path(QUORVALE_BUILD_DIR) / "BaseSetings.xml", mFolder / "BaseSetings.xml");
  const fs::path took = mFolder / "took";
  const std::string command =
      "cd '" + mFolder.string() + "' && XDG_DATA_HOME='" + (mFolder / "user").string() +
      "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 ./quorvale >/dev/null 2>&1 & "
      "pid=$!; sleep 1; start=$(date +%s%N); kill -TERM $pid; wait $pid; rc=$?; "
      "echo $(( ($(date +%s%N) - start) / 1000000 )) > '" +
      took.string() + "'; exit $rc";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  int milliseconds = -1;
  std::ifstream(took) >> milliseconds;
  EXPECT_GE(milliseconds, 0);
  // The logos alone last twelve seconds; the bound leaves room for the rest of start-up on a slow,
  // instrumented build, which a quit still has to run through before the save.
  EXPECT_LT(milliseconds, 9000) << "the logos alone last twelve seconds";
  EXPECT_TRUE(fs::exists(mFolder / "user" / "Quorvale" / "game.ini"));
}

}  // namespace
