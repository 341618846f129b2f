#pragma once
// The player profile and its small records. A profile's ".dat" file is the byte image of SPlayerInfo,
// so the layout below is a file format: every field keeps its offset (checked at the end of this file).
#include "core/MString.h"

#include <cstddef>
#include <cstdint>

// Result of one level: won, the value passed on, the best medal and the world map's coin-flight flag.
struct SLevelResult {
  uint8_t bCompleted = 0;
  uint8_t mPadding[3] = {};
  int32_t mValue = 0;
  int32_t mMedal = 0;            // 0 none, 1 silver, 2 gold
  int32_t mCoinFlightShown = 0;  // set by the world map once it has flown the level's coins
};

// The design of one salon: cabinet kind and the variant (0..2) of each part, plus the seat count.
struct SRoomState {
  uint8_t mCabinetKind = 0;  // non-zero: the big cabinet
  uint8_t mPadding[3] = {};
  int32_t mFloor = 0;
  int32_t mWalls = 0;
  int32_t mDoor = 0;
  int32_t mPanels = 0;
  int32_t mCurtains = 0;
  int32_t mFurniture = 0;
  int32_t mSeatCount = 6;  // 2..6
  int32_t mPlant = 0;
};

// The heroine's outfit as the profile keeps it.
struct SSellerLook {
  uint8_t bCustomLook = 0;  // a look has been stored here
  uint8_t bRandomSuit = 1;  // a fresh random outfit at every level
  uint8_t mPadding[2] = {};
  int32_t nBodyCostume = 0;  // 0..2
  int32_t nLegsCostume = 0;  // 0..2
  uint32_t nBodyColor = 0;   // ARGB
  uint32_t nLegsColor = 0;   // ARGB
  int32_t nBodyPaletteIndex = -1;
  int32_t nLegsPaletteIndex = -1;
};

// A reward added to a counter of the profile: a damaged file can hold any amount, so a sum past the
// int32 range stays at that end of it, reported with the field's name.
int32_t AddSaturated(int32_t value, int add, const char* what);

// Everything one player has achieved. gCurrentPlayer is the one being played; the profile list
// (CBasePlayers) keeps one per player and writes each to its own file.
struct SPlayerInfo {
  static constexpr int kVersion = 18;
  static constexpr int kLevelCount = 48;
  static constexpr int kRoomTierCount = 3;
  static constexpr int kLevelsPerRoomTier = 16;  // salon 0 plays levels 1-16, salon 1 17-32, salon 2 33-48
  static constexpr int kUpgradeCount = 67;  // ids 0..66; 67 and -1 mean no upgrade
  static constexpr int kNoUpgrade = 67;
  static constexpr int kTrophyCount = 15;
  static constexpr int kTalentCount = 19;
  static constexpr int kComicsCount = 9;
  static constexpr int kComboTalentCount = 9;  // mComboChoice 0..8, -1 none
  static constexpr int kMapMinigameCount = 7;
  static constexpr int kTutorialHintCount = 57;
  static constexpr int kStationMinigameCount = 6;

  SPlayerInfo();
  SPlayerInfo(const SPlayerInfo& other);
  SPlayerInfo& operator=(const SPlayerInfo& other);

  // A new profile: empty name, level 1, random salon designs, the starting upgrades.
  // mUpgradeActive is left as it is.
  void Reset();
  // Copies every field but mUpgradeActive, the working row of the level being played.
  void Copy(const SPlayerInfo& other);

  // Whether the upgrade is in the working row (the salon of the level being played).
  bool HasUpgrade(int id) const;
  // Whether the upgrade has been bought for any salon.
  bool HasUpgradeAnyRoom(int id) const;
  // Fills the working row from the bought upgrades of the salon that mCurLevel plays in.
  void SelectRoomUpgrades();
  // The salon (room tier 0, 1, 2) a level plays in; a level below 1 plays in the first salon, one
  // past the last in the third.
  static int RoomTierOf(int level);
  // The upgrades bought for a salon; a tier outside 0..2 reads the nearest salon's row.
  const uint8_t* UpgradesOwned(int tier) const;
  uint8_t* UpgradesOwned(int tier);
  // The level a salon's shop offers its upgrades for: the salon's last level, or mMaxLevel when lower.
  int RoomTierLevelCap(int tier) const;
  // Books a won level: opens the next one, adds the rewards, keeps the best medal.
  bool SetLevelResult(int level, int money, int hearts, const SLevelResult& result);

