/*
 * Checks trophy counters against their thresholds and passes a trophy on to the installed service,
 * at most one per check. Counters are written through the bounds-checked setters, and the checks
 * end in Announce, which fails without a service. The earned flags are only read here, so until a
 * flag is set elsewhere the same trophy stays due and is announced again by the next check.
 */
#include "base/Trophies.h"

#include "base/BasePlayers.h"

#include <algorithm>

// Indexed by ETrophy, as is the model table below; a new trophy needs a value at the same place in
// both.
const int gTrophyThresholds[kTrophyCount] = {10, 50, 25, 25, 20, 15, 250, 1000, 1000, 19, 1500, 45000, 20, 7, 1000};

namespace {

const char* const kTrophyModels[kTrophyCount] = {
    "Trof_mcf",      "Trof_cena",        "Trof_kofe",        "Trof_pricheski", "Trof_stil",
    "Trof_fen",      "Trof_kucha_buers", "Trof_vse_urovni",  "Trof_vse_upgr",  "Trof_vse_tal",
    "Trof_zar_serd", "Trof_zar_monet",   "Trof_super_comba", "Trof_bonus_EX",  "Trof_vse_trof"};

ITrophyService* gTrophyService = nullptr;

bool IsTrophy(int trophy) { return trophy >= 0 && trophy < kTrophyCount; }

bool Announce(int trophy) {
  if (!gTrophyService) return false;
  gTrophyService->AnnounceTrophy(trophy);
  return true;
}

}  // namespace

const char* TrophyModelName(int trophy) { return IsTrophy(trophy) ? kTrophyModels[trophy] : ""; }

void AddTrophyProgress(int trophy, int amount) {
  if (!IsTrophy(trophy)) return;
  int32_t& counter = gCurrentPlayer.mTrophyCount[trophy];
  counter = AddSaturated(counter, amount, "mTrophyCount");
}

void SetTrophyProgress(int trophy, int value) {
  if (IsTrophy(trophy)) gCurrentPlayer.mTrophyCount[trophy] = value;
}

int DueTrophy(const SPlayerInfo& player) {
  for (int i = 0; i < kTrophyCount; ++i)
    if (!player.mTrophyGot[i] && player.mTrophyCount[i] >= gTrophyThresholds[i]) return i;
  return -1;
}

ITrophyService* TrophyService() { return gTrophyService; }

void SetTrophyService(ITrophyService* service) { gTrophyService = service; }

bool CheckTrophies() {
  // The lowest index wins: with trophies 2 and 5 both due, 5 waits until the flag of 2 is set.
  const int due = DueTrophy(gCurrentPlayer);
  return due >= 0 && Announce(due);
}

bool GrantTrophy(int trophy) { return IsTrophy(trophy) && !gCurrentPlayer.mTrophyGot[trophy] && Announce(trophy); }

bool CheckTalentTrophy() {
  const uint8_t* owned = gCurrentPlayer.mTalentOwned;
  const bool allOwned = std::all_of(owned, owned + SPlayerInfo::kTalentCount, [](uint8_t got) { return got != 0; });
  return allOwned && GrantTrophy(kTrophyAllTalents);
}

bool CheckMapTrophies() {
  const SPlayerInfo& player = gCurrentPlayer;
  const bool allLevelsWon =
      player.mMaxLevel >= SPlayerInfo::kLevelCount && player.mLevelResults[SPlayerInfo::kLevelCount - 1].bCompleted;
  // If the grant fails, because the trophy is already earned or no service is installed, the
  // counted trophies still get their turn.
  if (allLevelsWon && GrantTrophy(kTrophyAllLevels)) return true;
  return CheckTrophies();
}
