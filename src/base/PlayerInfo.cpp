/*
 * Sets up, copies and advances a player's record. Reset makes a new profile with random room
 * designs and the starting upgrades, and SetLevelResult books a finished level. Owned upgrades are
 * kept per salon in mUpgradeOwned, but HasUpgrade reads mUpgradeActive, a working copy that
 * SelectRoomUpgrades takes from the row of the current level's salon. That call is therefore
 * needed after a change of mCurLevel or of the owned flags, and after Reset or Copy, before
 * HasUpgrade gives the new answer.
 */
#include "base/PlayerInfo.h"

#include "core/Log.h"
#include "core/Rand.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// The upgrades a new profile owns in each salon.
const std::initializer_list<int> kStartingUpgrades[SPlayerInfo::kRoomTierCount] = {
    {2, 30, 32, 45, 46, 61},
    {0, 2, 3, 8, 20, 30, 31, 32, 33, 34, 39, 45, 46, 47, 49, 52, 56, 57, 58, 61, 63},
    {0,  2,  3,  4,  8,  9,  20, 21, 26, 29, 30, 31, 32, 33, 34, 35,
     36, 39, 40, 45, 46, 47, 49, 52, 53, 55, 56, 57, 58, 61, 63, 65},
};

bool IsUpgradeId(int id) { return id >= 0 && id < SPlayerInfo::kUpgradeCount; }

int RandomDesign() { return kyrcore::Rand() % 3; }

void RandomizeRoom(SRoomState& room) {
  // Starting from a fresh record gives the fields not drawn below their default values.
  room = SRoomState();
  room.mFloor = RandomDesign();
  room.mWalls = RandomDesign();
  room.mDoor = RandomDesign();
  room.mPanels = RandomDesign();
  room.mCurtains = RandomDesign();
  room.mFurniture = RandomDesign();
  room.mPlant = RandomDesign();
}

// The length is part of both parameter types, so arrays of different lengths do not compile.
template <typename T, std::size_t N>
void CopyArray(T (&to)[N], const T (&from)[N]) {
  std::copy(from, from + N, to);
}

}  // namespace

// Adds in 64 bits, because overflow of a signed 32-bit sum is undefined. 2147483647 + 1 gives
// 2147483648, which is logged and returned as 2147483647; a negative add is held at the smallest
// value in the same way.
int32_t AddSaturated(int32_t value, int add, const char* what) {
  const int64_t sum = static_cast<int64_t>(value) + add;
  if (sum >= INT32_MIN && sum <= INT32_MAX) return static_cast<int32_t>(sum);
  kyrcore::Report("Source\\BasePlayers", __LINE__,
                  std::string(what) + " of the player's file would overflow; it stays at its " +
                      (sum > 0 ? "largest" : "smallest") + " value",
                  kyrcore::LogLevel::Warning);
  return sum > 0 ? INT32_MAX : INT32_MIN;
}

SPlayerInfo::SPlayerInfo() { Reset(); }

SPlayerInfo::SPlayerInfo(const SPlayerInfo& other) { Copy(other); }

SPlayerInfo& SPlayerInfo::operator=(const SPlayerInfo& other) {
  Copy(other);
  return *this;
}

void SPlayerInfo::Reset() {
  // The whole buffer, not just the first byte: the file is the record's byte image, and no stale
  // memory may reach the disk (nor make two saves of one profile differ).
  std::fill_n(mName.GetBuffer(), MString::kCapacity, '\0');
  // Levels count from 1; the result of level n is mLevelResults[n - 1].
  mMaxLevel = 1;
  mCurLevel = 1;
  mMoney = 0;
  mHearts = 0;
  std::fill(mLevelResults, mLevelResults + kLevelCount, SLevelResult());
  mSaveTag = 0;
  bShowTips = 1;
  mVersion = kVersion;
  bEndGameSalutPending = 1;
  bOfferRoom2 = 1;
  bOfferRoom3 = 1;
  for (SRoomState& room : mRoomStates) RandomizeRoom(room);
  mSellerLook = SSellerLook();
  std::fill(mTrophyGot, mTrophyGot + kTrophyCount, 0);
  std::fill(mTrophyCount, mTrophyCount + kTrophyCount, 0);
  std::fill(mTalentOwned, mTalentOwned + kTalentCount, 0);
  std::fill(mComicsSeen, mComicsSeen + kComicsCount, 0);
  mComboChoice = -1;
  for (int tier = 0; tier < kRoomTierCount; ++tier) {
    // The row is cleared first, since the list below only sets flags. Its ids index the row
    // unchecked, so they must stay below kUpgradeCount.
    std::fill(mUpgradeOwned[tier], mUpgradeOwned[tier] + kUpgradeCount, 0);
    for (int id : kStartingUpgrades[tier]) mUpgradeOwned[tier][id] = 1;
  }
  std::fill(mMinigamePlayed, mMinigamePlayed + kMapMinigameCount, 0);
  std::fill(mMinigameGold, mMinigameGold + kMapMinigameCount, 0);
  std::fill(bHintShown, bHintShown + kTutorialHintCount, 0);
  std::fill(bMinigameHintDone, bMinigameHintDone + kStationMinigameCount, 0);
  bStationBreakSeen = 0;
}

