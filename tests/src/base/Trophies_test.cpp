// The trophy table and its checks: which trophy is due, in what order, and what reaches the window.
#include "base/Trophies.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Stands in for the new-trophy window: records what it is asked to announce, and marks the trophy
// earned as the window's Show does.
class CAnnouncements : public ITrophyService {
public:
  // The mark is what keeps a trophy from being due again; without it each check would announce the
  // same one.
  void AnnounceTrophy(int trophy) override {
    announced.push_back(trophy);
    gCurrentPlayer.mTrophyGot[trophy] = 1;
  }
  std::vector<int> announced;
};

// The trophy code works on the global gCurrentPlayer and keeps a pointer to the window, which is a
// member of this fixture. TearDown therefore detaches the window before it is destroyed and clears
// the player for the next test.
class TrophiesTest : public testing::Test {
protected:
  void SetUp() override {
    gCurrentPlayer = SPlayerInfo();
    SetTrophyService(&window);
  }
  void TearDown() override {
    SetTrophyService(nullptr);
    gCurrentPlayer = SPlayerInfo();
  }
  // Puts a counter exactly at its threshold, the lowest value at which the trophy is due, without
  // going through AddTrophyProgress.
  static void Reach(int trophy) { gCurrentPlayer.mTrophyCount[trophy] = gTrophyThresholds[trophy]; }
  // Sets both parts of a finished game: the last level opened, and its result, at index 47,
  // completed.
  static void WinLevel48() {
    gCurrentPlayer.mMaxLevel = SPlayerInfo::kLevelCount;
    gCurrentPlayer.mLevelResults[SPlayerInfo::kLevelCount - 1].bCompleted = 1;
  }

  CAnnouncements window;
};

}  // namespace

// AddTrophyProgress without an amount adds 1, so the counter goes from one below the threshold to
// exactly on it. Trophies of earlier rounds stay at their thresholds, yet are not announced again
// because they are marked as earned.
TEST_F(TrophiesTest, ACounterAtItsThresholdIsAnnouncedOnceAndOneBelowIsNot) {
  for (int trophy : {kTrophyFinder, kTrophyCustomers, kTrophyMoney, kTrophyBonusGold}) {
    SCOPED_TRACE(trophy);
    AddTrophyProgress(trophy, gTrophyThresholds[trophy] - 1);
    EXPECT_FALSE(CheckTrophies());
    AddTrophyProgress(trophy);
    EXPECT_TRUE(CheckTrophies());
    EXPECT_FALSE(CheckTrophies());
  }
  EXPECT_EQ(window.announced, (std::vector<int>{kTrophyFinder, kTrophyCustomers, kTrophyMoney, kTrophyBonusGold}));
}

// The higher index is reached first, to show that the order of reaching does not matter. DueTrophy
// only reports the lowest unearned trophy, or -1 for none; CheckTrophies announces that one, so
// two due trophies take two calls.
TEST_F(TrophiesTest, TwoDueAtOnceComeLowerIndexFirstOnePerCheck) {
  Reach(kTrophySuperCombo);
  Reach(kTrophyCoffee);
  EXPECT_EQ(DueTrophy(gCurrentPlayer), kTrophyCoffee);
  EXPECT_TRUE(CheckTrophies());
  EXPECT_EQ(window.announced, std::vector<int>{kTrophyCoffee});
  EXPECT_TRUE(CheckTrophies());
  EXPECT_EQ(window.announced, (std::vector<int>{kTrophyCoffee, kTrophySuperCombo}));
  EXPECT_EQ(DueTrophy(gCurrentPlayer), -1);
}

