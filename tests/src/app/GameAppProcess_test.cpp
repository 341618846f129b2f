// The built game as a process: a first run in an empty per-user folder, ended by SIGTERM.
#include "core/FileSystem.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Starts the game with the headless drivers and its per-user folder under dataHome.
pid_t StartGame(const std::string& dataHome) {
  std::vector<std::string> env = {"XDG_DATA_HOME=" + dataHome, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                  "KYR_RENDER=null", "HOME=" + dataHome};
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = std::string(QUORVALE_BUILD_DIR) + "/quorvale";
  char* argv[] = {program.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  return pid;
}

TEST(GameAppProcess, AFirstRunWritesItsFilesAndSigtermEndsItWithZero) {
  std::string home = kyrcore::GetUserDataDir() + "/process-test";
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  std::string folder = home + "/Quorvale";

  pid_t pid = StartGame(home);
  ASSERT_GT(pid, 0);
  // The slideshow takes its time (6 s an image); then the main loop starts.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (ReadFile(folder + "/log.html").find("Start game [OK].") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(pid, SIGTERM);
  int status = -1;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  EXPECT_TRUE(std::filesystem::exists(folder + "/game.ini"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/soundlog.html"));
  std::string log = ReadFile(folder + "/log.html");
  std::size_t at = 0;
  for (const char* text : {"WinMain. Beg.", "GameApp Constructor", "New App. OK.", "Init. Beg", "Init. OK.",
                           "Game init [OK].", "Start game [OK].", "Release No Window Beg.", "App Release Beg.",
                           "GameCore Release OK.", "WinApp. OK."}) {
    std::size_t found = log.find(text, at);
    EXPECT_NE(found, std::string::npos) << text;
    if (found != std::string::npos) at = found;
  }
  std::filesystem::remove_all(home);
}

}  // namespace