// Fields are copied one by one, so a new field is missing from copies until it is added here; it
// needs a start value in Reset as well.
void SPlayerInfo::Copy(const SPlayerInfo& other) {
  // Assigning a record to itself would hand std::copy a target inside its own source range.
  if (&other == this) return;
  mName = other.mName;
  mMaxLevel = other.mMaxLevel;
  mCurLevel = other.mCurLevel;
  mMoney = other.mMoney;
  mHearts = other.mHearts;
  CopyArray(mLevelResults, other.mLevelResults);
  mSaveTag = other.mSaveTag;
  bShowTips = other.bShowTips;
  mVersion = other.mVersion;
  bEndGameSalutPending = other.bEndGameSalutPending;
  bOfferRoom2 = other.bOfferRoom2;
  bOfferRoom3 = other.bOfferRoom3;
  CopyArray(mRoomStates, other.mRoomStates);
  mSellerLook = other.mSellerLook;
  CopyArray(mTrophyGot, other.mTrophyGot);
  CopyArray(mTrophyCount, other.mTrophyCount);
  CopyArray(mTalentOwned, other.mTalentOwned);
  CopyArray(mComicsSeen, other.mComicsSeen);
  mComboChoice = other.mComboChoice;
  for (int tier = 0; tier < kRoomTierCount; ++tier) CopyArray(mUpgradeOwned[tier], other.mUpgradeOwned[tier]);
  CopyArray(mMinigamePlayed, other.mMinigamePlayed);
  CopyArray(mMinigameGold, other.mMinigameGold);
  CopyArray(bHintShown, other.bHintShown);
  CopyArray(bMinigameHintDone, other.bMinigameHintDone);
  bStationBreakSeen = other.bStationBreakSeen;
}

// The range test comes first and so guards the index; an id out of range is simply not owned.
bool SPlayerInfo::HasUpgrade(int id) const { return IsUpgradeId(id) && mUpgradeActive[id] != 0; }

// Looks through the owned flags of all the salons, not the active copy, so an upgrade bought for
// another salon counts too.
bool SPlayerInfo::HasUpgradeAnyRoom(int id) const {
  if (!IsUpgradeId(id)) return false;
  for (const auto& row : mUpgradeOwned)
    if (row[id] != 0) return true;
  return false;
}

void SPlayerInfo::SelectRoomUpgrades() { CopyArray(mUpgradeActive, mUpgradeOwned[RoomTierOf(mCurLevel)]); }

int SPlayerInfo::RoomTierOf(int level) {
  // Levels 1 to kLevelsPerRoomTier give tier 0 and the next level gives tier 1. Levels below 1
  // count as level 1, and levels past the last salon's share stay with the last salon.
  return std::clamp((std::max(level, 1) - 1) / kLevelsPerRoomTier, 0, kRoomTierCount - 1);
}

const uint8_t* SPlayerInfo::UpgradesOwned(int tier) const {
  return mUpgradeOwned[std::clamp(tier, 0, kRoomTierCount - 1)];
}

// Out-of-range tiers are moved to the nearest row, so the pointer leads to kUpgradeCount flags. A
// flag set through it reaches HasUpgrade only after SelectRoomUpgrades.
uint8_t* SPlayerInfo::UpgradesOwned(int tier) { return mUpgradeOwned[std::clamp(tier, 0, kRoomTierCount - 1)]; }

int SPlayerInfo::RoomTierLevelCap(int tier) const {
  // The tier's last level, or the highest level opened so far if that is lower.
  return std::min((std::clamp(tier, 0, kRoomTierCount - 1) + 1) * kLevelsPerRoomTier,
                  static_cast<int>(mMaxLevel));
}

bool SPlayerInfo::SetLevelResult(int level, int money, int hearts, const SLevelResult& result) {
  // Tested before anything is written, so a wrong level leaves the record as it was.
  if (level < 1 || level > kLevelCount) {
    kyrcore::InitError("Wrong parameter Level_ = %d", level);
    kyrcore::ErrorAddFileAndLine("Source\\BasePlayers", __LINE__);
    kyrcore::AddDebugError();
    return false;
  }
  int next = level + 1;
  // After the last level play goes back to level 1. mMaxLevel only grows: replaying level 3 with 8
  // levels open sets mCurLevel to 4 and leaves mMaxLevel at 8.
  mCurLevel = next > kLevelCount ? 1 : next;
  if (mMaxLevel < next && next <= kLevelCount) mMaxLevel = next;
  // money and hearts are amounts to add to the totals, not new totals.
  mMoney = AddSaturated(mMoney, money, "mMoney");
  mHearts = AddSaturated(mHearts, hearts, "mHearts");
  SLevelResult& entry = mLevelResults[level - 1];
  entry.bCompleted = result.bCompleted;
  entry.mValue = result.mValue;
  // The best medal is kept, while completion and value take the latest result even if it is worse:
  // medal 2 followed by medal 1 stays 2.
  entry.mMedal = std::max(entry.mMedal, result.mMedal);
  return true;
}