TEST_F(TrophiesTest, CountersGrowPastTheirTrophyAndStopAtTheLargestValue) {
  Reach(kTrophyHearts);
  ASSERT_TRUE(CheckTrophies());
  AddTrophyProgress(kTrophyHearts, 5);
  EXPECT_EQ(gCurrentPlayer.mTrophyCount[kTrophyHearts], gTrophyThresholds[kTrophyHearts] + 5);
  // The counter is already above 0, so adding INT_MAX would overflow; it has to stop at INT_MAX
  // instead.
  AddTrophyProgress(kTrophyHearts, INT_MAX);
  EXPECT_EQ(gCurrentPlayer.mTrophyCount[kTrophyHearts], INT_MAX);
  // A bad index touches nothing.
  AddTrophyProgress(kTrophyCount, 1);
  AddTrophyProgress(-1, 1);
  EXPECT_FALSE(CheckTrophies());
}

TEST_F(TrophiesTest, RuleTrophiesComeOnlyFromTheirRulesAndOnlyOnce) {
  // Their thresholds are out of reach of any counter that nothing raises.
  for (int trophy : {kTrophyAllLevels, kTrophyAllUpgrades, kTrophyAllTrophies})
    EXPECT_GE(gTrophyThresholds[trophy], 1000) << trophy;
  // GrantTrophy awards without looking at a counter. It returns true only when it announces, so an
  // earned trophy and an index past the table both give false and leave the list unchanged.
  EXPECT_TRUE(GrantTrophy(kTrophyAllUpgrades));
  EXPECT_FALSE(GrantTrophy(kTrophyAllUpgrades));
  EXPECT_FALSE(GrantTrophy(kTrophyCount));
  EXPECT_EQ(window.announced, std::vector<int>{kTrophyAllUpgrades});
}

TEST_F(TrophiesTest, AllTalentsNeedsEveryOneOfThem) {
  // All talents but the last are owned, the closest case that must still fail.
  for (int i = 0; i < SPlayerInfo::kTalentCount - 1; ++i) gCurrentPlayer.mTalentOwned[i] = 1;
  EXPECT_FALSE(CheckTalentTrophy());
  gCurrentPlayer.mTalentOwned[SPlayerInfo::kTalentCount - 1] = 1;
  EXPECT_TRUE(CheckTalentTrophy());
  EXPECT_FALSE(CheckTalentTrophy());
  EXPECT_EQ(window.announced, std::vector<int>{kTrophyAllTalents});
}

// Each call announces one trophy at most, and the level rule is tried before the counters, so the
// finder trophy waits for the second call. The third finds nothing left.
TEST_F(TrophiesTest, TheMapAnnouncesAllLevelsBeforeACountedTrophy) {
  Reach(kTrophyFinder);
  WinLevel48();
  EXPECT_TRUE(CheckMapTrophies());
  EXPECT_TRUE(CheckMapTrophies());
  EXPECT_FALSE(CheckMapTrophies());
  EXPECT_EQ(window.announced, (std::vector<int>{kTrophyAllLevels, kTrophyFinder}));
}

TEST_F(TrophiesTest, AllLevelsNeedsLevel48WonNotOnlyOpened) {
  // The highest level becomes 48 by winning level 47, so this value alone does not show that the
  // last level was won.
  gCurrentPlayer.mMaxLevel = SPlayerInfo::kLevelCount;
  EXPECT_FALSE(CheckMapTrophies());
  gCurrentPlayer.mLevelResults[SPlayerInfo::kLevelCount - 1].bCompleted = 1;
  EXPECT_TRUE(CheckMapTrophies());
}

// With no window the checks return false and mark nothing. The trophy stays due, as the last line
// shows, and can still be announced once a window is set.
TEST_F(TrophiesTest, WithoutTheWindowNothingIsAnnouncedOrEarned) {
  SetTrophyService(nullptr);
  Reach(kTrophyStyle);
  WinLevel48();
  EXPECT_FALSE(CheckTrophies());
  EXPECT_FALSE(CheckMapTrophies());
  EXPECT_FALSE(GrantTrophy(kTrophyAllTalents));
  EXPECT_EQ(DueTrophy(gCurrentPlayer), kTrophyStyle);
}
