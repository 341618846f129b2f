// The trophy, warning and offer windows in the running game: opened by the map and the level, answered
// with the mouse and the keys, and each shown only as often as it should be.
#include "app/Game.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Trophies.h"
#include "core/ScanCodes.h"
#include "level/Level.h"
#include "menus/BuyShop.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MapWarning.h"
#include "menus/TrophyNew.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

class GameTrophies : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu());
  }
  bool GoTo(int state) {
    gRequestedState = state;
    return Game.RunUntil([state] { return gCurrentState == state; }, 200);
  }
  // Over a window that has dropped in.
  void ClickButton(const CFormModel* form, int button) {
    Game.Frames(30);
    const kyrmath::Vec3 at = form->GetButtonModel(button)->GetPosition();
    Game.ClickWorld(at.x, at.z);
  }
  // Frames that stay on the screen, with no other screen asked for.
  bool Stays(int state, int frames = 40) {
    return !Game.RunUntil([state] { return gCurrentState != state || gRequestedState != state; }, frames);
  }
  CGameFixture Game;
};

TEST_F(GameTrophies, TheWarningsOkReachesTheWorkshopAndTheWarningIsGone) {
  gCurrentPlayer.mMaxLevel = 5;
  ASSERT_TRUE(GoTo(kStateMap));
  gMapWarning->mUpgradeId = 5;
  ASSERT_EQ(gMapWarning->Show(), 1);
  EXPECT_FALSE(CGame::HintGateOpen(true)) << "the hints wait for the warning";
  ClickButton(gMapWarning, CMapWarning::BUTTON_OK);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 100)) << gCurrentState;
  EXPECT_FALSE(gMapWarning->GetVisible());
  EXPECT_TRUE(CGame::HintGateOpen(true));
  // Escape in the workshop is the workshop's own: back to the map, no warning again.
  Game.Frames(40);
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 100)) << gCurrentState;
  EXPECT_FALSE(gMapWarning->GetVisible());
}

TEST_F(GameTrophies, ReachingLevel17OffersTheSecondSalonOnce) {
  gCurrentPlayer.mMaxLevel = 17;
  gCurrentPlayer.mCurLevel = 17;
  // The minigames opened on the way have been played, or the map would start them first.
  for (uint8_t& played : gCurrentPlayer.mMinigamePlayed) played = 1;
  gRequestedState = kStateMap;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateBuyShop2; }, 200)) << gCurrentState;
  EXPECT_TRUE(gBuyShop2->GetVisible());
  EXPECT_TRUE(gBuyShop2->GetModel(CBuyShop::MODEL_SALON2)->bVisible);
  EXPECT_EQ(gCurrentPlayer.bOfferRoom2, 0);
  Game.Frames(30);
  Game.PressKey(kyrcore::DIK_RETURN);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 100)) << gCurrentState;
  EXPECT_TRUE(Stays(kStateMap));
  // Not on the next visit either.
  ASSERT_TRUE(GoTo(kStateMainMenu));
  ASSERT_TRUE(GoTo(kStateMap));
  EXPECT_TRUE(Stays(kStateMap));
}

TEST_F(GameTrophies, ACounterAtItsThresholdOpensTheNewTrophyOverTheMapOnceAndOkReturns) {
  gCurrentPlayer.mMaxLevel = 5;
  for (uint8_t& played : gCurrentPlayer.mMinigamePlayed) played = 1;
  ASSERT_TRUE(GoTo(kStateMap));
  EXPECT_TRUE(Stays(kStateMap, 10));
  AddTrophyProgress(kTrophySuperCombo, gTrophyThresholds[kTrophySuperCombo]);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateTrophyNew; }, 5));
  EXPECT_EQ(gPreviousState, kStateMap);
  EXPECT_EQ(gTrophyNew->nTrophy, kTrophySuperCombo);
  ClickButton(gTrophyNew, CTrophyNew::BUTTON_OK);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 100)) << gCurrentState;
  EXPECT_TRUE(Stays(kStateMap));
  EXPECT_EQ(gCurrentPlayer.mTrophyGot[kTrophySuperCombo], 1);
}

TEST_F(GameTrophies, ACounterReachingItsThresholdInPlayOpensTheNewTrophyOverTheLevelOnce) {
  gCurrentPlayer.mMaxLevel = 2;
  gCurrentPlayer.mCurLevel = 2;
  // The level start's buttons wait while a tutorial hint is read.
  gCurrentPlayer.bShowTips = 0;
  gRequestedState = kStateLoadLevel;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 200)) << gCurrentState;
  ASSERT_TRUE(Game.RunUntil([] { return !gLoadLevelMenu->bAnimating; }, 400));
  ClickButton(gLoadLevelMenu, CLoadLevelMenu::BUTTON_PLAY);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPlay; }, 200)) << gCurrentState;
  EXPECT_TRUE(Stays(kStateLevelPlay, 10));

  AddTrophyProgress(kTrophyCustomers, gTrophyThresholds[kTrophyCustomers]);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateTrophyNew; }, 5));
  EXPECT_EQ(gPreviousState, kStateLevelPlay);
  EXPECT_EQ(gTrophyNew->nTrophy, kTrophyCustomers);
  EXPECT_EQ(gCurrentPlayer.mTrophyGot[kTrophyCustomers], 1);
  ClickButton(gTrophyNew, CTrophyNew::BUTTON_OK);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPlay; }, 100)) << gCurrentState;
  EXPECT_TRUE(Stays(kStateLevelPlay));
}

}  // namespace
