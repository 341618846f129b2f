// The workshop in the real game: what it offers, hides and marks by the player's level and salon, the
// steps of a station one after the other, the sofa that takes the armchair's place, the money check, and
// purchases made with the mouse.
#include "menus/WorkshopMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/ScanCodes.h"
#include "menus/ConfirmBuy1.h"
#include "menus/MainMenu.h"
#include "menus/MenuCommon.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr int kWash = 8, kArmchair = 57, kHelper = 0, kCutFix = 3, kCutFast = 4;

class WorkshopTest : public ::testing::Test {
protected:
  void SetUp() override {
    Game.AddPlayer("Anna");
    Game.WriteIni("[Game]\nPlayerName=Anna\n");
    ASSERT_TRUE(Game.Start());
    ASSERT_TRUE(Game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400));
  }
  void TearDown() override { Game.Stop(); }

  // The first salon at this level with this money and these upgrades owned besides the first ones.
  void Enter(int level, int money, std::initializer_list<int> owned) {
    gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = level;
    gCurrentPlayer.mMoney = money;
    for (int id : owned) Owned()[id] = 1;
    gRequestedState = kStateWorkshop;
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 60));
    ASSERT_TRUE(Game.CloseHints());
  }
  static uint8_t* Owned() { return gCurrentPlayer.mUpgradeOwned[gRoomTier]; }
  static CWorkshopMenu& Shop() { return *gWorkshopMenu; }
  static int Price(int id) { return gUpgradeInfo.records[id].Price; }

  CGameFixture Game;
  CScriptedPlayer Player{Game};
};

TEST_F(WorkshopTest, WhileTheNextLevelsUpgradeIsMissingOnlyItIsOfferedMarkedAndClickable) {
  ASSERT_EQ(gUpgradeInfo.GetUpgradeNeed(3), kWash);
  Enter(3, 1000, {});
  struct Case {
    const CWorkshopItem* item;
    bool shown, bought;
  };
  const Case missing[] = {{&Shop().mStations1[2], true, false},   // the wash the level needs: a ghost
                          {&Shop().mStations1[0], true, true},    // the first table, owned
                          {&Shop().mChairs[0], false, false},     // offered at level 3, but not now
                          {&Shop().mWorkers[1], false, false}};   // offered from level 10
  for (const Case& c : missing) {
    EXPECT_EQ(c.item->bShow != 0, c.shown) << c.item->nUpgrade;
    EXPECT_EQ(c.item->bBought != 0, c.bought) << c.item->nUpgrade;
  }
  EXPECT_TRUE(Shop().mArrowLeft.bVisible || Shop().mArrowRight.bVisible);
  EXPECT_FALSE(Shop().GetButtonModel(CWorkshopMenu::BUTTON_TOVAR)->bVisible);
  EXPECT_FALSE(Shop().mArrowDone.bVisible) << "the wash can be paid";
  EXPECT_EQ(Shop().mStations1[2].mPriceText, FormatText("%d $", Price(kWash)));

  // The armchair's place takes no click while it is hidden; the wash opens the confirmation.
  for (const CWorkshopItem* item : {&Shop().mChairs[0], &Shop().mStations1[2]}) {
    Game.MoveMouseToWorld(item->mPos.x, item->mPos.z);
    ASSERT_TRUE(Game.Frames(2));
    Game.ClickWorld(item->mPos.x, item->mPos.z);
    EXPECT_EQ(gConfirmBuy1->GetVisible(), item->bShow != 0) << item->nUpgrade;
  }
  ASSERT_TRUE(gConfirmBuy1->GetVisible());
  EXPECT_EQ(gConfirmBuy1->nUpgrade, kWash);
  ASSERT_TRUE(Game.Frames(12));
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_FALSE(gConfirmBuy1->GetVisible());
  EXPECT_EQ(gCurrentState, kStateWorkshop) << "Escape answered the confirmation only";
  EXPECT_EQ(Owned()[kWash], 0);

  // Once it is owned the rest of what level 3 offers comes out, and the goods shop opens.
  Owned()[kWash] = 1;
  Shop().bRefresh = 1;
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_TRUE(Shop().mChairs[0].bShow);
  EXPECT_FALSE(Shop().mChairs[0].bBought);
  EXPECT_TRUE(Shop().mStations1[2].bBought);
  EXPECT_FALSE(Shop().mArrowLeft.bVisible || Shop().mArrowRight.bVisible);
  EXPECT_TRUE(Shop().GetButtonModel(CWorkshopMenu::BUTTON_TOVAR)->bVisible);
}

