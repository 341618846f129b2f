// Loading a level, headless: from CLevel::Load of the level file to the first drawn frame of play
// (the room's design textures, its outside restarted, one update of the salon and its drawing: the
// room, the stations, the staff and the heroine in depth order), for the
// first level in the corner salon and the last one in the canal salon with every upgrade the levels
// before it ask for. Run with SDL_VIDEODRIVER=dummy KYR_RENDER=null from the build folder.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "core/Core.h"
#include "render/RenderSystem.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"

#include <memory>

#include <benchmark/benchmark.h>
#include <tinyxml.h>

namespace {

struct SLevelScene {
  SLevelScene() {
    kyrcore::SDevInitParams params;
    params.FullScreen = 0;
    kyrcore::CRenderSystem& render = *core.GetRender();
    ok = render.Init(nullptr, params) >= 0 && render.LoadSetingsFromXml("BaseSetings.xml", 1) >= 0;
    for (const char* folder : {"Data\\Models", "Data\\Models\\Game", "Data\\Models\\Interface"})
      render.AddModelPath(folder);
    render.AddTexturePath("Data\\Textures\\Game");
    gCore = &core;
    shops[0] = std::make_unique<CShop1>();
    shops[1] = std::make_unique<CShop2>();
    shops[2] = std::make_unique<CShop3>();
    gCurrentPlayer = SPlayerInfo();
    for (int t = 0; t < 3; ++t) {
      ok = ok && shops[t]->Init();
      shops[t]->SetDesign(&gCurrentPlayer.mRoomStates[t]);
      gShops[t] = shops[t].get();
    }
    level = std::make_unique<CLevel>();
    ok = ok && level->Init();
  }
  ~SLevelScene() {
    level.reset();
    for (CShop*& shop : gShops) shop = nullptr;
    gCurrentShop = nullptr;
    gCore = nullptr;
  }

  kyrcore::CCore core;
  std::unique_ptr<CShop> shops[3];
  std::unique_ptr<CLevel> level;
  bool ok = true;
};

void BM_LoadLevel(benchmark::State& state) {
  static SLevelScene scene;
  if (!scene.ok) {
    state.SkipWithError("the level's objects did not load");
    return;
  }
  const int number = static_cast<int>(state.range(0));
  // The upgrades every level up to this one requires, bought in their salons.
  TiXmlDocument doc;
  CUpgradeInfo catalogue;
  doc.Parse("<Upgrade/>");
  catalogue.Load(doc.FirstChildElement());
  for (int n = 1; n <= number; ++n) {
    const int need = catalogue.GetUpgradeNeed(n);
    if (need >= 0) gCurrentPlayer.mUpgradeOwned[n <= 16 ? 0 : n <= 32 ? 1 : 2][need] = 1;
  }
  gCurrentPlayer.mCurLevel = gCurrentPlayer.mMaxLevel = number;
  MString path;
  path.Format("Data\\Levels\\%02d.xml", number);
  for (auto _ : state) {
    // The load prepares the room's design textures and its street itself.
    if (!scene.level->Load(path.c_str())) state.SkipWithError("the level file did not load");
    scene.level->OnEnterPlay();
    // The first frame of play: one update of the salon's stations, staff and heroine, then its drawing.
    scene.level->Update(0.0f);
    scene.level->Render();
  }
}
BENCHMARK(BM_LoadLevel)->Arg(1)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace
