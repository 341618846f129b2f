// Each salon fully bought loads without a complaint: the waiting area's walk points, the stations, the
// bowls and the coffee table leave each other room on the walking graph.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSalonLayout, EverySalonFullyBoughtLoadsWithoutErrors) {
  for (int level : {16, 32, 48}) {
    CGameFixture game;
    ASSERT_TRUE(game.StartAtMainMenu(level));
    gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = level;
    for (int id = 0; id < UPGRADE_COUNT; ++id)
      if (gUpgradeInfo.IsShownAtLevel(id, level)) gCurrentPlayer.mUpgradeOwned[(level - 1) / 16][id] = 1;
    gRequestedState = kStateLoadLevel;
    ASSERT_TRUE(game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 400)) << level;
    EXPECT_EQ(game.ErrorText(), "") << "level " << level;
  }
}

// A customer dragged from the queue onto the armchair (the second seat place) leaves her own rug dirty,
// not the rug that shares the armchair's number, so the queue keeps taking new customers.
TEST(GameSalonLayout, CustomersKeepComingWhenTheArmchairIsTheSecondSeat) {
  constexpr int kLevel = 11, kArmchair = 57, kSecondSofa = 58;
  CGameFixture game;
  ASSERT_TRUE(game.StartAtMainMenu(kLevel));
  gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = kLevel;
  gCurrentPlayer.bShowTips = 0;
  for (int id = 0; id <= kArmchair; ++id)
    if (gUpgradeInfo.IsShownAtLevel(id, kLevel)) gCurrentPlayer.mUpgradeOwned[0][id] = 1;
  ASSERT_EQ(gCurrentPlayer.mUpgradeOwned[0][kSecondSofa], 0);
  gRequestedState = kStateLoadLevel;
  ASSERT_TRUE(game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 400));
  CScriptedPlayer player(game);
  EXPECT_TRUE(player.PlayFromLevelStart(600.0f)) << player.Describe();
}

}  // namespace
