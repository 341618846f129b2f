// The id enums name the entries of the tables they index: each name is the key, tag or file of the
// entry at its number, so that a slip in one number of an enum shows here.
#include "base/BuyerTypeIds.h"
#include "base/HintIds.h"
#include "base/SoundIds.h"
#include "base/Sounds.h"
#include "base/TalentIds.h"
#include "base/UpgradeIds.h"
#include "characters/GroupType.h"
#include "interface/HintManager.h"
#include "interface/MinigameHintManager.h"
#include "scene/TalentTable.h"
#include "scene/UpgradeInfo.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(IdNames, EachIdNamesTheEntryAtItsNumber) {
  struct SCase {
    std::string entry;
    const char* expected;
  };
  const SCase cases[] = {
      {GetSoundName(kSoundVedushiyR).c_str(), "Vedushiy_R"},
      {GetSoundName(kSoundMoikaM2).c_str(), "S_Moika_M"},
      {GetSoundName(kSoundTimeEnd).c_str(), "Time_End"},
      {GetSoundName(kSoundFeierverk).c_str(), "Feierverk"},
      {GetSoundName(kSoundTypePet2 + kBuyerTypeSxW).c_str(), "SX_WZ_02"},
      {GetSoundName(kSoundTypeYes + kBuyerTypeBiW).c_str(), "BI_W_Yes"},
      {kTutorialHintKeys[kHintShampoo], "shampoo"},
      {kTutorialHintKeys[kHintBigAnimalStation], "biganimal_station"},
      {kTutorialHintKeys[kHintReklamaGirl], "reklama_girl"},
      {kLevelHintKeys[kLevelHintStartForsage], "start_forsage"},
      {kMinigameHintKeys[kMinigameHintCoffeeDone], "coffee_done"},
      {gUpgradeTags[kUpgradeTovar6], "upgrade_tovar_6"},
      {gUpgradeTags[kUpgradeReklama], "upgrade_reklama"},
      {gUpgradeTags[kUpgradeKovrik3Speed], "upgrade_kovrik_3_speed"},
      {gTalentNames[kTalentRascheskaFen], "RPG_Rascheska_Fen"},
      {gTalentNames[kTalentWoman], "RPG_Woman"},
      {GroupTypeCode(kBuyerTypeSxM), "SX_M"},
      {GroupTypeCode(kBuyerTypeBiW), "BI_W"},
  };
  for (const SCase& c : cases) EXPECT_EQ(c.entry, c.expected);
}

}  // namespace
