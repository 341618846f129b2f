/*
 * Exercises the player record by building it on the stack, writing its fields directly and reading
 * back what its methods leave. Each salon has its own row of owned upgrades in mUpgradeOwned,
 * while mUpgradeActive is a working row that SelectRoomUpgrades fills from the salon of mCurLevel.
 * HasUpgrade answers from the working row and HasUpgradeAnyRoom from the owned rows, so the first
 * means something only after a selection. SetLevelResult is the step that pays rewards, stores a
 * level's result and moves the current and highest level. Levels count from 1 and their results
 * are stored from index 0.
 */
#include "base/PlayerInfo.h"

#include "core/Log.h"
#include "core/Rand.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Turns a row of flags into the set of ids that are nonzero, so a failed comparison prints ids
// instead of bytes. Taking the row by array reference fixes its length at compile time.
std::set<int> OwnedIds(const uint8_t (&row)[SPlayerInfo::kUpgradeCount]) {
  std::set<int> ids;
  for (int id = 0; id < SPlayerInfo::kUpgradeCount; ++id)
    if (row[id]) ids.insert(id);
  return ids;
}

TEST(PlayersRecord, NewProfileHoldsTheStartingValues) {
  // Building a record draws its room designs from the shared generator, so a fixed seed makes the
  // run repeatable.
  kyrcore::SRand(7);
  SPlayerInfo p;
  EXPECT_TRUE(p.mName.IsEmpty());
  EXPECT_EQ(p.mMaxLevel, 1);
  EXPECT_EQ(p.mCurLevel, 1);
  EXPECT_EQ(p.mMoney, 0);
  EXPECT_EQ(p.mHearts, 0);
  EXPECT_EQ(p.bShowTips, 1);
  EXPECT_EQ(p.mVersion, 18);
  EXPECT_EQ(p.bEndGameSalutPending, 1);
  EXPECT_EQ(p.bOfferRoom2, 1);
  EXPECT_EQ(p.bOfferRoom3, 1);
  EXPECT_EQ(p.mComboChoice, -1);
  EXPECT_EQ(p.mSellerLook.bCustomLook, 0);
  EXPECT_EQ(p.mSellerLook.bRandomSuit, 1);
  EXPECT_EQ(p.mSellerLook.nBodyPaletteIndex, -1);
  EXPECT_EQ(p.mSellerLook.nLegsPaletteIndex, -1);
  for (const SLevelResult& r : p.mLevelResults) {
    EXPECT_EQ(r.bCompleted, 0);
    EXPECT_EQ(r.mMedal, 0);
    EXPECT_EQ(r.mCoinFlightShown, 0);
  }
  for (const SRoomState& room : p.mRoomStates) {
    EXPECT_EQ(room.mCabinetKind, 0);
    EXPECT_EQ(room.mSeatCount, 6);
    // The designs are random, so only their range of 0 to 2 can be checked here, whatever the
    // seed.
    for (int design :
         {room.mFloor, room.mWalls, room.mDoor, room.mPanels, room.mCurtains, room.mFurniture, room.mPlant}) {
      EXPECT_GE(design, 0);
      EXPECT_LE(design, 2);
    }
  }
  // The starting sets grow with the salon: 6, 21 and 32 upgrades, each set containing the one
  // before. Id 65 appears in the third alone, which the any-salon test below relies on.
  EXPECT_EQ(OwnedIds(p.mUpgradeOwned[0]), (std::set<int>{2, 30, 32, 45, 46, 61}));
  EXPECT_EQ(OwnedIds(p.mUpgradeOwned[1]),
            (std::set<int>{0, 2, 3, 8, 20, 30, 31, 32, 33, 34, 39, 45, 46, 47, 49, 52, 56, 57, 58, 61, 63}));
  EXPECT_EQ(OwnedIds(p.mUpgradeOwned[2]),
            (std::set<int>{0,  2,  3,  4,  8,  9,  20, 21, 26, 29, 30, 31, 32, 33, 34, 35,
                           36, 39, 40, 45, 46, 47, 49, 52, 53, 55, 56, 57, 58, 61, 63, 65}));
}

