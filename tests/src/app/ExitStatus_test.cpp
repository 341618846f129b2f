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

// The clock time ("HH:MM:SS", in seconds of the day) of the first log entry that holds `text`; -1 when
// there is none.
int LoggedAt(const fs::path& log, const std::string& text) {
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find(text);
    const auto time = line.find('>');
    if (at == std::string::npos || time == std::string::npos || line.size() < time + 9) continue;
    const std::string clock = line.substr(time + 1, 8);
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 +
           std::stoi(clock.substr(6, 2));
  }
  return -1;
}

// SIGTERM one second into the logos (two of six seconds each): the slideshow ends at once, start-up goes
// on, and the game then ends, saving its settings, with status 0. How long the rest of start-up takes
// depends on the machine, so the slideshow's own span is read from the log: the entry before it and the one
// after it.
TEST_F(ExitStatusTest, SigtermDuringTheLogosEndsTheGameAtOnce) {
  fs::create_directory_symlink(fs::path(QUORVALE_BUILD_DIR) / "Data", mFolder / "Data");
  fs::copy_file(fs::path(QUORVALE_BUILD_DIR) / "BaseSetings.xml", mFolder / "BaseSetings.xml");
  const std::string command =
      "cd '" + mFolder.string() + "' && XDG_DATA_HOME='" + (mFolder / "user").string() +
      "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 ./quorvale >/dev/null 2>&1 & "
      "pid=$!; sleep 1; kill -TERM $pid; wait $pid";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const fs::path log = mFolder / "user" / "Quorvale" / "log.html";
  const int before = LoggedAt(log, "Init Load Progress. OK.");
  const int after = LoggedAt(log, "Info: Init. OK.");
  ASSERT_GE(before, 0);
  ASSERT_GE(after, 0);
  EXPECT_LE((after - before + 86400) % 86400, 4) << "the logos alone last twelve seconds";
  EXPECT_TRUE(fs::exists(mFolder / "user" / "Quorvale" / "game.ini"));
}

}  // namespace
