// Program entry: prepares the per-user folder and the logs, then starts, runs and shuts down the game.
#include "base/AppPaths.h"
#include "core/FileSystem.h"
#include "app/FramePacer.h"
#include "app/GameApp.h"
#include "core/Log.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kSource = "Source\\WinMain";

void CopyPath(char (&out)[260], const std::string& path) { std::snprintf(out, sizeof out, "%s", path.c_str()); }

// Where the folder holding Data/ and BaseSetings.xml may be, in the order looked at: beside the
// executable (the build folder), then where the install step puts it beside bin/.
std::vector<std::string> DataPlaces() {
  const std::filesystem::path exeDir = kyrcore::GetExecutableDir();
  return {exeDir.string(), (exeDir / ".." / "share" / "quorvale").lexically_normal().string()};
}

}  // namespace

// Scripts and desktop launchers tell a failed start (or a loop that broke off) by the exit status.
int main() {
  // A file that may not grow (a size limit, a full quota) makes its write fail, and the writers keep
  // the old file; the signal the kernel would raise instead ends the game in the middle of a save.
  std::signal(SIGXFSZ, SIG_IGN);
  // Until the game runs, an error also goes where the person who started it sees it.
  kyrcore::EchoErrorsTo(stderr);
  // The game runs from the folder that holds Data/ and BaseSetings.xml, wherever it was started from.
  const std::vector<std::string> places = DataPlaces();
  const std::string startDir = kyrcore::FindFolderHolding(places, "Data");
  if (startDir.empty()) {
    std::fprintf(stderr, "Quorvale: no game data (Data and BaseSetings.xml) in %s nor in %s\n", places[0].c_str(),
                 places[1].c_str());
    return 1;
  }
  kyrcore::SetStartDir(startDir);
  CopyPath(gStartDir, startDir);

  std::string userDir = kyrcore::GetUserDataDir();
  kyrcore::MakeDirs(userDir);
  CopyPath(gAppDataPath, userDir);

  kyrcore::InitDebugSystem(gAppDataPath, "log.html");
  kyrsound::InitDebugSystemSound(gAppDataPath, "soundlog.html");
  kyrcore::Report(kSource, __LINE__, "WinMain. Beg.", kyrcore::LogLevel::Info);

  gFrameCount = 0;
  gFrameTimeAcc = 0.0f;

  gApp = new CGameApp;
  kyrcore::Report(kSource, __LINE__, "New App. OK.", kyrcore::LogLevel::Info);
  bool ok = gApp->Init("game.ini");
  if (ok) {
    ok = gApp->InitGame();
    if (ok) {
      ok = gApp->Run();
    } else {
      kyrcore::Report(kSource, __LINE__, "Init game!!!");
    }
    gApp->ReleaseGame();
  } else {
    kyrcore::Report(kSource, __LINE__, "Init game app!!!");
  }
  delete gApp;
  gApp = nullptr;
  kyrcore::Report(kSource, __LINE__, "WinApp. OK.", kyrcore::LogLevel::Info);
  kyrcore::ReleaseDebugSystem();
  return ok ? 0 : 1;
}
