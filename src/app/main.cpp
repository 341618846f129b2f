// Program entry: prepares the per-user folder and the logs, then starts, runs and shuts down the game.
#include "base/AppPaths.h"
#include "core/FileSystem.h"
#include "app/FramePacer.h"
#include "app/GameApp.h"
#include "core/Log.h"

#include <cstdio>
#include <string>

namespace {

void Report(const char* text, int line, void (*add)()) {
  kyrcore::InitError("%s", text);
  kyrcore::ErrorAddFileAndLine("Source\\WinMain", line);
  add();
}

void CopyPath(char (&out)[260], const std::string& path) { std::snprintf(out, sizeof out, "%s", path.c_str()); }

}  // namespace

// Scripts and desktop launchers tell a failed start (or a loop that broke off) by the exit status.
int main() {
  // The game runs from the folder that holds Data/ and BaseSetings.xml: the executable's.
  std::string startDir = kyrcore::GetExecutableDir();
  kyrcore::SetStartDir(startDir);
  CopyPath(gStartDir, startDir);

  std::string userDir = kyrcore::GetUserDataDir();
  kyrcore::MakeDirs(userDir);
  CopyPath(gAppDataPath, userDir);

  kyrcore::InitDebugSystem(gAppDataPath, "log.html");
  kyrsound::InitDebugSystemSound(gAppDataPath, "soundlog.html");
  Report("WinMain. Beg.", __LINE__, kyrcore::AddDebugInfo);

  gFrameCount = 0;
  gFrameTimeAcc = 0.0f;

  gApp = new CGameApp;
  Report("New App. OK.", __LINE__, kyrcore::AddDebugInfo);
  bool ok = gApp->Init("game.ini");
  if (ok) {
    ok = gApp->InitGame();
    if (ok) {
      ok = gApp->Run();
    } else {
      Report("Init game!!!", __LINE__, kyrcore::AddDebugError);
    }
    gApp->ReleaseGame();
  } else {
    Report("Init game app!!!", __LINE__, kyrcore::AddDebugError);
  }
  delete gApp;
  gApp = nullptr;
  Report("WinApp. OK.", __LINE__, kyrcore::AddDebugInfo);
  kyrcore::ReleaseDebugSystem();
  return ok ? 0 : 1;
}
