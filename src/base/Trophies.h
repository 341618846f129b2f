#pragma once
// The fifteen trophies: what each one counts, the count that earns it, its model, and the checks that
// hand the next earned trophy to the new-trophy window. The counters and the earned flags live in the
// player's record; the level, the HUD, the customers, the minigames and the menus raise the counters
// through AddTrophyProgress, and the world map and the level run the checks.
//
// The new-trophy window sits on a higher floor: it installs itself as the trophy service, and the checks
// reach it only through that (while none is installed they announce nothing).
#include "base/PlayerInfo.h"

enum ETrophy {
  kTrophyFinder,         // the wished goods found at the first try
  kTrophyPriceTag,       // the price tag stopped on the highest price
  kTrophyCoffee,         // all three coffee picks right
  kTrophyHairdo,         // a comb game at its best money
  kTrophyStyle,          // a fashion game at its best money
  kTrophyDryer,          // a dryer game at its best money
  kTrophyCustomers,      // customers who paid and left
  kTrophyAllLevels,      // granted on the map once level 48 is won
  kTrophyAllUpgrades,    // granted by the workshop
  kTrophyAllTalents,     // granted by the heroine's house
  kTrophyHearts,         // hearts earned
  kTrophyMoney,          // money earned
  kTrophySuperCombo,     // super combos
  kTrophyBonusGold,      // map minigames won with gold (recounted by the map)
  kTrophyAllTrophies,    // granted by the trophy cabinet once all the others are earned
  kTrophyCount
};
static_assert(kTrophyCount == SPlayerInfo::kTrophyCount, "one counter and one flag per trophy");

// The count at which each trophy is earned. The four rule trophies (all levels, upgrades, talents and
// trophies) are never counted, so their thresholds are never reached.
extern const int gTrophyThresholds[kTrophyCount];

// The trophy's model name (in the cabinet and in the new-trophy window); "" for a bad index.
const char* TrophyModelName(int trophy);

// Adds to a trophy's counter; the counter keeps growing after the trophy is earned, and stays at the
// largest value rather than wrapping. Nothing for a bad index.
void AddTrophyProgress(int trophy, int amount = 1);
// Sets a counter that is recounted rather than raised (the map minigames won with gold).
void SetTrophyProgress(int trophy, int value);

// The first trophy, in index order, that is not earned and whose counter has reached its threshold;
// -1 when none is due.
int DueTrophy(const SPlayerInfo& player);

// The new-trophy window as the checks reach it.
class ITrophyService {
public:
  virtual ~ITrophyService() = default;
  // Asks for the window to open over the current screen, announcing the trophy.
  virtual void AnnounceTrophy(int trophy) = 0;
};
ITrophyService* TrophyService();
void SetTrophyService(ITrophyService* service);

// The grant check of the level and the map: announces the first due trophy. True when it did; false when
// none is due or there is no window.
bool CheckTrophies();
// A trophy that a screen grants by its own rule: announced when not yet earned. True when it was.
bool GrantTrophy(int trophy);
// The map's check: the all-levels trophy once level 48 is won, else the grant check.
bool CheckMapTrophies();
// The heroine's house's check: the all-talents trophy once every talent is owned.
bool CheckTalentTrophy();
