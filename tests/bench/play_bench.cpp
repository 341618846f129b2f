// Level play, headless (run with SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KYR_RENDER=null from the
// build folder): one frame of the game loop (the level's update and its drawing on the null device) in a
// full salon: the last salon with every upgrade, every station busy, six customers waiting and the
// effects running; its median and 99th percentile are reported as counters. And the time the scripted
// player takes to play level 1 from its start window to the results at full speed.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayGlobals.h"
#include "base/PlayerInfo.h"
#include "characters/GroupBuyer.h"
#include "characters/ManPlace.h"
#include "characters/Station.h"
#include "menus/ComicsScreen.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MainMenu.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;

void ClickButton(CGameFixture& game, const CFormModel* form, int button) {
  const kyrmath::Vec3 at = form->GetButtonModel(button)->GetPosition();
  game.ClickWorld(at.x, at.z);
}

// A new player from the main menu through the first comics to the first level's start window.
bool ReachFirstLevelStart(CGameFixture& game) {
  game.AddPlayer("Anna");
  game.WriteIni("[Game]\nPlayerName=Anna\n");
  if (!game.Start() || !game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400)) return false;
  ClickButton(game, gMainMenu, CMainMenu::BUTTON_PLAY);
  if (!game.RunUntil([] { return IsComicsState(gCurrentState); }, 200)) return false;
  for (int page = 0; page < 40 && IsComicsState(gCurrentState); ++page) {
    ClickButton(game, gComicsScreens[gCurrentState - kStateComicsFirst], CComicsScreen::BUTTON_NEXT);
    game.Frames(30);
  }
  return game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 200);
}

// A customer of the level's next arrival on place, seated (chair) or waiting (rug).
CGroupBuyer* Seat(CManPlace& place, bool chair) {
  CGroupBuyer* g = gLevel->CreateBuyerGroup();
  if (!g || !place.TakeSeat(g)) return nullptr;
  g->SetState(chair ? CGroupBuyer::kSit : CGroupBuyer::kQueue);
  gLevel->mRenderList.Add(g);
  gLevel->mRenderList.Add(&g->mAnimal);
  gLevel->vGroupsInSalon.push_back(g);
  ++gLevel->nGroupsInSalon;
  return g;
}

// Every station of the last salon works on a pet that never finishes; three customers wait on the rugs
// and three more on chairs, and nothing melts or leaves.
bool FillSalon(CGameFixture& game) {
  if (!ReachFirstLevelStart(game)) return false;
  for (int id = 0; id < 67; ++id) gCurrentPlayer.mUpgradeOwned[2][id] = 1;
  gCurrentPlayer.mCurLevel = 48;
  gCurrentPlayer.bShowTips = 0;
  gRequestedState = kStateLoadLevel;
  CScriptedPlayer player(game);
  if (!player.StartLevel()) return false;
  gMeltFrozen = 1;
  for (CStation* s : gLevel->vStations) {
    CManPlace* chair = gLevel->vChairs.empty() ? nullptr : gLevel->vChairs[0];
    CGroupBuyer* owner = chair ? Seat(*chair, true) : nullptr;
    if (!owner) owner = gLevel->CreateBuyerGroup();
    if (!owner || !s->PlaceAnimal(nullptr, owner)) return false;
    owner->mAnimal.LeaveOwner();
    s->StartWork();
    s->fWorkTime = 1.0e6f;
  }
  int waiting = 0;
  for (CManPlace* place : gLevel->vQueuePlaces)
    if (place && Seat(*place, false)) ++waiting;
  for (CManPlace* chair : gLevel->vChairs)
    while (waiting < 6 && chair->GetFreeCount() > 0 && Seat(*chair, true)) ++waiting;
  return waiting == 6;
}

void BM_FullSalonFrame(benchmark::State& state) {
  CGameFixture game;
  if (!FillSalon(game)) {
    state.SkipWithError("the full salon could not be set up");
    return;
  }
  std::vector<double> frames;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    game.Frame();
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  state.counters["stations"] = static_cast<double>(gLevel->vStations.size());
  game.Stop();
}
BENCHMARK(BM_FullSalonFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

void BM_PlayLevelOneToResults(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<CGameFixture>();
    const bool ready = ReachFirstLevelStart(*game);
    CScriptedPlayer player(*game);
    state.ResumeTiming();
    if (!ready || !player.PlayFromLevelStart(900.0f))
      state.SkipWithError("level 1 was not played to its results");
    state.PauseTiming();
    state.counters["game_seconds"] = gLevel ? gLevel->TimeGame : 0.0;
    state.counters["clicks"] = player.nClicks;
    game->Stop();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlayLevelOneToResults)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
