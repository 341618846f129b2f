// The talent rules: the gate talent, the line levels by the highest level reached, and the single
// talents waiting for their upgrades.
#include "scene/TalentTable.h"

#include "scene/UpgradeInfo.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

// The compact form in which the cases state a profile: the two lists name the owned ids, and
// MakePlayer leaves the rest unowned.
struct SPlayer {
  int maxLevel;
  std::initializer_list<int> talents;
  std::initializer_list<int> upgrades;  // bought in the second salon
};

SPlayerInfo MakePlayer(const SPlayer& p) {
  SPlayerInfo player;
  // Both salons' upgrade rows are cleared here, so the outcome does not hang on what a new
  // SPlayerInfo starts with. Talents are not cleared: the cases rely on a new profile owning none.
  for (auto& row : player.mUpgradeOwned)
    for (uint8_t& owned : row) owned = 0;
  player.mMaxLevel = p.maxLevel;
  for (int t : p.talents) player.mTalentOwned[t] = 1;
  for (int id : p.upgrades) player.mUpgradeOwned[1][id] = 1;
  return player;
}

// Ids come out in ascending order, and the vectors are compared element by element, so the
// expected lists must be ascending too.
std::vector<int> Available(const SPlayerInfo& player, const CUpgradeInfo& upgrades) {
  std::vector<int> available;
  for (int t = 0; t < kTalentCount; ++t)
    if (TalentState(player, upgrades, t) == TALENT_AVAILABLE) available.push_back(t);
  return available;
}

// Sets only the level from which upgrade 26 is offered. With 20, a player who owns it finds talent
// 15 locked at level 19 and available at level 20.
CUpgradeInfo Catalogue(int styleFrom) {
  CUpgradeInfo upgrades;
  upgrades.records[26].LevelShow = styleFrom;
  return upgrades;
}

}  // namespace

// Ids on either side of the table, -1 and 19, cost 0.
TEST(TalentTable, PricesAndNames) {
  EXPECT_EQ(TalentPrice(0), 30);
  EXPECT_EQ(TalentPrice(4), 450);
  EXPECT_EQ(TalentPrice(9), 1000);
  EXPECT_EQ(TalentPrice(6), 150);
  EXPECT_EQ(TalentPrice(15), 650);
  EXPECT_EQ(TalentPrice(18), 850);
  EXPECT_EQ(TalentPrice(-1), 0);
  EXPECT_EQ(TalentPrice(19), 0);
  EXPECT_STREQ(gTalentNames[4], "RPG_Combo_Heart_2");
  EXPECT_STREQ(gTalentNames[15], "RPG_Style");
}

// Level and predecessor are separate conditions. At level 32 talent 2 stays out although 1 is
// owned; at 33, with 1 and 4 owned, both 2 and 5 appear.
TEST(TalentTable, WhatThePlayerCanBuy) {
  const CUpgradeInfo upgrades = Catalogue(20);
  struct SCase {
    const char* what;
    SPlayer player;
    std::vector<int> available;
  } cases[] = {
      {"a new profile: the gate alone", {1, {}, {}}, {0}},
      {"upgrades and levels wait for the gate", {40, {}, {2, 8, 14, 20, 24, 26, 55, 56}}, {0}},
      {"the gate opens the first levels", {16, {0}, {}}, {3, 6}},
      {"level 17 opens the second levels", {17, {0}, {}}, {1, 3, 6, 17, 18}},
      {"a second level waits for its first", {17, {0, 3}, {}}, {1, 4, 6, 17, 18}},
      {"third levels from 33", {33, {0, 1, 3, 4}, {}}, {2, 5, 6, 9, 17, 18}},
      {"third levels need the second", {32, {0, 1}, {}}, {3, 6, 17, 18}},
      {"station talents follow their upgrades", {5, {0}, {2, 8, 14, 20, 24}}, {3, 6, 11, 12, 13, 14, 16}},
      {"the dryer talent needs the dryer and the comb", {5, {0}, {56}}, {3, 6}},
      {"dryer and comb", {5, {0}, {55, 56}}, {3, 6, 10}},
      {"style bought but not yet offered", {19, {0}, {26}}, {1, 3, 6, 17, 18}},
      {"style bought and offered", {20, {0}, {26}}, {1, 3, 6, 15, 17, 18}},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SPlayerInfo player = MakePlayer(c.player);
    EXPECT_EQ(Available(player, upgrades), c.available);
    // Every case leaves something to buy, so this checks only the true answer; the false one is
    // checked in the next test.
    EXPECT_EQ(AnyTalentAvailable(player, upgrades), !c.available.empty());
  }
}

TEST(TalentTable, OwnedStaysOwnedAndEverythingOwnedLeavesNothingToBuy) {
  const CUpgradeInfo upgrades = Catalogue(20);
  // Owned although the rules would lock it now: no gate, level 1, no upgrade.
  SPlayerInfo player = MakePlayer({1, {2, 15}, {}});
  // Ownership is decided before the rules, so 2 and 15 stay owned while talent 1, tested against
  // the same profile, is locked for want of the gate.
  EXPECT_EQ(TalentState(player, upgrades, 2), TALENT_OWNED);
  EXPECT_EQ(TalentState(player, upgrades, 15), TALENT_OWNED);
  EXPECT_EQ(TalentState(player, upgrades, 1), TALENT_LOCKED);
  EXPECT_EQ(TalentState(player, upgrades, -1), TALENT_LOCKED);
  EXPECT_EQ(TalentState(player, upgrades, kTalentCount), TALENT_LOCKED);
  for (uint8_t& owned : player.mTalentOwned) owned = 1;
  EXPECT_FALSE(AnyTalentAvailable(player, upgrades));
}
