// Plays one career at a person's pace, for measuring the medal times: a new player from the main menu
// through levels 1 to the last one asked for, every tip shown, shopping in the workshop between levels
// (the next level's required upgrade first, then the cheapest one the money pays for). One line per
// level on the standard output: level, money goal, hearts goal, game seconds, 1 when both goals were met.
//   quorvale_pace_times <seed> <last level>
// measure.sh runs five careers and writes the table of their medians.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayerInfo.h"
#include "core/FileSystem.h"
#include "level/Level.h"
#include "menus/MainMenu.h"
#include "menus/WorkshopItem.h"
#include "menus/WorkshopMenu.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/UserFolder.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr float kLevelSecondsAtMost = 1800.0f;
constexpr int kFramesToChangeScreen = 400;

// Upgrades of a pair item are offered one after the other.
int OfferedUpgrade(const CWorkshopItem* item) {
  if (item->bShow && !item->bBought) return item->nUpgrade;
  const auto* pair = dynamic_cast<const CWorkshopItemPair*>(item);
  return pair && pair->bShow2 && !pair->bBought2 ? pair->nUpgrade2 : -1;
}

int CheapestAffordable() {
  int cheapest = -1;
  for (const CWorkshopItem* item : gWorkshopMenu->Items()) {
    const int id = OfferedUpgrade(item);
    if (id < 0 || !gUpgradeInfo.CanBuy(id, WorkshopOwnedRow(), gCurrentPlayer.mMoney)) continue;
    if (cheapest < 0 || gUpgradeInfo.records[id].Price < gUpgradeInfo.records[cheapest].Price) cheapest = id;
  }
  return cheapest;
}

bool Shop(CGameFixture& game, CScriptedPlayer& player) {
  gRequestedState = kStateWorkshop;
  if (!game.RunUntil([] { return gCurrentState == kStateWorkshop; }, kFramesToChangeScreen)) return false;
  const int need = gUpgradeInfo.GetUpgradeNeed(gCurrentPlayer.mCurLevel);
  if (need >= 0 && !WorkshopOwned(need)) player.BuyInWorkshop(need);
  if (const int cheapest = CheapestAffordable(); cheapest >= 0) player.BuyInWorkshop(cheapest);
  gRequestedState = kStateMap;
  return game.RunUntil([] { return gCurrentState == kStateMap; }, kFramesToChangeScreen);
}

bool ReachFirstLevelStart(CGameFixture& game, CScriptedPlayer& player) {
  const kyrmath::Vec3 play = gMainMenu->GetButtonModel(CMainMenu::BUTTON_PLAY)->GetPosition();
  game.ClickWorld(play.x, play.z);
  if (!game.RunUntil([] { return IsComicsState(gCurrentState); }, kFramesToChangeScreen)) return false;
  return player.ReadComic() && game.RunUntil([] { return gCurrentState == kStateLevelStart; }, kFramesToChangeScreen);
}

int PlayCareer(unsigned int seed, int last) {
  CGameFixture game;
  CScriptedPlayer player(game);
  player.PlayAtPersonsPace(seed);
  if (!game.StartAtMainMenu(1, "", seed) || !ReachFirstLevelStart(game, player)) return 1;
  for (int level = 1; level <= last; ++level) {
    if (level > 1 && (!Shop(game, player) || !player.StartFromMap(level))) return 1;
    const bool ended = player.PlayFromLevelStart(kLevelSecondsAtMost);
    std::printf("%d\t%d\t%d\t%.0f\t%d\n", level, gLevel->mGoal[0].nTarget, gLevel->mGoal[1].nTarget, gLevel->TimeGame,
                ended && gLevel->GoalsReached() ? 1 : 0);
    std::fflush(stdout);
    if (!ended || !player.LeaveResults() || !player.ReadNewTrophies()) {
      std::fprintf(stderr, "level %d: %s%s", level, player.Describe().c_str(), game.ErrorText().c_str());
      return 1;
    }
  }
  game.Stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <seed> <last level>\n", argv[0]);
    return 2;
  }
  const unsigned int seed = static_cast<unsigned int>(std::strtoul(argv[1], nullptr, 10));
  const int last = std::atoi(argv[2]);
  // The career's profile lives in a folder of its own, as a test's does.
  return RunInTemporaryUserFolder("quorvale-pace", [seed, last] { return PlayCareer(seed, last); });
}
