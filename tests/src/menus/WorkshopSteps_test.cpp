// A station's repair and speed steps bought with the mouse in the workshop, one after the other, on the
// station itself.
#include "menus/WorkshopMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "menus/MainMenu.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCutFix = 3, kCutFast = 4;

TEST(WorkshopSteps, TheSpeedStepIsBoughtOnTheStationOnceItsRepairStepIsOwned) {
  CGameFixture game;
  CScriptedPlayer player(game);
  game.AddPlayer("Anna");
  game.WriteIni("[Game]\nPlayerName=Anna\n");
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400));
  const int fix = gUpgradeInfo.records[kCutFix].Price, fast = gUpgradeInfo.records[kCutFast].Price;
  gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = 12;
  gCurrentPlayer.mMoney = fix + fast;
  gRequestedState = kStateWorkshop;
  ASSERT_TRUE(game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 60));

  EXPECT_FALSE(player.BuyInWorkshop(kCutFast)) << "not before the repair step";
  ASSERT_TRUE(player.BuyInWorkshop(kCutFix)) << game.ErrorText();
  ASSERT_TRUE(game.Frames(2));
  ASSERT_TRUE(player.BuyInWorkshop(kCutFast)) << game.ErrorText();
  EXPECT_EQ(gCurrentPlayer.mMoney, 0);
  EXPECT_EQ(gCurrentPlayer.mUpgradeOwned[gRoomTier][kCutFast], 1);
  game.Stop();
}

}  // namespace