TEST(PlayersRecord, SalonDesignsAreDrawnFromTheSharedGenerator) {
  // Many fresh profiles must show every variant somewhere; a fixed design would not.
  kyrcore::SRand(1);
  // The seed is set once, before the loop. Seeding inside it would build the same record twenty
  // times and could leave a variant unseen.
  std::set<int> seen;
  for (int i = 0; i < 20; ++i) {
    SPlayerInfo p;
    for (const SRoomState& room : p.mRoomStates) seen.insert(room.mFloor);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

// Assignment and Reset replace the profile's values but skip mUpgradeActive. After either one the
// working row still describes the earlier selection, so SelectRoomUpgrades has to run before
// HasUpgrade speaks for the new contents.
TEST(PlayersRecord, ResetAndCopyLeaveTheWorkingUpgradeRowAlone) {
  SPlayerInfo source;
  source.mName = "Anna";
  source.mMoney = 500;
  source.mUpgradeOwned[1][10] = 1;
  source.mUpgradeActive[5] = 1;

  SPlayerInfo target;
  // Source and target mark different ids, 5 and 7, which separates the two ways to go wrong: 5
  // appearing would mean the row was copied, 7 vanishing that it was cleared.
  target.mUpgradeActive[7] = 1;
  target = source;
  EXPECT_EQ(target.mName, "Anna");
  EXPECT_EQ(target.mMoney, 500);
  EXPECT_EQ(target.mUpgradeOwned[1][10], 1);
  EXPECT_EQ(target.mUpgradeActive[5], 0);
  EXPECT_EQ(target.mUpgradeActive[7], 1);

  target.Reset();
  EXPECT_TRUE(target.mName.IsEmpty());
  EXPECT_EQ(target.mMoney, 0);
  EXPECT_EQ(target.mUpgradeActive[7], 1);
}

// A record owning upgrade 10 in the first salon, 11 in the second and 12 in the third.
SPlayerInfo OneUpgradeInEachSalon() {
  SPlayerInfo p;
  for (int tier = 0; tier < SPlayerInfo::kRoomTierCount; ++tier) {
    // A new record already owns upgrades in each salon, so the rows are emptied first. Otherwise
    // one id could not tell which row was selected.
    std::fill(std::begin(p.mUpgradeOwned[tier]), std::end(p.mUpgradeOwned[tier]), 0);
    p.mUpgradeOwned[tier][10 + tier] = 1;
  }
  return p;
}

// The levels sit on both sides of each salon border. Level 17 gives (17 - 1) / 16 = 1, so upgrade
// 11 is active while 10 and 12 are not. One record serves all cases, so a selection must also
// replace the previous row and not add to it.
TEST(PlayersRecord, SelectRoomUpgradesTakesTheRowOfTheLevelsSalon) {
  SPlayerInfo p = OneUpgradeInEachSalon();
  const struct {
    int level;
    int tier;
  } cases[] = {{1, 0}, {16, 0}, {17, 1}, {32, 1}, {33, 2}, {48, 2}};
  for (const auto& c : cases) {
    p.mCurLevel = c.level;
    p.SelectRoomUpgrades();
    for (int tier = 0; tier < SPlayerInfo::kRoomTierCount; ++tier)
      EXPECT_EQ(p.HasUpgrade(10 + tier), tier == c.tier) << "level " << c.level;
  }
}

// The tier is (level - 1) / 16 held within 0 to 2: 32 gives 1, 33 gives 2, and 49 would give 3 but
// stays at 2. INT32_MIN is included because subtracting 1 from it overflows, so the range has to
// be settled before the arithmetic.
TEST(PlayersRecord, RoomTierOfALevelCountsSixteenLevelsASalon) {
  const struct {
    int level;
    int tier;
  } cases[] = {{1, 0}, {16, 0}, {17, 1}, {32, 1},   {33, 2},        {48, 2},
               {0, 0}, {-5, 0}, {49, 2}, {1000, 2}, {INT32_MIN, 0}, {INT32_MAX, 2}};
  for (const auto& c : cases) EXPECT_EQ(SPlayerInfo::RoomTierOf(c.level), c.tier) << "level " << c.level;
}

TEST(PlayersRecord, UpgradesOwnedReadsTheNearestSalonForATierOutOfRange) {
  SPlayerInfo p;
  const struct {
    int tier;
    int row;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {-1, 0}, {INT32_MIN, 0}, {3, 2}, {INT32_MAX, 2}};
  for (const auto& c : cases) {
    // The rows are arrays, so this compares addresses: the accessor must hand out the row inside
    // the record, not a copy. The next check repeats it through a const record.
    EXPECT_EQ(p.UpgradesOwned(c.tier), p.mUpgradeOwned[c.row]) << "tier " << c.tier;
    EXPECT_EQ(std::as_const(p).UpgradesOwned(c.tier), p.mUpgradeOwned[c.row]) << "tier " << c.tier;
  }
}

// The cap is the smaller of the salon's last level, 16 * (tier + 1), and mMaxLevel, after the tier
// is held within 0 to 2. With 20 levels opened, tier 1 gives min(32, 20) = 20; tier 7 counts as 2,
// so 5 opened levels give min(48, 5) = 5.
TEST(PlayersRecord, ASalonsShopOffersUpToItsLastLevelOrTheHighestOpenedOne) {
  SPlayerInfo p;
  const struct {
    int maxLevel;
    int tier;
    int cap;
  } cases[] = {{48, 0, 16}, {48, 1, 32},  {48, 2, 48}, {20, 0, 16}, {20, 1, 20},
               {20, 2, 20}, {48, -1, 16}, {48, 3, 48}, {5, 7, 5}};
  for (const auto& c : cases) {
    p.mMaxLevel = c.maxLevel;
    EXPECT_EQ(p.RoomTierLevelCap(c.tier), c.cap) << "tier " << c.tier << ", highest level " << c.maxLevel;
  }
}

TEST(PlayersRecord, AProfileWhoseCurrentLevelIsOutOfRangeSelectsTheNearestSalon) {
  SPlayerInfo p = OneUpgradeInEachSalon();
  const struct {
    int level;
    int tier;
  } cases[] = {{0, 0}, {-3, 0}, {49, 2}, {INT32_MAX, 2}};
  for (const auto& c : cases) {
    p.mCurLevel = c.level;
    p.SelectRoomUpgrades();
    // Comparing the whole working row also shows that nothing of the previous case's salon is
    // left. Level 49 counts as the third salon and must leave exactly {12}.
    EXPECT_EQ(OwnedIds(p.mUpgradeActive), std::set<int>{10 + c.tier}) << "level " << c.level;
  }
}

// All flags are set first, so a false answer can only come from the id being refused and not from
// an empty slot. Ids 0 and 66 show that valid ids still pass.
TEST(PlayersRecord, NoUpgradeIdsAreNeverOwned) {
  SPlayerInfo p;
  for (auto& row : p.mUpgradeOwned) std::fill(std::begin(row), std::end(row), 1);
  std::fill(std::begin(p.mUpgradeActive), std::end(p.mUpgradeActive), 1);
  for (int id : {-1, SPlayerInfo::kNoUpgrade, 1000, -50}) {
    EXPECT_FALSE(p.HasUpgrade(id)) << id;
    EXPECT_FALSE(p.HasUpgradeAnyRoom(id)) << id;
  }
  EXPECT_TRUE(p.HasUpgrade(0));
  EXPECT_TRUE(p.HasUpgradeAnyRoom(66));
}

TEST(PlayersRecord, HasUpgradeAnyRoomLooksAtEverySalon) {
  SPlayerInfo p;
  EXPECT_TRUE(p.HasUpgradeAnyRoom(65));  // only the third salon starts with it
  // No starting set holds 64, so the answer turns true only through the second salon's row written
  // below.
  EXPECT_FALSE(p.HasUpgradeAnyRoom(64));
  p.mUpgradeOwned[1][64] = 1;
  EXPECT_TRUE(p.HasUpgradeAnyRoom(64));
  EXPECT_FALSE(p.HasUpgrade(64));  // the working row is filled only for a level
}

// The next current level follows from the level passed in, not from mCurLevel, which is 1 in each
// fresh record: replaying 5 leads to 6. The highest level only rises, so it stays 9 in that case.
// The last case wins with medal 0 and still opens level 48, so progress does not depend on a
// medal.
TEST(PlayersRecord, SetLevelResultOpensLevelsAndKeepsTheBestMedal) {
  const struct {
    int maxBefore;
    int level;
    int medal;
    int curAfter;
    int maxAfter;
  } cases[] = {
      {1, 1, 1, 2, 2},     // first win opens the next level
      {9, 5, 1, 6, 9},     // replaying an old level opens nothing
      {48, 48, 2, 1, 48},  // after the last level play starts over, the highest stays 48
      {47, 47, 0, 48, 48},
  };
  for (const auto& c : cases) {
    SPlayerInfo p;
    p.mMaxLevel = c.maxBefore;
    p.mMoney = 10;
    p.mHearts = 3;
    SLevelResult r;
    r.bCompleted = 1;
    r.mValue = 77;
    r.mMedal = c.medal;
    ASSERT_TRUE(p.SetLevelResult(c.level, 100, 4, r));
    EXPECT_EQ(p.mCurLevel, c.curAfter) << "level " << c.level;
    EXPECT_EQ(p.mMaxLevel, c.maxAfter) << "level " << c.level;
    EXPECT_EQ(p.mMoney, 110);
    EXPECT_EQ(p.mHearts, 7);
    const SLevelResult& stored = p.mLevelResults[c.level - 1];
    EXPECT_EQ(stored.bCompleted, 1);
    EXPECT_EQ(stored.mValue, 77);
    EXPECT_EQ(stored.mMedal, c.medal);
  }
}

// A result is merged into the stored one and does not simply overwrite it: the better medal stays,
// and mCoinFlightShown survives although the incoming result carries 0.
TEST(PlayersRecord, SilverAfterGoldKeepsGoldAndTheMapFlag) {
  SPlayerInfo p;
  p.mLevelResults[2].mMedal = 2;
  p.mLevelResults[2].mCoinFlightShown = 1;
  SLevelResult silver;
  silver.bCompleted = 1;
  silver.mMedal = 1;
  ASSERT_TRUE(p.SetLevelResult(3, 0, 0, silver));
  EXPECT_EQ(p.mLevelResults[2].mMedal, 2);
  EXPECT_EQ(p.mLevelResults[2].mCoinFlightShown, 1);
}

// Signed overflow is undefined in C++, so the sums must be limited, in both directions. Money 10
// below the maximum plus 1000 stops at INT32_MAX; hearts 1 above the minimum minus 5 stop at
// INT32_MIN.
TEST(PlayersRecord, RewardsStopAtTheLimitsOfTheAccount) {
  SPlayerInfo p;
  p.mMoney = INT32_MAX - 10;
  p.mHearts = INT32_MIN + 1;
  ASSERT_TRUE(p.SetLevelResult(1, 1000, -5, SLevelResult()));
  EXPECT_EQ(p.mMoney, INT32_MAX);
  EXPECT_EQ(p.mHearts, INT32_MIN);
}

TEST(PlayersRecord, SetLevelResultRefusesLevelsOutsideThePlan) {
  std::vector<std::string> log;
  kyrcore::SetLogCapture([&](const kyrcore::LogEntry& e) { log.push_back(e.text); });
  for (int level : {0, 49, -3}) {
    SPlayerInfo p;
    SLevelResult r;
    r.mMedal = 2;
    // A refused level changes nothing: neither the reward nor the current level may be touched
    // before the range check. 0 and 49 are the nearest values outside 1 to 48.
    EXPECT_FALSE(p.SetLevelResult(level, 100, 100, r));
    EXPECT_EQ(p.mMoney, 0);
    EXPECT_EQ(p.mCurLevel, 1);
    EXPECT_EQ(log.back(), "Wrong parameter Level_ = " + std::to_string(level));
  }
  // The capture refers to the local log vector, so it has to be removed before the function
  // returns.
  kyrcore::SetLogCapture({});
}

}  // namespace