  MString mName;
  int32_t mMaxLevel = 1;
  int32_t mCurLevel = 1;
  int32_t mMoney = 0;
  int32_t mHearts = 0;
  SLevelResult mLevelResults[kLevelCount];  // level L at index L - 1
  int32_t mSaveTag = 0;
  int32_t bShowTips = 1;  // tutorial hints are shown when this is exactly 1
  int32_t mVersion = kVersion;
  uint8_t bEndGameSalutPending = 1;  // the world map plays the end-of-game fireworks once
  uint8_t bOfferRoom2 = 1;
  uint8_t bOfferRoom3 = 1;
  uint8_t mPadding1199 = 0;
  SRoomState mRoomStates[kRoomTierCount];
  SSellerLook mSellerLook;
  uint8_t mTrophyGot[kTrophyCount] = {};
  uint8_t mPadding1351 = 0;
  int32_t mTrophyCount[kTrophyCount] = {};
  uint8_t mTalentOwned[kTalentCount] = {};
  uint8_t mComicsSeen[kComicsCount] = {};
  int32_t mComboChoice = -1;
  uint8_t mUpgradeOwned[kRoomTierCount][kUpgradeCount] = {};
  uint8_t mUpgradeActive[kUpgradeCount] = {};
  uint8_t mMinigamePlayed[kMapMinigameCount] = {};
  uint8_t mMinigameGold[kMapMinigameCount] = {};
  uint8_t bHintShown[kTutorialHintCount] = {};
  uint8_t bMinigameHintDone[kStationMinigameCount] = {};
  uint8_t bStationBreakSeen = 0;
  uint8_t mPadding1790[2] = {};
};

// The file layout.
static_assert(sizeof(SLevelResult) == 16 && offsetof(SLevelResult, mValue) == 4 &&
                  offsetof(SLevelResult, mMedal) == 8 && offsetof(SLevelResult, mCoinFlightShown) == 12,
              "level result layout");
static_assert(sizeof(SRoomState) == 36 && offsetof(SRoomState, mFloor) == 4 &&
                  offsetof(SRoomState, mSeatCount) == 28 && offsetof(SRoomState, mPlant) == 32,
              "room state layout");
static_assert(sizeof(SSellerLook) == 28 && offsetof(SSellerLook, bRandomSuit) == 1 &&
                  offsetof(SSellerLook, nBodyCostume) == 4 && offsetof(SSellerLook, nLegsPaletteIndex) == 24,
              "seller look layout");
static_assert(sizeof(SPlayerInfo) == 1792, "the profile file is exactly the record");
static_assert(offsetof(SPlayerInfo, mMaxLevel) == 400 && offsetof(SPlayerInfo, mCurLevel) == 404 &&
                  offsetof(SPlayerInfo, mMoney) == 408 && offsetof(SPlayerInfo, mHearts) == 412 &&
                  offsetof(SPlayerInfo, mLevelResults) == 416 && offsetof(SPlayerInfo, mSaveTag) == 1184 &&
                  offsetof(SPlayerInfo, bShowTips) == 1188 && offsetof(SPlayerInfo, mVersion) == 1192 &&
                  offsetof(SPlayerInfo, bEndGameSalutPending) == 1196 &&
                  offsetof(SPlayerInfo, bOfferRoom3) == 1198,
              "profile header layout");
static_assert(offsetof(SPlayerInfo, mRoomStates) == 1200 && offsetof(SPlayerInfo, mSellerLook) == 1308 &&
                  offsetof(SPlayerInfo, mTrophyGot) == 1336 && offsetof(SPlayerInfo, mTrophyCount) == 1352 &&
                  offsetof(SPlayerInfo, mTalentOwned) == 1412 && offsetof(SPlayerInfo, mComicsSeen) == 1431 &&
                  offsetof(SPlayerInfo, mComboChoice) == 1440 && offsetof(SPlayerInfo, mUpgradeOwned) == 1444 &&
                  offsetof(SPlayerInfo, mUpgradeActive) == 1645 &&
                  offsetof(SPlayerInfo, mMinigamePlayed) == 1712 &&
                  offsetof(SPlayerInfo, mMinigameGold) == 1719 && offsetof(SPlayerInfo, bHintShown) == 1726 &&
                  offsetof(SPlayerInfo, bMinigameHintDone) == 1783 &&
                  offsetof(SPlayerInfo, bStationBreakSeen) == 1789,
              "profile body layout");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "profile files are little-endian memory images");
