// The level's goals, its clock against the gold and silver times, the medal and rewards at its end, the
// result stored in the player's profile, and the developer's record in "LevelRez.txt".
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/PlayerInfo.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "characters/BuyerType.h"
#include "core/Log.h"
#include "scene/UpgradeInfo.h"
#include "sound/Sound.h"

#include <cstdio>
#include <ctime>
#include <utility>

uint8_t gLevelRezOff = 1;

namespace {

constexpr float kWarningLead = 3.0f;  // the clock warns this many seconds before each time target
constexpr const char* kRezFile = "LevelRez.txt";

void PlayOnce(int index) {
  if (kyrsound::CSound* sound = gSounds[index]) {
    sound->Stop(0.0f);
    sound->Play(1, 0.0f);
  }
}

// "Sat Dec 26 17:45:55 2026": weekday, month, day in width 2, time, year.
void WriteDate(std::FILE* file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[32] = {};
  std::strftime(date, sizeof(date), "%a %b %e %H:%M:%S %Y", &local);
  std::fprintf(file, "\n-----\n%s\n\n", date);
}

}  // namespace

void CLevel::CheckGoal(int goal) {
  if (goal < 0 || goal > 1) return;
  SLevelGoal& g = mGoal[goal];
  const bool first = !mGoal[0].bReached && !mGoal[1].bReached;
  if (g.bReached) return;
  if (g.nKind == SLevelGoal::kMoney) {
    g.nValue = nLevelMoney;
  } else if (g.nKind == SLevelGoal::kHearts) {
    g.nValue = gHeartsEarned / 2;  // the customers pay in half hearts
  } else {
    return;
  }
  if (g.nValue < g.nTarget) return;
  g.bReached = 1;
  // Only the first goal gets its own effect; the second one ends the level instead.
  if (first) {
    effectEndGoal.Start(g.nKind);
    PlayOnce(kSoundGoalYes);
  }
}

int CLevel::UpdateClock(float dt, bool minigameHintShown) {
  const IHintService* hints = HintService();
  // Time spent reading a hint does not count against the medal times.
  if (minigameHintShown || (hints && hints->IsActive())) return 0;
  TimeGame += dt;
  int warnings = 0;
  for (auto [warned, limit] :
       {std::pair<uint8_t*, float>{&bGoldWarned, TimeGold}, {&bSilverWarned, TimeSilver}}) {
    if (*warned || TimeGame < limit - kWarningLead) continue;
    *warned = 1;
    PlayOnce(kSoundTimeEnd);
    ++warnings;
  }
  return warnings;
}

int CLevel::MedalFor(float time) const {
  if (time <= TimeGold) return 2;
  return time <= TimeSilver ? 1 : 0;
}

void CLevel::ComputeRewards() {
  nMedal = MedalFor(TimeGame);
  nRewardMoney = mGoal[0].nTarget;
  nRewardHearts = mGoal[1].nTarget;
  if (nMedal == 2) {
    nRewardMoney += BonusGold_Money;
    nRewardHearts += BonusGold_Heart;
  } else if (nMedal == 1) {
    nRewardMoney += BonusSilver_Money;
    nRewardHearts += BonusSilver_Heart;
  }
}

void CLevel::StoreResults() {
  ComputeRewards();
  WriteLevelRez();
  SLevelResult result;
  result.bCompleted = 1;
  result.mMedal = nMedal;
  gCurrentPlayer.SetLevelResult(nLevel, nRewardMoney, nRewardHearts, result);
  if (gPlayers) gPlayers->SavePlayerFile(gCurrentPlayer);
}

bool CLevel::WriteLevelRez() {
  if (gLevelRezOff) return false;
  std::FILE* file = std::fopen(kRezFile, "a+");
  if (!file) {
    kyrcore::Report("Source\\Level", __LINE__, "Can't create LevelRez.txt");
    return false;
  }
  WriteDate(file);
  std::fprintf(file, "Player\t%s\n", gCurrentPlayer.mName.c_str());
  std::fprintf(file, "Level\t%d\n", nLevel);
  std::fprintf(file, "TimeGame\t%d\nTimeGold\t%d\nTimeSilver\t%d\n", static_cast<int>(TimeGame),
               static_cast<int>(TimeGold), static_cast<int>(TimeSilver));
  std::fprintf(file, "Color\t%d\n", nMedal);
  for (int g = 0; g < 2; ++g)
    std::fprintf(file, "Goal%d Value\t%d\nGoal%d Goal\t%d\n", g + 1, mGoal[g].nValue, g + 1, mGoal[g].nTarget);
  std::fprintf(file, "Upgrades\n");
  // Owned means owned in the salon of this level, the row the level was set up from.
  const uint8_t* owned = gCurrentPlayer.UpgradesOwned(SPlayerInfo::RoomTierOf(nLevel));
  for (int id = 0; id < UPGRADE_COUNT; ++id) {
    const int isOwned = owned[id] ? 1 : 0;
    const int isActive = gCurrentPlayer.mUpgradeActive[id] ? 1 : 0;
    if (!isOwned && !isActive) continue;
    std::fprintf(file, "%s\t", gUpgradeTags[id]);
    std::fprintf(file, "%d (%d)\n", isOwned, isActive);
  }
  std::fclose(file);
  return true;
}

void CLevel::CompleteGoalsForDeveloper() {
  WriteLevelRez();
  for (SLevelGoal& goal : mGoal) {
    goal.nValue = goal.nTarget;
    goal.bReached = 1;
  }
  if (IHintService* hints = HintService()) hints->Close();
}

void CLevel::ResetResults() {
  nRewardMoney = nRewardHearts = nMedal = 0;
  gGroupsLeft = gGroupsLeftAngry = gGroupsLeftPaying = 0;
  bTypeIndexReported = 0;
}
