// The heroine's house in the real game, headless and with the mouse only: from the world map into the
// house, a talent bought and the heroine dressed, back to the map (which writes the profile), and the
// next level's heroine in the outfit chosen.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "characters/Seller.h"
#include "core/ScanCodes.h"
#include "level/Level.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MapMenu.h"
#include "menus/NeedToBuyWindow.h"
#include "menus/VaruvHouse.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

class GameHouse : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu(4));
    // Three levels won (the map shows the house from the fourth on), with the upgrades the levels asked for.
    SPlayerInfo& player = gCurrentPlayer;
    player.mMaxLevel = 4;
    for (int level = 0; level < 3; ++level) {
      player.mLevelResults[level].bCompleted = 1;
      player.mLevelResults[level].mCoinFlightShown = 1;
    }
    gRequestedState = kStateMap;
    ASSERT_TRUE(WaitForState(kStateMap));
    for (int need = CNeedToBuyWindow::MissingUpgrade(); need >= 0; need = CNeedToBuyWindow::MissingUpgrade())
      player.mUpgradeOwned[SPlayerInfo::RoomTierOf(player.mCurLevel)][need] = 1;
    ASSERT_TRUE(Game.CloseHints());
  }
  void TearDown() override { EXPECT_EQ(Game.ErrorText(), ""); }

  bool WaitForState(int state) {
    return Game.RunUntil([state] { return gCurrentState == state; }, 300);
  }
  void Click(const CFormModel* form, int button) {
    const kyrmath::Vec3 at = form->GetButtonModel(button)->GetPosition();
    Game.ClickWorld(at.x, at.z);
    Game.Frames(2);
  }
  // The house from the map's house button, its welcome hint read away.
  void EnterHouse() {
    Click(gMapMenu, CMapMenu::BUTTON_HOUSE);
    ASSERT_TRUE(WaitForState(kStateVaruvHouse)) << gCurrentState;
    ASSERT_TRUE(Game.CloseHints());
  }

  CGameFixture Game;
};

TEST_F(GameHouse, TheOutfitChosenAtHomeIsKeptAndWornInTheNextLevel) {
  gCurrentPlayer.mHearts = 40;
  EnterHouse();
  // The first talent, bought through its window.
  Click(gVaruvHouse, CVaruvHouse::BUTTON_FIRST_TALENT);
  ASSERT_TRUE(gConfirmBuyHeart->GetVisible());
  Game.Frames(20);
  Click(gConfirmBuyHeart, CConfirmBuyHeart::BUTTON_OK);
  EXPECT_FALSE(gConfirmBuyHeart->GetVisible());
  EXPECT_EQ(gCurrentPlayer.mTalentOwned[0], 1);
  EXPECT_EQ(gCurrentPlayer.mHearts, 10);
  ASSERT_TRUE(Game.CloseHints());
  // The hoodie and the dress's skirt, the top in the palette's second colour.
  Click(gVaruvHouse, CVaruvHouse::BUTTON_TOP_3);
  Click(gVaruvHouse, CVaruvHouse::BUTTON_BOTTOM_1);
  Click(gVaruvHouse, CVaruvHouse::BUTTON_TOP_COLOR_UP);
  Click(gVaruvHouse, CVaruvHouse::BUTTON_TOP_COLOR_UP);
  const SSellerLook chosen = gCurrentPlayer.mSellerLook;
  EXPECT_EQ(chosen.nBodyCostume, 2);
  EXPECT_EQ(chosen.nLegsCostume, 0);
  EXPECT_EQ(chosen.nBodyPaletteIndex, 1);
  EXPECT_EQ(chosen.bRandomSuit, 0);

  // Escape goes back to the map, which writes the profile.
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(WaitForState(kStateMap));
  CBasePlayers players;
  players.Init();
  SPlayerInfo saved;
  ASSERT_GE(players.FindByName("Anna", &saved), 0);
  EXPECT_EQ(saved.mTalentOwned[0], 1);
  EXPECT_EQ(saved.mSellerLook.nBodyCostume, 2);
  EXPECT_EQ(saved.mSellerLook.nBodyColor, chosen.nBodyColor);
  EXPECT_EQ(saved.mSellerLook.bRandomSuit, 0);

  // The next level dresses her in it.
  ASSERT_TRUE(Game.CloseHints());
  Click(gMapMenu->mPanel.get(), CNeedToBuyWindow::BUTTON_PLAY);
  ASSERT_TRUE(WaitForState(kStateLevelStart));
  ASSERT_NE(gSeller, nullptr);
  EXPECT_EQ(gSeller->mLook.nBodyCostume, 2);
  EXPECT_EQ(gSeller->mLook.nLegsCostume, 0);
  EXPECT_EQ(gSeller->mLook.nBodyColor, chosen.nBodyColor);
  EXPECT_EQ(gSeller->mLook.nLegsColor, chosen.nLegsColor);
}

TEST_F(GameHouse, WithTheNewOutfitAtEveryLevelTheLevelDressesHerAnew) {
  EnterHouse();
  const SSellerLook first = gCurrentPlayer.mSellerLook;
  ASSERT_EQ(first.bRandomSuit, 1);
  Click(gVaruvHouse->mPanel.get(), CPanelVaruv::BUTTON_OK);
  ASSERT_TRUE(WaitForState(kStateMap));
  ASSERT_TRUE(Game.CloseHints());
  Click(gMapMenu->mPanel.get(), CNeedToBuyWindow::BUTTON_PLAY);
  ASSERT_TRUE(WaitForState(kStateLevelStart));
  // A fresh outfit, written back into the profile.
  const SSellerLook& now = gCurrentPlayer.mSellerLook;
  EXPECT_TRUE(now.nBodyColor != first.nBodyColor || now.nLegsColor != first.nLegsColor);
  EXPECT_EQ(gSeller->mLook.nBodyColor, now.nBodyColor);
}

}  // namespace
