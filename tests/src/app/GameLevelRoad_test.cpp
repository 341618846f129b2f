// The road into and out of a level through the real game, headless: the world map's Play loads the level
// and its start window opens; Play starts it; the pause menu starts it again or leaves for the map
// after asking; and a won level shows its results, which any click skips, and goes back to the map.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/HintIds.h"
#include "core/ScanCodes.h"
#include "interface/HintManager.h"
#include "interface/MiniWindow.h"
#include "level/Level.h"
#include "menus/EscMenu.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MapMenu.h"
#include "menus/NeedToBuyWindow.h"
#include "menus/StatisticsMenu.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

class GameLevelRoad : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu(2));
    // The first level won, its coins counted into the map's bar.
    SPlayerInfo& player = gCurrentPlayer;
    player.mMaxLevel = 2;
    player.mLevelResults[0].bCompleted = 1;
    player.mLevelResults[0].mCoinFlightShown = 1;
    gRequestedState = kStateMap;
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 100));
  }
  void TearDown() override { EXPECT_EQ(Game.ErrorText(), ""); }

  // The map's Play: the level loads and its start window drops in; its hints are read away.
  void OpenLevelStart() {
    ASSERT_TRUE(Game.CloseHints());
    Game.ClickButton(gMapMenu->mPanel.get(), CNeedToBuyWindow::BUTTON_PLAY);
    ASSERT_TRUE(WaitForState(kStateLevelStart));
    ASSERT_TRUE(Game.RunUntil([] { return !gLoadLevelMenu->bAnimating; }, 200));
    ASSERT_TRUE(Game.CloseHints());
  }
  void Play() {
    Game.ClickButton(gLoadLevelMenu, CLoadLevelMenu::BUTTON_PLAY);
    ASSERT_TRUE(WaitForState(kStateLevelPlay));
    ASSERT_TRUE(Game.Frames(20));
  }
  void Pause() {
    Game.PressKey(kyrcore::DIK_ESCAPE);
    ASSERT_TRUE(WaitForState(kStateLevelPause));
    ASSERT_TRUE(Game.RunUntil([] { return !gEscMenu->bAnimating; }, 100));
  }
  // The question of the pause button, answered "yes" with the mouse.
  void Confirm(int button) {
    Game.ClickButton(gEscMenu, button);
    ASSERT_TRUE(gMiniWindow->GetVisible());
    ASSERT_TRUE(Game.Frames(30));
    Game.ClickButton(gMiniWindow, CMiniWindow::BUTTON_YES);
  }
  bool WaitForState(int state) {
    return Game.RunUntil([state] { return gCurrentState == state; }, 200);
  }
  CGameFixture Game;
};

TEST_F(GameLevelRoad, TheStartWindowShowsTheLoadedLevelAndThePauseRestartsOrLeaves) {
  OpenLevelStart();
  EXPECT_EQ(gLevel->nLevel, 2);
  EXPECT_STREQ(gLoadLevelMenu->GetLabel(CLoadLevelMenu::LABEL_LEVEL_NUMBER)->GetText(), "2");
  EXPECT_EQ(gLoadLevelMenu->GetLabel(CLoadLevelMenu::LABEL_GOAL1)->GetText(),
            std::to_string(gLevel->mGoal[0].nTarget));
  // The goals hint came first, then the prize hint; both are now marked read.
  EXPECT_EQ(gCurrentPlayer.bHintShown[47], 1);
  EXPECT_EQ(gCurrentPlayer.bHintShown[48], 1);
  Play();
  const float played = gLevel->TimeGame;
  EXPECT_GT(played, 0.0f);

  // Restart: asked, then the level loads afresh and its start window opens again.
  Pause();
  Confirm(CEscMenu::BUTTON_RESTART);
  ASSERT_TRUE(WaitForState(kStateLevelStart));
  EXPECT_EQ(gLevel->TimeGame, 0.0f);
  EXPECT_EQ(gLevel->nLevel, 2);
  ASSERT_TRUE(Game.RunUntil([] { return !gLoadLevelMenu->bAnimating; }, 200));
  Play();

  // Leave: asked, then the world map.
  Pause();
  Confirm(CEscMenu::BUTTON_EXIT);
  ASSERT_TRUE(WaitForState(kStateMap)) << gCurrentState;
  EXPECT_EQ(gCurrentPlayer.mLevelResults[1].bCompleted, 0);
}

TEST_F(GameLevelRoad, EnterOnTheLeaveQuestionLandsOnTheMapNotOnAnotherLevel) {
  OpenLevelStart();
  Play();
  Pause();
  Game.ClickButton(gEscMenu, CEscMenu::BUTTON_EXIT);
  ASSERT_TRUE(gMiniWindow->GetVisible());
  ASSERT_TRUE(Game.Frames(30));
  // The key that answers the question is still down when the map's panel opens.
  Game.PressKey(kyrcore::DIK_RETURN);
  ASSERT_TRUE(WaitForState(kStateMap)) << gCurrentState;
  ASSERT_TRUE(Game.Frames(30));
  EXPECT_EQ(gCurrentState, kStateMap);
  EXPECT_EQ(Game.ErrorText(), "");
}

TEST_F(GameLevelRoad, AWonLevelShowsItsResultsAndGoesBackToTheMap) {
  OpenLevelStart();
  Play();
  // Both goals met in gold time: the level plays its end and reports itself over.
  gLevel->TimeGame = gLevel->TimeGold - 1.0f;
  gLevel->CompleteGoalsForDeveloper();
  // A hint still open over the salon goes with it.
  gHintManager->ShowHint(kHintCombo);
  ASSERT_TRUE(gHintManager->IsActive());
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateStatistics; }, 600)) << gCurrentState;
  EXPECT_EQ(gLevel->nMedal, 2);
  EXPECT_FALSE(gHintManager->IsActive());
  ASSERT_TRUE(Game.RunUntil([] { return !gStatisticsMenu->bAnimating; }, 200));
  ASSERT_TRUE(Game.Frames(20));
  EXPECT_EQ(gStatisticsMenu->nPhase, CStatisticsMenu::PHASE_MEDAL);

  // A click anywhere shows it all at once; OK then leaves.
  Game.ClickWorld(-15.0f, 12.0f);
  EXPECT_EQ(gStatisticsMenu->nPhase, CStatisticsMenu::PHASE_DONE);
  EXPECT_EQ(gCurrentState, kStateStatistics);
  EXPECT_EQ(gStatisticsMenu->GetLabel(CStatisticsMenu::LABEL_TOTAL_MONEY)->GetText(),
            std::to_string(gCurrentPlayer.mMoney));
  EXPECT_TRUE(gStatisticsMenu->GetModel(CStatisticsMenu::MODEL_GOLD_MEDAL)->bVisible);
  // Enter leaves as OK does, and the map takes it for no Play of its own.
  Game.PressKey(kyrcore::DIK_RETURN);
  ASSERT_TRUE(WaitForState(kStateMap));
  ASSERT_TRUE(Game.Frames(30));
  EXPECT_EQ(gCurrentState, kStateMap);
  const SLevelResult& result = gCurrentPlayer.mLevelResults[1];
  EXPECT_EQ(result.bCompleted, 1);
  EXPECT_EQ(result.mMedal, 2);
  EXPECT_EQ(gCurrentPlayer.mMaxLevel, 3);
}

}  // namespace
