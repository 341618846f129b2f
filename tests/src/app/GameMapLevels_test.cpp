// A new player's first three levels through the real game with the mouse only: Play on the main menu and
// the opening comic lead to level 1; after each level's results OK goes back to the world map, whose dot
// and Play start the next one; level 3 opens with its comic first. Then the player buys the first new
// goods in the goods shop.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "level/Level.h"
#include "menus/MainMenu.h"
#include "menus/MapMenu.h"
#include "menus/MapWarning.h"
#include "menus/NeedToBuyWindow.h"
#include "menus/TovarMenu.h"
#include "menus/WorkshopMenu.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr float kLevelSeconds = 900.0f;  // far beyond any level's silver time

class GameMapLevels : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu());
  }
  void Click(const CFormModel* form, int button) {
    const kyrmath::Vec3 at = form->GetButtonModel(button)->GetPosition();
    Game.ClickWorld(at.x, at.z);
  }
  // Level 3 wants a salon upgrade: Play on the map says so, and the warning's OK opens the workshop, where
  // the player buys it with the money of the first two levels; the workshop's OK goes back to the map.
  void BuyTheUpgradeThePanelAsksFor() {
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 200));
    ASSERT_TRUE(Game.CloseHints());
    // The map takes no clicks while the finished level's coin flies to the counter.
    ASSERT_TRUE(Game.RunUntil([] { return !gMapMenu->bCoinFlying; }, 200));
    const int need = CNeedToBuyWindow::MissingUpgrade();
    ASSERT_GE(need, 0);
    Click(gMapMenu->mPanel.get(), CNeedToBuyWindow::BUTTON_PLAY);
    ASSERT_TRUE(Game.Frames(2));
    ASSERT_TRUE(gMapWarning->GetVisible());
    EXPECT_EQ(gMapWarning->mUpgradeId, need);
    ASSERT_TRUE(Game.Frames(30));
    Click(gMapWarning, CMapWarning::BUTTON_OK);
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 200)) << gCurrentState;
    ASSERT_TRUE(Game.Frames(30));
    const int money = gCurrentPlayer.mMoney;
    ASSERT_TRUE(Player.BuyInWorkshop(need)) << "money " << money << Game.ErrorText();
    EXPECT_EQ(gCurrentPlayer.mMoney, money - gUpgradeInfo.records[need].Price);
    EXPECT_EQ(gCurrentPlayer.mUpgradeOwned[SPlayerInfo::RoomTierOf(3)][need], 1);
    Click(gWorkshopMenu, CWorkshopMenu::BUTTON_OK);
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 200)) << gCurrentState;
    EXPECT_LT(CNeedToBuyWindow::MissingUpgrade(), 0);
  }
  // From level 4 on the goods shop sells toy mice: the salon on the map opens the workshop, whose goods
  // button opens the shop; the player buys them there and goes back to the map.
  void BuyToyMiceInTheGoodsShop() {
    constexpr int kToyMice = 31;
    ASSERT_TRUE(Player.ReadNewTrophies());
    ASSERT_TRUE(Game.CloseHints());
    ASSERT_TRUE(Game.RunUntil([] { return !gMapMenu->bCoinFlying; }, 200));
    Click(gMapMenu, CMapMenu::BUTTON_SHOP1);
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 200)) << gCurrentState;
    ASSERT_TRUE(Game.Frames(30));
    ASSERT_TRUE(Game.CloseHints());
    Click(gWorkshopMenu, CWorkshopMenu::BUTTON_TOVAR);
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateTovar; }, 200)) << gCurrentState;
    const int money = gCurrentPlayer.mMoney;
    ASSERT_GE(money, gUpgradeInfo.records[kToyMice].Price);
    ASSERT_TRUE(Player.BuyInGoodsShop(kToyMice)) << "money " << money << Game.ErrorText();
    EXPECT_EQ(gCurrentPlayer.mMoney, money - gUpgradeInfo.records[kToyMice].Price);
    ASSERT_TRUE(Game.CloseHints());
    Click(gTovarMenu, CTovarMenu::BUTTON_OK);
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 200)) << gCurrentState;
    ASSERT_TRUE(Game.Frames(30));
    Click(gWorkshopMenu, CWorkshopMenu::BUTTON_OK);
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 200)) << gCurrentState;
  }
  CGameFixture Game;
  CScriptedPlayer Player{Game};
};

TEST_F(GameMapLevels, AFreshPlayerPlaysTheFirstThreeLevelsEachTimeBackToTheMap) {
  const kyrmath::Vec3 play = gMainMenu->GetButtonModel(CMainMenu::BUTTON_PLAY)->GetPosition();
  Game.ClickWorld(play.x, play.z);
  ASSERT_TRUE(Game.RunUntil([] { return IsComicsState(gCurrentState); }, 200)) << gCurrentState;
  ASSERT_TRUE(Player.ReadComic());
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 400)) << gCurrentState;
  for (int level = 1; level <= 3; ++level) {
    if (level > 1) {
      const bool comicSeen = gCurrentPlayer.mComicsSeen[2] != 0;
      if (level == 3) BuyTheUpgradeThePanelAsksFor();
      ASSERT_TRUE(Player.StartFromMap(level))
          << "level " << level << ": state " << gCurrentState << Game.ErrorText();
      EXPECT_EQ(gCurrentPlayer.mComicsSeen[2] && !comicSeen, level == 3) << level;
    }
    ASSERT_EQ(gLevel->nLevel, level);
    ASSERT_TRUE(Player.PlayFromLevelStart(kLevelSeconds))
        << "level " << level << ": " << Player.Describe() << Game.ErrorText();
    ASSERT_TRUE(Player.LeaveResults()) << "level " << level << ": state " << gCurrentState;
    EXPECT_EQ(gCurrentPlayer.mLevelResults[level - 1].bCompleted, 1) << level;
    EXPECT_EQ(gCurrentPlayer.mMaxLevel, level + 1);
    EXPECT_EQ(gCurrentPlayer.mCurLevel, level + 1);
  }
  // Back on the map for good: it stays there, with the fourth dot current.
  ASSERT_TRUE(Game.Frames(30));
  EXPECT_EQ(gCurrentState, kStateMap);
  BuyToyMiceInTheGoodsShop();
  EXPECT_EQ(Game.ErrorText(), "");
}

}  // namespace
