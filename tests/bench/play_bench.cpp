// Level play, headless (run with SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KYR_RENDER=null from the
// build folder): one frame of the game loop (the level's update and its drawing on the null device) in a
// full salon: the last salon with every upgrade, every station busy, six customers waiting and the
// effects running; its median and 99th percentile, the CPU of the whole process per frame and its
// resident memory are reported as counters, and again for the GL device under Xvfb. And the time the scripted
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
#include "support/SmokeKit.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

void ClickButton(CGameFixture& game, const CFormModel* form, int button) {
  const kyrmath::Vec3 at = form->GetButtonModel(button)->GetPosition();
  game.ClickWorld(at.x, at.z);
}

// A new player from the main menu through the first comics to the first level's start window.
bool ReachFirstLevelStart(CGameFixture& game) {
  game.AddPlayer("Anna");
  game.WriteIni("[Game]\nPlayerName=Anna\n[Video]\nFullScreen=0\n");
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

// Seconds of CPU used so far by every thread of the process (the GL driver's included).
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The process's resident memory in MB, as /proc tells it; 0 where it cannot be read.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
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
