#pragma once
// The heroine's talents: nine combo talents in three lines of three levels (line 0: talents 0, 1, 2;
// line 1: 3, 4, 5; line 2: 6, 7, 8) and ten single talents (9 to 18), one per station or customer
// kind, all bought for hearts in her house. The table gives each talent its name and price; the rules
// decide whether the current player owns a talent, may buy it now, or must wait. The first sneakers
// talent is the gate: until it is owned nothing else can be bought.
#include "base/PlayerInfo.h"

class CUpgradeInfo;

constexpr int kTalentCount = SPlayerInfo::kTalentCount;
constexpr int kComboTalentCount = SPlayerInfo::kComboTalentCount;
constexpr int kSingleTalentCount = kTalentCount - kComboTalentCount;
// Levels of the highest level reached from which the second and third levels of a line can be bought.
constexpr int kTalentSecondLevelFrom = 17;
constexpr int kTalentThirdLevelFrom = 33;

enum ETalentState { TALENT_OWNED = 0, TALENT_AVAILABLE = 1, TALENT_LOCKED = 2 };

// Prices in hearts: combo talents 0..8, single talents 9..18 (entry t - 9).
extern const int gTalentPriceCombo[kComboTalentCount];
extern const int gTalentPriceSingle[kSingleTalentCount];
// The talents' names, which are also the names of their buttons on the house's shelf.
extern const char* const gTalentNames[kTalentCount];

// The price of talent t (0..18); 0 outside.
int TalentPrice(int talent);
// The state of talent t for the player; the style talent also asks the catalogue whether the style
// upgrade is offered at the player's highest level. A talent outside 0..18 is locked.
ETalentState TalentState(const SPlayerInfo& player, const CUpgradeInfo& upgrades, int talent);
// Whether any talent can be bought now (the hearts are not asked).
bool AnyTalentAvailable(const SPlayerInfo& player, const CUpgradeInfo& upgrades);
