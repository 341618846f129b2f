// The built game as a process: a first run in an empty per-user folder, ended by SIGTERM; and starts
// that fail, which say why on standard error, also when no file may grow.
#include "core/FileSystem.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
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

// A start that cannot succeed: the game alone in a folder of its own (no Data, no BaseSetings.xml),
// with these drivers, and no file allowed to grow past fileLimit bytes (0: no limit).
struct SFailedStart {
  const char* name;
  std::vector<std::string> drivers;
  rlim_t fileLimit;
  // What standard error must say.
  const char* said;
};

void PrintTo(const SFailedStart& c, std::ostream* os) { *os << c.name; }

// How the game's process ended and what it wrote to standard error.
struct SRun {
  int status = -1;
  std::string stderrText;
};

SRun RunAlone(const std::filesystem::path& folder, const SFailedStart& start) {
  std::filesystem::create_hard_link(std::string(QUORVALE_BUILD_DIR) + "/quorvale", folder / "quorvale");
  std::vector<std::string> env = start.drivers;
  env.push_back("XDG_DATA_HOME=" + folder.string());
  env.push_back("HOME=" + folder.string());
  // A sanitizer tree's options hold in the game too.
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = (folder / "quorvale").string();
  char* argv[] = {program.data(), nullptr};
  int errors[2];
  SRun run;
  if (pipe(errors) != 0) return run;
  const pid_t pid = fork();
  if (pid == 0) {
    // Only calls that are safe between fork and exec: the limit, the signal's default action (so that
    // an ignored one in this test process does not pass on), standard error into the pipe.
    if (start.fileLimit > 0) {
      const rlimit limit{start.fileLimit, start.fileLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGXFSZ, &byDefault, nullptr);
    dup2(errors[1], STDERR_FILENO);
    close(errors[0]);
    close(errors[1]);
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  close(errors[1]);
  char buffer[4096];
  for (ssize_t got; pid > 0 && (got = read(errors[0], buffer, sizeof buffer)) > 0;)
    run.stderrText.append(buffer, static_cast<std::size_t>(got));
  close(errors[0]);
  if (pid > 0) waitpid(pid, &run.status, 0);
  return run;
}

class GameAppFailedStart : public testing::TestWithParam<SFailedStart> {};

TEST_P(GameAppFailedStart, EndsWithOneAndSaysWhyOnStandardError) {
  const std::filesystem::path folder = kyrcore::GetUserDataDir() + "/failed-start-" + GetParam().name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const SRun run = RunAlone(folder, GetParam());
  ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal "
                                     << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0);
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  EXPECT_NE(run.stderrText.find(GetParam().said), std::string::npos) << run.stderrText;
  EXPECT_NE(run.stderrText.find("Error: Init game app!!!"), std::string::npos) << run.stderrText;
  // The log grew as far as it was let.
  if (GetParam().fileLimit > 0) {
    EXPECT_EQ(std::filesystem::file_size(folder / "Quorvale" / "log.html"), GetParam().fileLimit);
  }
  std::filesystem::remove_all(folder);
}

const std::vector<std::string> kHeadless = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "KYR_RENDER=null"};

INSTANTIATE_TEST_SUITE_P(
    Starts, GameAppFailedStart,
    testing::Values(SFailedStart{"no_setings", kHeadless, 0, "BaseSetings.xml\": the file is missing"},
                    SFailedStart{
                        "no_video", {"SDL_VIDEODRIVER=none_such", "SDL_AUDIODRIVER=dummy"}, 0, "No video"},
                    SFailedStart{"file_limit", kHeadless, 512, "BaseSetings.xml\": the file is missing"}),
    [](const testing::TestParamInfo<SFailedStart>& param) { return std::string(param.param.name); });

}  // namespace
