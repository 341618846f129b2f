// Plays one career at a person's pace, for measuring the medal times: a new player from the main menu
// through levels 1 to the last one asked for, every tip shown, shopping in the workshop between levels
// (the next level's required upgrade first, then the cheapest one the money pays for) and, once the
// map shows the heroine's house, buying there the cheapest talent the hearts pay for. One line per
// level on the standard output: level, money goal, hearts goal, hearts earned, game seconds, 1 when both
// goals were met. What stopped a career short is told on the standard error.
//   quorvale_pace_times <seed> <last level>
// measure.sh runs five careers and writes the table of their medians.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayerInfo.h"
#include "core/FileSystem.h"
#include "level/Level.h"
#include "menus/BuyShop.h"
#include "menus/MainMenu.h"
#include "menus/MapMenu.h"
#include "menus/NeedToBuyWindow.h"
#include "menus/WorkshopItem.h"
#include "menus/WorkshopMenu.h"
#include "scene/TalentTable.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"
#include "support/PetGameSolver.h"
#include "support/QuizSolver.h"
#include "support/ScriptedPlayer.h"
#include "support/UserFolder.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr float kLevelSecondsAtMost = 1800.0f;
constexpr float kMapGameSecondsAtMost = 600.0f;
constexpr int kMapGameScreensAtMost = 4;  // a comic, the game, a comic, the map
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

bool Failed(const char* what, const CGameFixture& game, const CScriptedPlayer& player) {
  std::fprintf(stderr, "%s: %s%s\n", what, player.Describe().c_str(), game.ErrorText().c_str());
  return false;
}

bool Shop(CGameFixture& game, CScriptedPlayer& player) {
  gRequestedState = kStateWorkshop;
  if (!game.RunUntil([] { return gCurrentState == kStateWorkshop; }, kFramesToChangeScreen))
    return Failed("the workshop did not open", game, player);
  const int need = gUpgradeInfo.GetUpgradeNeed(gCurrentPlayer.mCurLevel);
  if (need >= 0 && !WorkshopOwned(need) && !player.BuyInWorkshop(need))
    return Failed("the required upgrade was not bought", game, player);
  if (const int cheapest = CheapestAffordable(); cheapest >= 0 && !player.BuyInWorkshop(cheapest))
    return Failed("the cheapest upgrade was not bought", game, player);
  gRequestedState = kStateMap;
  if (!game.RunUntil([] { return gCurrentState == kStateMap; }, kFramesToChangeScreen))
    return Failed("the map did not open", game, player);
  return true;
}

int CheapestTalent() {
  int cheapest = -1;
  for (int t = 0; t < kTalentCount; ++t) {
    if (TalentState(gCurrentPlayer, gUpgradeInfo, t) != TALENT_AVAILABLE || TalentPrice(t) > gCurrentPlayer.mHearts)
      continue;
    if (cheapest < 0 || TalentPrice(t) < TalentPrice(cheapest)) cheapest = t;
  }
  return cheapest;
}

// Once the map shows the house, the hearts held buy the cheapest talent they pay for (the first one
// the map's tip asks for before the next level can be played).
bool VisitHouse(CGameFixture& game, CScriptedPlayer& player) {
  const CButtonModel* house = gMapMenu->mPanel->GetButtonModel(CNeedToBuyWindow::BUTTON_HOUSE);
  const int talent = CheapestTalent();
  if (!house || !house->bVisible || talent < 0) return true;
  gRequestedState = kStateVaruvHouse;
  if (!game.RunUntil([] { return gCurrentState == kStateVaruvHouse; }, kFramesToChangeScreen))
    return Failed("the house did not open", game, player);
  if (!player.BuyTalentInHouse(talent)) return Failed("the cheapest talent was not bought", game, player);
  gRequestedState = kStateMap;
  if (!game.RunUntil([] { return gCurrentState == kStateMap; }, kFramesToChangeScreen))
    return Failed("the map did not open", game, player);
  return true;
}

bool IsPetGameState(int state) { return state >= kStateMinigameCat && state <= kStateMinigameDog; }
bool IsQuizState(int state) { return state >= kStateQuizFood && state <= kStateQuizItem; }

// A map game that a level has just opened starts by itself on the way back to the map, with its comics
// before or after it; it is played through to the map. (A game's results lead on to the map or to the
// comic that closes it.)
bool PlayOpenedMapGame(CGameFixture& game, CScriptedPlayer& player) {
  const auto settled = [] {
    return IsComicsState(gCurrentState) || IsPetGameState(gCurrentState) || IsQuizState(gCurrentState) ||
           gCurrentState == kStateMap;
  };
  for (int screen = 0; screen < kMapGameScreensAtMost; ++screen) {
    if (!game.RunUntil(settled, kFramesToChangeScreen)) return false;
    if (gCurrentState == kStateMap) return true;
    if (IsComicsState(gCurrentState) && !player.ReadComic()) return false;
    if (IsPetGameState(gCurrentState)) {
      CPetGameSolver pet(game);
      if (!pet.PlayToResults(kMapGameSecondsAtMost)) return false;
      pet.LeaveResults();
    }
    if (IsQuizState(gCurrentState)) {
      CQuizSolver quiz(game);
      if (!quiz.PlayToResults(kMapGameSecondsAtMost)) return false;
      quiz.LeaveResults(kStateMap);
    }
  }
  return false;
}

// A salon opened by the last level is announced over the map; its window drops in before Ok takes a click.
bool ReadSalonOffer(CGameFixture& game) {
  constexpr int kDropInFrames = 40;
  game.Frames(kDropInFrames);
  if (gCurrentState != kStateBuyShop2 && gCurrentState != kStateBuyShop3) return true;
  const CBuyShop* offer = gCurrentState == kStateBuyShop2 ? gBuyShop2 : gBuyShop3;
  const kyrmath::Vec3 ok = offer->GetButtonModel(CBuyShop::BUTTON_OK)->GetPosition();
  game.ClickWorld(ok.x, ok.z);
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
    if (level > 1 && (!ReadSalonOffer(game) || !Shop(game, player) || !VisitHouse(game, player))) return 1;
    if (level > 1 && !player.StartFromMap(level)) {
          Failed("the level did not start from the map", game, player);
      return 1;
    }
    const bool ended = player.PlayFromLevelStart(kLevelSecondsAtMost);
    const SLevelGoal& hearts = gLevel->mGoal[1];
    std::printf("%d\t%d\t%d\t%d\t%.0f\t%d\n", level, gLevel->mGoal[0].nTarget, hearts.nTarget, hearts.nValue,
                gLevel->TimeGame, ended && gLevel->GoalsReached() ? 1 : 0);
    std::fflush(stdout);
    if (!ended || (!player.LeaveResults() && !PlayOpenedMapGame(game, player)) || !player.ReadNewTrophies()) {
      Failed("the level was not finished", game, player);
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
