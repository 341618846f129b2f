// Start-up as a person sees it: the built program launched as a process, from the moment it is started
// to the moment its log says the main menu's first picture is on screen, in a fresh per-user folder
// with a 1024 x 768 window. The program runs from a tree of links to the build folder's data that
// leaves the logo folder out, as when every logo is clicked away at its first frame. Five launches;
// the median is the figure to compare. The argument picks the device: 0 headless (dummy video, null
// device), 1 the GL device under Xvfb (skipped without a display).
#include "app/GameApp.h"
#include "core/FileSystem.h"
#include "support/SmokeKit.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kGiveUpSeconds = 20.0;
constexpr auto kPollPause = std::chrono::microseconds(500);

// The build folder beside the benchmark's tests/ folder, with the program and its Data.
fs::path BuildFolder() { return fs::path(kyrcore::GetExecutableDir()).parent_path(); }

// Every entry of from linked into to, except the one named left out.
void LinkEntries(const fs::path& from, const fs::path& to, const std::string& leftOut) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from))
    if (entry.path().filename() != leftOut) fs::create_symlink(entry.path(), to / entry.path().filename());
}

// The program (hard-linked, so that it finds its data beside itself) and the build's data without logos.
class CLaunchTree {
public:
  CLaunchTree() : mRoot(BuildFolder() / "launch-bench") {
    fs::remove_all(mRoot);
    const fs::path build = BuildFolder();
    LinkEntries(build / "Data", mRoot / "Data", "Textures");
    LinkEntries(build / "Data" / "Textures", mRoot / "Data" / "Textures", "Logo");
    fs::create_symlink(build / "BaseSetings.xml", mRoot / "BaseSetings.xml");
    std::error_code ec;
    fs::create_hard_link(build / "quorvale", mRoot / "quorvale", ec);
    if (ec) fs::copy_file(build / "quorvale", mRoot / "quorvale");
  }
  ~CLaunchTree() { fs::remove_all(mRoot); }
  CLaunchTree(const CLaunchTree&) = delete;
  CLaunchTree& operator=(const CLaunchTree&) = delete;

  fs::path Program() const { return mRoot / "quorvale"; }
  // A fresh per-user folder whose settings ask for the window.
  fs::path FreshUserFolder() const {
    const fs::path user = mRoot / "user";
    fs::remove_all(user);
    fs::create_directories(user / "Quorvale");
    std::ofstream(user / "Quorvale" / "game.ini") << "[Video]\nFullScreen=0\nWidth=1024\nHeight=768\n";
    return user;
  }

private:
  fs::path mRoot;
};

// This process's environment with the per-user folder, and the dummy drivers when headless.
std::vector<std::string> ChildEnvironment(const fs::path& user, bool headless) {
  std::vector<std::string> env;
  for (char** v = environ; *v; ++v) {
    const std::string entry = *v;
    if (entry.rfind("XDG_DATA_HOME=", 0) != 0) env.push_back(entry);
  }
  env.push_back("XDG_DATA_HOME=" + user.string());
  if (headless)
    for (const char* entry : {"SDL_VIDEODRIVER=dummy", "KYR_RENDER=null"}) env.emplace_back(entry);
  return env;
}

bool LogShowsFirstFrame(const fs::path& log) {
  std::ifstream file(log);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return text.find(kFirstFrameText) != std::string::npos;
}

// Seconds from the launch to the log's first-frame line; negative when it never came.
double LaunchOnce(const CLaunchTree& tree, bool headless) {
  const fs::path user = tree.FreshUserFolder();
  std::vector<std::string> env = ChildEnvironment(user, headless);
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = tree.Program().string();
  char* argv[] = {program.data(), nullptr};
  const fs::path log = user / "Quorvale" / "log.html";

  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1.0;
  auto elapsed = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  double seconds = -1.0;
  while (seconds < 0.0 && elapsed() < kGiveUpSeconds) {
    if (LogShowsFirstFrame(log)) seconds = elapsed();
    else if (waitpid(child, nullptr, WNOHANG) == child) return -1.0;
    else std::this_thread::sleep_for(kPollPause);
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  return seconds;
}

void BM_LaunchToMainMenuFrame(benchmark::State& state) {
  const bool headless = state.range(0) == 0;
  const smoke::CRealVideo video;
  if (!headless && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under Xvfb");
    return;
  }
  const CLaunchTree tree;
  std::vector<double> launches;
  for (auto _ : state) {
    const double seconds = LaunchOnce(tree, headless);
    if (seconds < 0.0) {
      state.SkipWithError("the program did not show its main menu");
      return;
    }
    launches.push_back(seconds);
    state.SetIterationTime(seconds);
  }
  std::sort(launches.begin(), launches.end());
  state.counters["median_s"] = launches[launches.size() / 2];
  state.counters["max_s"] = launches.back();
}
BENCHMARK(BM_LaunchToMainMenuFrame)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
