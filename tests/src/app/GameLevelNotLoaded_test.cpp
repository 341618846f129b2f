// Play on the world map when neither the player's level nor level 1 can be loaded any more (the files
// went missing or were damaged while the game ran): the game goes on, back on the main menu, whose
// message window says so; OK closes it and the main menu stays.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/FileSystem.h"
#include "interface/MiniWindow.h"
#include "menus/MainMenu.h"
#include "menus/MapMenu.h"
#include "menus/NeedToBuyWindow.h"
#include "support/GameFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// How the level files are spoilt in the game's folder.
struct SSpoiltLevels {
  const char* name;
  // The text of both the player's level (2) and level 1; nullptr: no level folder at all.
  const char* text;
};

void PrintTo(const SSpoiltLevels& c, std::ostream* os) { *os << c.name; }

class GameLevelNotLoaded : public testing::TestWithParam<SSpoiltLevels> {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu(2));
    SPlayerInfo& player = gCurrentPlayer;
    player.mMaxLevel = 2;
    player.mLevelResults[0].bCompleted = 1;
    player.mLevelResults[0].mCoinFlightShown = 1;
    gRequestedState = kStateMap;
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 100));
    ASSERT_TRUE(Game.CloseHints());
    MakeGameFolder();
    kyrcore::SetStartDir(mFolder.string());
  }
  void TearDown() override {
    Game.Stop();
    kyrcore::SetStartDir(QUORVALE_BUILD_DIR);
    fs::remove_all(mFolder);
  }

  // The build's game folder seen through links, but with a level folder of its own.
  void MakeGameFolder() {
    const fs::path build = QUORVALE_BUILD_DIR;
    fs::remove_all(mFolder);
    fs::create_directories(mFolder / "Data");
    fs::create_symlink(build / "BaseSetings.xml", mFolder / "BaseSetings.xml");
    for (const fs::directory_entry& entry : fs::directory_iterator(build / "Data"))
      if (entry.path().filename() != "Levels")
        fs::create_symlink(entry.path(), mFolder / "Data" / entry.path().filename());
    if (!GetParam().text) return;
    fs::create_directory(mFolder / "Data" / "Levels");
    for (const char* level : {"01.xml", "02.xml"})
      std::ofstream(mFolder / "Data" / "Levels" / level) << GetParam().text;
  }

  const fs::path mFolder = kyrcore::GetUserDataDir() + "/spoilt-levels";
  CGameFixture Game;
};

TEST_P(GameLevelNotLoaded, PlayGoesBackToTheMainMenuWhichSaysSo) {
  Game.ClickButton(gMapMenu->mPanel.get(), CNeedToBuyWindow::BUTTON_PLAY);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMainMenu; }, 100)) << gCurrentState;
  EXPECT_TRUE(Game.Logged("Can't load level"));
  EXPECT_TRUE(gMiniWindow->GetVisible());
  EXPECT_EQ(gMainMenu->nMessage, MINIWINDOW_LEVEL_NOT_LOADED);
  EXPECT_STREQ(gMiniWindow->GetLabel(CMiniWindow::LABEL_TEXT)->GetText(),
               gMiniWindow->mMessages[MINIWINDOW_LEVEL_NOT_LOADED].Text.c_str());

  ASSERT_TRUE(Game.RunUntil([] { return !gMiniWindow->bAnimating; }, 100));
  Game.ClickButton(gMiniWindow, CMiniWindow::BUTTON_OK);
  ASSERT_TRUE(Game.Frames(30)) << Game.ErrorText();
  EXPECT_FALSE(gMiniWindow->GetVisible());
  EXPECT_EQ(gMainMenu->nMessage, CMainMenu::kNoMessage);
  EXPECT_EQ(gCurrentState, kStateMainMenu);
  EXPECT_FALSE(Game.Logged("Update game."));
}

INSTANTIATE_TEST_SUITE_P(Levels, GameLevelNotLoaded,
                         testing::Values(SSpoiltLevels{"missing", nullptr},
                                         SSpoiltLevels{"damaged", "<Level><Settings"}),
                         [](const testing::TestParamInfo<SSpoiltLevels>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
