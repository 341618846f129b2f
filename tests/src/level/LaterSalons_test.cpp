// The first day in the second and in the third salon, played with the mouse by a player who has come
// that far: the tutorials read, money saved, a new massage bench bought in the workshop first. The
// level is finished inside its silver time, which is set from such a player's pace.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayerInfo.h"
#include "level/Level.h"
#include "scene/Shop.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kMassageBench = 14;
constexpr float kLevelSeconds = 1500.0f;

class LaterSalons : public ::testing::TestWithParam<int> {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu(1, "", 1234));
  }
  // The salon's workshop at its first level, with the money the levels before it leave.
  void EnterWorkshop(int level, int money) {
    SPlayerInfo& player = gCurrentPlayer;
    player.mCurLevel = player.mMaxLevel = level;
    player.mMoney = money;
    std::fill(player.bHintShown, player.bHintShown + SPlayerInfo::kTutorialHintCount, 1);
    gRoomTier = SPlayerInfo::RoomTierOf(level);
    gCurrentShop = gShops[gRoomTier];
    gRequestedState = kStateWorkshop;
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 200)) << gCurrentState;
  }
  CGameFixture Game;
  CScriptedPlayer Player{Game};
};

TEST_P(LaterSalons, TheFirstLevelIsFinishedInsideItsSilverTime) {
  const int level = GetParam();
  EnterWorkshop(level, 1100);
  ASSERT_TRUE(Player.BuyInWorkshop(kMassageBench)) << Game.ErrorText();
  gRequestedState = kStateLoadLevel;
  ASSERT_TRUE(Player.PlayFromLevelStart(kLevelSeconds)) << Player.Describe() << Game.ErrorText();
  EXPECT_TRUE(gLevel->GoalsReached());
  EXPECT_EQ(gCurrentPlayer.mLevelResults[level - 1].bCompleted, 1);
  EXPECT_LT(gLevel->TimeGame, gLevel->TimeSilver) << Player.Describe();
  EXPECT_GE(gLevel->nMedal, 1);
}

INSTANTIATE_TEST_SUITE_P(SecondAndThird, LaterSalons, ::testing::Values(17, 33));

}  // namespace
