// The built game as a process: a first run in an empty per-user folder, ended by SIGTERM; starts
// that fail, which say why on standard error, also when no file may grow; and the game installed into
// a prefix of its own, started from another folder.
#include "core/FileSystem.h"

#include <algorithm>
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
#include <utility>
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

// Starts the program with the headless drivers and its per-user folder under dataHome, in the working
// folder workDir.
pid_t StartGame(const std::string& program, const std::string& dataHome, const std::string& workDir) {
  std::vector<std::string> env = {"XDG_DATA_HOME=" + dataHome, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                  "KYR_RENDER=null", "HOME=" + dataHome};
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// Waits until the log under the per-user folder says the main menu shows, then ends the game with
// SIGTERM; returns how the process ended (also when it ended on its own before).
int QuitAtTheMainMenu(pid_t pid, const std::string& folder) {
  // The slideshow takes its time (6 s an image); then the main loop starts.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  int status = -1;
  while (ReadFile(folder + "/log.html").find("Start game [OK].") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(pid, SIGTERM);
  if (waitpid(pid, &status, 0) != pid) return -1;
  return status;
}

// The log's texts from the program's start to its end at the main menu, in their order.
void ExpectARunToTheMainMenu(const std::string& log) {
  std::size_t at = 0;
  for (const char* text : {"WinMain. Beg.", "GameApp Constructor", "New App. OK.", "Init. Beg", "Init. OK.",
                           "Game init [OK].", "Start game [OK].", "Release No Window Beg.", "App Release Beg.",
                           "GameCore Release OK.", "WinApp. OK."}) {
    std::size_t found = log.find(text, at);
    EXPECT_NE(found, std::string::npos) << text;
    if (found != std::string::npos) at = found;
  }
}

TEST(GameAppProcess, AFirstRunWritesItsFilesAndSigtermEndsItWithZero) {
  std::string home = kyrcore::GetUserDataDir() + "/process-test";
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  std::string folder = home + "/Quorvale";

  pid_t pid = StartGame(std::string(QUORVALE_BUILD_DIR) + "/quorvale", home, QUORVALE_BUILD_DIR);
  ASSERT_GT(pid, 0);
  const int status = QuitAtTheMainMenu(pid, folder);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  EXPECT_TRUE(std::filesystem::exists(folder + "/game.ini"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/soundlog.html"));
  ExpectARunToTheMainMenu(ReadFile(folder + "/log.html"));
  std::filesystem::remove_all(home);
}

// A start that cannot succeed: the game alone in a folder of its own (no BaseSetings.xml, and an empty
// Data folder where withData says so), with these drivers, and no file allowed to grow past fileLimit
// bytes (0: no limit).
struct SFailedStart {
  const char* name;
  std::vector<std::string> drivers;
  rlim_t fileLimit;
  bool withData;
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
  if (start.withData) std::filesystem::create_directory(folder / "Data");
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
    testing::Values(SFailedStart{"no_setings", kHeadless, 0, true, "BaseSetings.xml\": the file is missing"},
                    SFailedStart{
                        "no_video", {"SDL_VIDEODRIVER=none_such", "SDL_AUDIODRIVER=dummy"}, 0, true, "No video"},
                    SFailedStart{"file_limit", kHeadless, 512, true, "BaseSetings.xml\": the file is missing"}),
    [](const testing::TestParamInfo<SFailedStart>& param) { return std::string(param.param.name); });

// Neither beside the program nor in ../share/quorvale: the game names both places and ends before it
// writes anything.
TEST(GameAppNoData, EndsWithOneAndNamesBothPlacesItLooked) {
  const std::filesystem::path home = kyrcore::GetUserDataDir() + "/no-data";
  const std::filesystem::path folder = home / "bin";
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(folder);
  // A Data folder beside the program's folder is neither of the two places.
  std::filesystem::create_directory(home / "Data");
  const SRun run = RunAlone(folder, SFailedStart{"no_data", kHeadless, 0, false, ""});
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  for (const std::filesystem::path& place : {folder, home / "share" / "quorvale"})
    EXPECT_NE(run.stderrText.find(place.string()), std::string::npos) << place << " in " << run.stderrText;
  EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
  EXPECT_FALSE(std::filesystem::exists(folder / "Quorvale"));
  std::filesystem::remove_all(home);
}

// ---- The installed game -------------------------------------------------------------------------------

// The width and height a PNG file's header gives; zeros when it is no PNG.
std::pair<int, int> PngSize(const std::string& path) {
  const std::string bytes = ReadFile(path);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto bigEndian = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return {bigEndian(16), bigEndian(20)};
}

bool HasDesktopFileValidator() { return std::system("command -v desktop-file-validate > /dev/null") == 0; }

class InstalledGame : public testing::Test {
protected:
  void SetUp() override {
    std::filesystem::remove_all(mHome);
    std::filesystem::create_directories(mHome / "elsewhere");
    const std::string command = std::string("\"") + QUORVALE_CMAKE + "\" --install \"" + QUORVALE_BUILD_DIR +
                                "\" --prefix \"" + mPrefix.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  void TearDown() override { std::filesystem::remove_all(mHome); }

  const std::filesystem::path mHome = kyrcore::GetUserDataDir() + "/install-test";
  const std::filesystem::path mPrefix = mHome / "prefix";
};

TEST_F(InstalledGame, PutsTheProgramItsDataTheLauncherEntryAndTheIconsInTheirPlaces) {
  for (const char* file :
       {"bin/quorvale", "share/quorvale/BaseSetings.xml", "share/quorvale/Data/Interface/MainMenu.xml",
        "share/quorvale/Data/Textures/quorvale.png", "share/applications/quorvale.desktop"})
    EXPECT_TRUE(std::filesystem::is_regular_file(mPrefix / file)) << file;
  EXPECT_FALSE(std::filesystem::exists(mPrefix / "share/quorvale/Data/.stamp"));
  for (int size : {48, 128, 256}) {
    const std::string side = std::to_string(size);
    const auto icon = mPrefix / "share/icons/hicolor" / (side + "x" + side) / "apps/quorvale.png";
    EXPECT_EQ(PngSize(icon.string()), std::make_pair(size, size)) << icon;
  }
  const std::string entry = ReadFile((mPrefix / "share/applications/quorvale.desktop").string());
  for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Quorvale\n", "\nComment=",
                           "\nExec=quorvale\n", "\nIcon=quorvale\n", "\nCategories=Game;Simulation;\n"})
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  if (HasDesktopFileValidator()) {
    const std::string validate =
        "desktop-file-validate \"" + (mPrefix / "share/applications/quorvale.desktop").string() + "\"";
    EXPECT_EQ(std::system(validate.c_str()), 0) << validate;
  }
}

TEST_F(InstalledGame, StartsFromAnotherFolderReachesTheMainMenuAndQuitsWithZero) {
  const std::string folder = (mHome / "Quorvale").string();
  pid_t pid = StartGame((mPrefix / "bin/quorvale").string(), mHome.string(), (mHome / "elsewhere").string());
  ASSERT_GT(pid, 0);
  const int status = QuitAtTheMainMenu(pid, folder);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string log = ReadFile(folder + "/log.html");
  ExpectARunToTheMainMenu(log);
  // The window's icon came from the installed data.
  EXPECT_EQ(log.find("Window icon."), std::string::npos);
}

}  // namespace