TEST_F(WorkshopTest, AStationsStepsAreOfferedOneAfterTheOtherAndVanishOnceBothAreOwned) {
  Enter(12, 0, {});
  const CWorkshopItemPair& steps = Shop().mStationSteps1[0];
  EXPECT_EQ(steps.nUpgrade, kCutFix);
  EXPECT_EQ(steps.nUpgrade2, kCutFast);
  EXPECT_TRUE(steps.bShow);
  EXPECT_FALSE(steps.bShow2) << "the speed step waits for the repair step";
  EXPECT_EQ(steps.mPriceText, FormatText("%d $", Price(kCutFix)));
  EXPECT_TRUE(Shop().mArrowDone.bVisible) << "no money: nothing to buy";
  for (const int id : {kCutFix, kCutFast}) {
    Owned()[id] = 1;
    Shop().bRefresh = 1;
    ASSERT_TRUE(Game.Frames(2));
  }
  EXPECT_FALSE(steps.bShow);
  EXPECT_FALSE(steps.bShow2);
  // A hidden item's tag keeps its clock running.
  const float blink = steps.fBlink;
  ASSERT_TRUE(Game.Frames(3));
  EXPECT_NE(steps.fBlink, blink);
}

TEST_F(WorkshopTest, TheMouseBuysWhatTheMoneyPaysForAndTheHintSaysWhatItCannot) {
  Enter(12, Price(kArmchair) - 1, {});
  const SPlayerInfo before = gCurrentPlayer;
  EXPECT_FALSE(Player.BuyInWorkshop(kArmchair)) << "Ok stays disabled without the money";
  ASSERT_NE(gWorkshopBuyHint, nullptr);
  EXPECT_TRUE(gWorkshopBuyHint->mNoMoney.bShow);
  EXPECT_EQ(Owned()[kArmchair], 0);
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.Frames(4));

  gCurrentPlayer.mMoney = Price(kArmchair) + Price(kHelper);
  Shop().bRefresh = 1;
  ASSERT_TRUE(Game.Frames(2));
  ASSERT_TRUE(Player.BuyInWorkshop(kArmchair)) << Game.ErrorText();
  EXPECT_EQ(gCurrentPlayer.mMoney, Price(kHelper));
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_TRUE(Shop().mChairs[0].bBought);
  EXPECT_EQ(std::to_string(Price(kHelper)) + "$", Shop().GetLabel(CWorkshopMenu::LABEL_MONEY)->GetText());
  ASSERT_TRUE(Player.BuyInWorkshop(kHelper));
  EXPECT_EQ(gCurrentPlayer.mMoney, 0);
  EXPECT_EQ(gCurrentPlayer.mUpgradeOwned[0][kHelper], 1);
  for (int tier : {1, 2})
    for (int id = 0; id < UPGRADE_COUNT; ++id)
      EXPECT_EQ(gCurrentPlayer.mUpgradeOwned[tier][id], before.mUpgradeOwned[tier][id]) << "bought for the first salon only";
}

TEST_F(WorkshopTest, TheSofaUnderTheMouseStandsInTheArmchairsPlaceAndOnceOwnedReplacesIt) {
  constexpr int kSofa = 58;
  Enter(12, 0, {kArmchair});
  const CWorkshopItem& armchair = Shop().mChairs[0];
  const CWorkshopItem& sofa = Shop().mChairs[1];
  EXPECT_TRUE(armchair.bShow && armchair.bBought);
  EXPECT_TRUE(sofa.bShow && !sofa.bBought);
  // Beside the armchair, still on the wider sofa.
  Game.MoveMouseToWorld(armchair.mPos.x - 3.0f, armchair.mPos.z);
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_EQ(gWorkshopHoverUpgrade, kSofa);
  EXPECT_TRUE(sofa.IsHovered());
  Game.MoveMouseToWorld(-19.0f, 14.0f);
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_EQ(gWorkshopHoverUpgrade, -1);

  Owned()[kSofa] = 1;
  Shop().bRefresh = 1;
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_FALSE(armchair.bShow) << "the armchair gave way to the sofa";
  EXPECT_TRUE(sofa.bShow && sofa.bBought);
}

}  // namespace
