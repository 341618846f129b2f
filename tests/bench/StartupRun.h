#pragma once
// One measured start-up of the game after another: each begins in an emptied per-user folder with the
// frame pacer's counters as at program start, and its application runs on a clock that moves a second
// per reading, so that the logo slideshow's own seconds are not measured.
#include "base/AppPaths.h"
#include "core/FileSystem.h"
#include "app/FramePacer.h"
#include "app/GameApp.h"

#include <cstdio>
#include <filesystem>
#include <string>

class CStartupRun {
public:
  // The run's folder under the per-user data folder, removed again at the end.
  explicit CStartupRun(const char* folderName) : mFolder(kyrcore::GetUserDataDir() + "/" + folderName) {}
  ~CStartupRun() { std::filesystem::remove_all(mFolder); }
  CStartupRun(const CStartupRun&) = delete;
  CStartupRun& operator=(const CStartupRun&) = delete;

  // Before the timed part: the empty folder as the game's data path, the counters and the clock at zero.
  void Reset() {
    std::filesystem::remove_all(mFolder);
    kyrcore::MakeDirs(mFolder);
    std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", mFolder.c_str());
    gFrameCount = 0;
    gFrameTimeAcc = 0.0f;
    mNow = 0.0;
  }

  // A fresh application as gApp, on the fast clock.
  CGameApp& NewApp() {
    gApp = new CGameApp;
    gApp->GetTimer().SetClock([this] { return mNow += 1.0; });
    return *gApp;
  }

  // From now on the clock stands still.
  void HoldClock() {
    gApp->GetTimer().SetClock([this] { return mNow; });
  }

  void DeleteApp() {
    delete gApp;
    gApp = nullptr;
  }

private:
  std::string mFolder;
  double mNow = 0.0;
};
