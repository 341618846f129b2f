/*
 * Decides from the player's record which talents are owned, for sale or locked, and what they
 * cost. TalentState settles range, ownership and the gate talent in that order, then hands the
 * rest to the combo or the single rules. Nothing is stored here, so each answer follows the
 * player's current state.
 */
#include "scene/TalentTable.h"

#include "base/TalentIds.h"
#include "base/UpgradeIds.h"
#include "scene/UpgradeInfo.h"

// Three prices for each line in turn: talents 3, 4 and 5 cost 250, 450 and 750.
const int gTalentPriceCombo[kComboTalentCount] = {30, 450, 750, 250, 450, 750, 150, 450, 750};
const int gTalentPriceSingle[kSingleTalentCount] = {1000, 325, 200, 375, 200, 500, 650, 600, 850, 850};

// Indexed by talent number, so the order must match the price tables: the combo talents first,
// then the single ones from entry 9.
const char* const gTalentNames[kTalentCount] = {
    "RPG_Combo_Speedwalk_1",    "RPG_Combo_Speedwalk_2",    "RPG_Combo_Speedwalk_3", "RPG_Combo_Heart_1",
    "RPG_Combo_Heart_2",        "RPG_Combo_Heart_3",        "RPG_Combo_MinigameSkip_1",
    "RPG_Combo_MinigameSkip_2", "RPG_Combo_MinigameSkip_3", "RPG_Speed_Remont",      "RPG_Rascheska_Fen",
    "RPG_Strijka",              "RPG_Masaj",                "RPG_Moika",             "RPG_Vet",
    "RPG_Style",                "RPG_Miska",                "RPG_Man",               "RPG_Woman"};

namespace {

bool SingleConditionsMet(const SPlayerInfo& player, const CUpgradeInfo& upgrades, int talent) {
  const int level = player.mMaxLevel;
  auto up = [&player](int id) { return player.HasUpgradeAnyRoom(id); };
  switch (talent) {
    case kTalentSpeedRemont: return level >= kTalentThirdLevelFrom;
    case kTalentRascheskaFen: return up(kUpgradeFen) && up(kUpgradeComb);
    case kTalentStrijka: return up(kUpgradeStrijka1);
    case kTalentMasaj: return up(kUpgradeMasaj1);
    case kTalentMoika: return up(kUpgradeMoika1);
    case kTalentVet: return up(kUpgradeVet);
    // Owning the upgrade is not enough here; the catalogue must also show it at the player's
    // highest level.
    case kTalentStyle: return upgrades.IsShownAtLevel(kUpgradeStyle, level) && up(kUpgradeStyle);
    case kTalentMiska: return up(kUpgradeMiska1);
    case kTalentMan:
    case kTalentWoman: return level >= kTalentSecondLevelFrom;
    default: return false;
  }
}

bool ComboConditionsMet(const SPlayerInfo& player, int talent) {
  // The place within the line. Talent 5 gives 2, so it needs level 33 and talent 4; talent 3 gives
  // 0 and needs nothing beyond the gate that TalentState has already tested.
  const int tier = talent % 3;
  if (tier == 0) return true;
  const int from = tier == 1 ? kTalentSecondLevelFrom : kTalentThirdLevelFrom;
  // talent - 1 stays within the same line, because the first talent of each line has returned
  // above.
  return player.mMaxLevel >= from && player.mTalentOwned[talent - 1] != 0;
}

}  // namespace

int TalentPrice(int talent) {
  if (talent >= 0 && talent < kComboTalentCount) return gTalentPriceCombo[talent];
  // Talent 12 reads entry 12 - 9 = 3, which is 375.
  if (talent >= kComboTalentCount && talent < kTalentCount) return gTalentPriceSingle[talent - kComboTalentCount];
  return 0;
}

ETalentState TalentState(const SPlayerInfo& player, const CUpgradeInfo& upgrades, int talent) {
  // Must precede the lookups below, which use talent as an array index.
  if (talent < 0 || talent >= kTalentCount) return TALENT_LOCKED;
  if (player.mTalentOwned[talent]) return TALENT_OWNED;
  // The gate talent is exempt from its own test, otherwise it could never be bought.
  if (talent != kTalentComboSpeedwalk1 && !player.mTalentOwned[kTalentComboSpeedwalk1]) return TALENT_LOCKED;
  const bool met = talent < kComboTalentCount ? ComboConditionsMet(player, talent)
                                              : SingleConditionsMet(player, upgrades, talent);
  return met ? TALENT_AVAILABLE : TALENT_LOCKED;
}

bool AnyTalentAvailable(const SPlayerInfo& player, const CUpgradeInfo& upgrades) {
  for (int t = 0; t < kTalentCount; ++t)
    if (TalentState(player, upgrades, t) == TALENT_AVAILABLE) return true;
  return false;
}
