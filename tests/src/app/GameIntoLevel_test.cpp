// A new player presses Play on the main menu, reads the first comics and lands in level 1.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "characters/GroupBuyer.h"
#include "interface/HintManager.h"
#include "level/Level.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MainMenu.h"
#include "scene/Shop.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

class GameIntoLevel : public ::testing::Test {
protected:
  void SetUp() override {
    Game.AddPlayer("Anna");
    Game.WriteIni("[Game]\nPlayerName=Anna\n");
    ASSERT_TRUE(Game.Start()) << Game.ErrorText();
    ASSERT_NE(gLevel, nullptr);
    ASSERT_TRUE(Game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400));
  }
  CGameFixture Game;
};

TEST_F(GameIntoLevel, PlayAndTheFirstComicsLeadIntoTheFirstSalon) {
  Game.ClickButton(gMainMenu, CMainMenu::BUTTON_PLAY);
  ASSERT_TRUE(Game.RunUntil([] { return IsComicsState(gCurrentState); }, 200));
  ASSERT_TRUE(Game.ReadComics());
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 200)) << gCurrentState;
  ASSERT_TRUE(Game.RunUntil([] { return !gLoadLevelMenu->bAnimating; }, 400));
  ASSERT_TRUE(Game.CloseHints());
  Game.ClickButton(gLoadLevelMenu, CLoadLevelMenu::BUTTON_PLAY);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPlay; }, 200)) << gCurrentState;

  EXPECT_EQ(gLevel->nLevel, 1);
  EXPECT_EQ(gRoomTier, 0);
  EXPECT_EQ(gCurrentShop, gShops[0]);
  // The first salon: the haircut station alone, one girl, the sofa and one rug.
  ASSERT_EQ(gLevel->vStations.size(), 1u);
  EXPECT_EQ(gLevel->vStations[0], &gLevel->mStationStr[0]);
  EXPECT_EQ(gLevel->nWorkerCount, 1);
  EXPECT_EQ(gLevel->nChairCount, 1);
  EXPECT_TRUE(gLevel->objKovrik[0].bVisible);
  EXPECT_FALSE(gLevel->objKovrik[1].bVisible);
  EXPECT_EQ(gSeller, &gLevel->mSeller);
  // The first customer pops in on the rug at once, and the tutorial's hint about her holds the clock:
  // reading it costs the player no time.
  ASSERT_TRUE(Game.Frames(16));
  ASSERT_EQ(gLevel->vGroupsInSalon.size(), 1u);
  EXPECT_EQ(gLevel->vGroupsInSalon[0]->nState, CGroupBuyer::kQueue);
  ASSERT_TRUE(gHintManager && gHintManager->IsActive());
  const float before = gLevel->TimeGame;
  EXPECT_TRUE(Game.Frames(64)) << "two seconds of play";
  EXPECT_FLOAT_EQ(gLevel->TimeGame, before);
  EXPECT_EQ(Game.ErrorText(), "");
}

}  // namespace
