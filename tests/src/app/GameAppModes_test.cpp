/*
 * Checks how a display mode is chosen from a list of offered modes. The first test hands
 * FindBestMode its own list and reads back the index and refresh rate it fills in. The others run
 * SelectDisplayMode on the globals gVideo and gDisplayModes, where 800x600 stands in for a size
 * that is not offered. They judge it by three traces: the globals, the captured error log and the
 * settings file in a scratch folder.
 */
#include "app/GameApp.h"

#include "base/AppPaths.h"
#include "core/FileSystem.h"
#include "base/IniFile.h"
#include "core/Log.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using kyrcore::SDevInitParams;
using kyrcore::SDisplayModeI;

SDisplayModeI Mode(int width, int height, std::vector<int> rates) {
  SDisplayModeI mode;
  mode.Width = width;
  mode.Height = height;
  mode.RefreshRates = std::move(rates);
  return mode;
}

// One lookup: the size and rate asked for, then the expected answer. With 85 Hz asked and 60 and
// 75 listed, rateAfter is 75; when nothing fits, modeIndex is -1 and the rate stays as asked.
struct SModeCase {
  const char* what;
  std::vector<SDisplayModeI> modes;
  int width, height, rate;
  bool found;
  int modeIndex, rateAfter;
};

TEST(GameAppFindBestMode, PicksTheFirstEntryOfTheSizeThatListsRates) {
  const std::vector<SModeCase> cases = {
      {"exact size, listed rate",
       {Mode(800, 600, {60, 85}), Mode(1024, 768, {60, 85, 100})},
       1024,
       768,
       85,
       true,
       1,
       85},
      {"unlisted rate takes the last one", {Mode(1024, 768, {60, 75})}, 1024, 768, 85, true, 0, 75},
      {"empty rate list is skipped", {Mode(1024, 768, {}), Mode(1024, 768, {60})}, 1024, 768, 85, true, 1, 60},
      {"only an empty rate list", {Mode(1024, 768, {})}, 1024, 768, 85, false, -1, 85},
      {"size not offered", {Mode(800, 600, {60}), Mode(1280, 1024, {60})}, 1024, 768, 85, false, -1, 85},
      {"empty list", {}, 1024, 768, 85, false, -1, 85},
  };
  for (const SModeCase& c : cases) {
    SDevInitParams video;
    video.Width = c.width;
    video.Height = c.height;
    video.RefreshRate = c.rate;
    // Starts at -1, so a hit has to store its index itself.
    video.modeIndex = -1;
    EXPECT_EQ(CGameApp::FindBestMode(video, c.modes), c.found) << c.what;
    EXPECT_EQ(video.modeIndex, c.modeIndex) << c.what;
    EXPECT_EQ(video.RefreshRate, c.rateAfter) << c.what;
  }
}

class GameAppSelectModeTest : public testing::Test {
protected:
  // The folder is emptied first because a game.ini left by an aborted run would break the tests
  // that expect no stored size.
  void SetUp() override {
    mFolder = kyrcore::GetUserDataDir() + "/mode-test";
    std::filesystem::remove_all(mFolder);
    kyrcore::MakeDirs(mFolder);
    std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", mFolder.c_str());
    std::snprintf(gIniName, sizeof gIniName, "%s", "game.ini");
    // Only errors of the Core channel are kept, so the tests can compare the whole list exactly.
    // The lambda holds this fixture, which is why TearDown removes it.
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& entry) {
      if (entry.channel == kyrcore::LogChannel::Core && entry.level == kyrcore::LogLevel::Error)
        mErrors.push_back(entry.text);
    });
    mSavedVideo = gVideo;
    mSavedModes = gDisplayModes;
  }
  void TearDown() override {
    kyrcore::SetLogCapture({});
    gVideo = mSavedVideo;
    gDisplayModes = mSavedModes;
    std::filesystem::remove_all(mFolder);
  }

  std::string mFolder;
  std::vector<std::string> mErrors;
  SDevInitParams mSavedVideo;
  std::vector<SDisplayModeI> mSavedModes;
};

TEST_F(GameAppSelectModeTest, AnUnofferedSizeFallsBackTo800x600AndWritesItBack) {
  CGameApp app;
  gDisplayModes = {Mode(800, 600, {60}), Mode(1280, 1024, {60})};
  gVideo.Width = 1152;
  gVideo.Height = 864;
  gVideo.RefreshRate = 85;
  EXPECT_TRUE(app.SelectDisplayMode());
  EXPECT_EQ(gVideo.Width, 800);
  EXPECT_EQ(gVideo.Height, 600);
  EXPECT_EQ(gVideo.modeIndex, 0);
  // The error names the size asked for, even though the fallback then succeeds.
  EXPECT_EQ(mErrors, std::vector<std::string>{"Find best mode 1152 x 864"});
  CIniFile ini;
  EXPECT_EQ(ini.GetInt("Video", "Width", 0), 800);
  EXPECT_EQ(ini.GetInt("Video", "Height", 0), 600);
  EXPECT_EQ(ini.GetInt("Video", "RefreshRate", -1), -1);  // the rate used is not written
}

TEST_F(GameAppSelectModeTest, NeitherSizeOfferedFailsWithoutWriting) {
  CGameApp app;
  gDisplayModes = {Mode(1280, 1024, {60})};
  gVideo.Width = 1024;
  gVideo.Height = 768;
  EXPECT_FALSE(app.SelectDisplayMode());
  EXPECT_EQ(mErrors, (std::vector<std::string>{"Find best mode 1024 x 768", "Find best mode 800 x 600"}));
  CIniFile ini;
  // The default of 0 comes back, so no width was stored.
  EXPECT_EQ(ini.GetInt("Video", "Width", 0), 0);
}

TEST_F(GameAppSelectModeTest, AnOfferedSizeIsKeptAndNothingIsWritten) {
  CGameApp app;
  gDisplayModes = {Mode(1024, 768, {60})};
  gVideo.Width = 1024;
  gVideo.Height = 768;
  EXPECT_TRUE(app.SelectDisplayMode());
  EXPECT_TRUE(mErrors.empty());
  CIniFile ini;
  EXPECT_EQ(ini.GetInt("Video", "Width", 0), 0);
}

}  // namespace
