// Level play, headless (run with SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KYR_RENDER=null from the
// build folder): one frame of the game loop (the level's update and its drawing on the null device) in a
// full salon: the last salon with every upgrade, every station busy, six customers waiting and the
// effects running; its median and 99th percentile, the CPU of the whole process per frame and its
// resident memory are reported as counters, and again for the GL device under Xvfb. The same salon, and
// level 1 serving a customer, on screen for ten seconds of the real paced loop under Xvfb. And the time
// the scripted player takes to play level 1 from its start window to the results at full speed.
#include "level/Level.h"

#include "app/GameApp.h"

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
#include "bench/ProcessUsage.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/SmokeKit.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kOnScreenSeconds = 10.0;

// A new player from the main menu through the first comics to the first level's start window.
bool ReachFirstLevelStart(CGameFixture& game) {
  game.AddPlayer("Anna");
  game.WriteIni("[Game]\nPlayerName=Anna\n[Video]\nFullScreen=0\n");
  if (!game.Start() || !game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400)) return false;
  return game.PlayIntoFirstLevelStart();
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

// A pet at the station whose work never finishes, its owner on the first chair when there is one.
bool KeepBusy(CStation& station) {
  CManPlace* chair = gLevel->vChairs.empty() ? nullptr : gLevel->vChairs[0];
  CGroupBuyer* owner = chair ? Seat(*chair, true) : nullptr;
  if (!owner) owner = gLevel->CreateBuyerGroup();
  if (!owner || !station.PlaceAnimal(nullptr, owner)) return false;
  owner->mAnimal.LeaveOwner();
  station.StartWork();
  station.fWorkTime = 1.0e6f;
  return true;
}

// The level played from its start window, its tips off and nobody's patience melting.
bool PlayLevel(CGameFixture& game, int level) {
  gCurrentPlayer.mCurLevel = level;
  gCurrentPlayer.bShowTips = 0;
  gRequestedState = kStateLoadLevel;
  CScriptedPlayer player(game);
  if (!player.StartLevel()) return false;
  gMeltFrozen = 1;
  return true;
}

// Level 1 in play with its first station serving a customer's pet.
bool ServeInFirstLevel(CGameFixture& game) {
  return ReachFirstLevelStart(game) && PlayLevel(game, 1) && !gLevel->vStations.empty() &&
         KeepBusy(*gLevel->vStations[0]);
}

// Every station of the last salon works on a pet that never finishes; three customers wait on the rugs
// and three more on chairs, and nothing melts or leaves.
bool FillSalon(CGameFixture& game) {
  if (!ReachFirstLevelStart(game)) return false;
  for (int id = 0; id < 67; ++id) gCurrentPlayer.mUpgradeOwned[2][id] = 1;
  if (!PlayLevel(game, 48)) return false;
  for (CStation* s : gLevel->vStations)
    if (!KeepBusy(*s)) return false;
  int waiting = 0;
  for (CManPlace* place : gLevel->vQueuePlaces)
    if (place && Seat(*place, false)) ++waiting;
  for (CManPlace* chair : gLevel->vChairs)
    while (waiting < 6 && chair->GetFreeCount() > 0 && Seat(*chair, true)) ++waiting;
  return waiting == 6;
}

void RunFullSalon(benchmark::State& state) {
  CGameFixture game;
  if (!FillSalon(game)) {
    state.SkipWithError("the full salon could not be set up");
    return;
  }
  std::vector<double> frames;
  const double cpuStart = ProcessCpuSeconds();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    game.Frame();
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frames.size());
  state.counters["rss_mb"] = ResidentMegabytes();
  state.counters["stations"] = static_cast<double>(gLevel->vStations.size());
  game.Stop();
}

void BM_FullSalonFrame(benchmark::State& state) { RunFullSalon(state); }
BENCHMARK(BM_FullSalonFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

// The same salon drawn by the GL device in a 1024 x 768 window (run under Xvfb).
void BM_FullSalonFrameGl(benchmark::State& state) {
  const smoke::CRealVideo video;
  RunFullSalon(state);
}
BENCHMARK(BM_FullSalonFrameGl)->Iterations(300)->Unit(benchmark::kMillisecond);

// Ten seconds of the real paced game loop on the real clock in a 1024 x 768 window under Xvfb: "cores"
// is the whole process's CPU time (the GL driver's threads included) over the wall time, "fps" the
// frames the device showed per second. The argument picks the scene: 0 the full salon, 1 level 1
// with a customer being served.
void BM_SalonOnScreen(benchmark::State& state) {
  const smoke::CRealVideo video;
  CGameFixture game;
  const bool ready = state.range(0) == 0 ? FillSalon(game) : ServeInFirstLevel(game);
  if (!ready || gRenderSys->IsNullDevice()) {
    state.SkipWithError("the salon could not be set up on the GL device (run under Xvfb)");
    return;
  }
  for (auto _ : state) {
    const SPacedRun run = RunPaced(*gApp, kOnScreenSeconds);
    if (run.ended) state.SkipWithError("the main loop ended");
    state.counters["cores"] = run.cores;
    state.counters["fps"] = static_cast<double>(run.shown) / run.wall;
    state.counters["rss_mb"] = ResidentMegabytes();
  }
  game.Stop();
}
BENCHMARK(BM_SalonOnScreen)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// Frames of the fixture until done holds (at most limit), the longest one's milliseconds kept.
bool TimedUntil(CGameFixture& game, const std::function<bool()>& done, int limit, double& longestMs) {
  for (int frame = 0; frame < limit && !done(); ++frame) {
    const Clock::time_point start = Clock::now();
    game.Frame();
    longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return done();
}

// The screen changes a new player meets on the GL device under Xvfb, from the main menu through the
// first comics to the first level's start window: the longest frame among them, the first frame of
// each new screen (which reads the pictures it needs) included.
void BM_FirstScreensLongestFrameGl(benchmark::State& state) {
  const smoke::CRealVideo video;
  for (auto _ : state) {
    CGameFixture game;
    game.AddPlayer("Anna");
    game.WriteIni("[Game]\nPlayerName=Anna\n[Video]\nFullScreen=0\n");
    double longest = 0.0;
    bool ok = game.Start() && TimedUntil(game, [] { return gMainMenu->bIntroDone != 0; }, 400, longest);
    if (ok) game.ClickButton(gMainMenu, CMainMenu::BUTTON_PLAY);
    ok = ok && TimedUntil(game, [] { return IsComicsState(gCurrentState); }, 200, longest);
    for (int page = 0; ok && page < 40 && IsComicsState(gCurrentState); ++page) {
      game.ClickButton(gComicsScreens[gCurrentState - kStateComicsFirst], CComicsScreen::BUTTON_NEXT);
      int frames = 0;
      TimedUntil(game, [&frames] { return ++frames > 30; }, 31, longest);
    }
    ok = ok && TimedUntil(game, [] { return gCurrentState == kStateLevelStart; }, 200, longest);
    if (!ok) state.SkipWithError("the first level's start window did not come");
    state.counters["longest_ms"] = longest;
    game.Stop();
  }
}
BENCHMARK(BM_FirstScreensLongestFrameGl)->Iterations(1)->Unit(benchmark::kSecond);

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
