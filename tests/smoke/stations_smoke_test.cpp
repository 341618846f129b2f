// Visual smoke test of the salon's stations and props: every station kind in its upgrade looks, each
// with its litter, wear gauge and work clock beside it (the wash with its water, one under its cover),
// the bowls with their food, the rugs clean and dirty, the coffee machines brewing and with a cup
// ready, and the leaflet stand from full to empty, drawn by the GL device under Xvfb and saved as
// stations.png in the build folder for a person to look at.
#include "characters/StationMoika.h"
#include "core/Core.h"
#include "core/FileSystem.h"
#include "base/GameGlobals.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/CoffeePot.h"
#include "scene/InitInfo.h"
#include "scene/Kovrik.h"
#include "scene/Reklama.h"
#include "scene/SimpleObject.h"
#include "support/SmokeKit.h"
#include "support/TestScreen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr uint32_t kBackground = 0xFFD9CBB5u;  // the salon's warm floor
constexpr float kDepth = 30.0f;

using kyrmath::Vec3;
using smoke::SFrame;

int PixelX(float x) { return static_cast<int>((x + 20.0f) * 25.6f); }
int PixelY(float z) { return static_cast<int>((15.0f - z) * 25.6f); }

struct SKind {
  const char* code;
  int looks;
};
// Rows from the top: haircut, massage, wash, vet, style.
const SKind kKinds[] = {{"str", 3}, {"masag", 3}, {"kupi", 3}, {"doc", 2}, {"stil", 3}};

class StationsSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    Core = std::make_unique<kyrcore::CCore>();
    int fullScreen = 0;
    ASSERT_TRUE(test_screen::OpenWindow(*Core, "Quorvale stations", kWidth, kHeight, fullScreen));
    ASSERT_TRUE(test_screen::StartRender(*Core, Params, 0, test_screen::EDevice::Gl));
    kyrcore::CRenderSystem& render = *Core->GetRender();
    for (const char* folder : {"Data\\Models", "Data\\Models\\Game"}) render.AddModelPath(folder);
    for (const char* folder : {"Data\\Textures\\Game", "Data\\Textures\\Particle"})
      render.AddTexturePath(folder);
    gCore = Core.get();
    gRenderSys = &render;
    smoke::AimInterfaceCamera(render);
  }

  void TearDown() override {
    Models.clear();
    Stations.clear();
    gCore = nullptr;
    gRenderSys = nullptr;
    Core.reset();
  }

  // A model of a file at (x, z), drawn later in the order added.
  CSimpleObject& Add(const char* file, const std::string& name, float x, float z, float lift = 0.0f) {
    Models.push_back(std::make_unique<CSimpleObject>());
    CSimpleObject& model = *Models.back();
    EXPECT_TRUE(model.LoadModel(gCore, file, name.c_str(), 1, 0, 1, 0, 1)) << name;
    model.SetPosition(x, kDepth + lift, z);
    return model;
  }

  void AddStations() {
    for (size_t row = 0; row < sizeof kKinds / sizeof kKinds[0]; ++row) {
      const SKind& kind = kKinds[row];
      const float z = 10.0f - 6.0f * static_cast<float>(row);
      const std::string code = kind.code;
      for (int look = 0; look < kind.looks; ++look)
        Add("stanky.kyrm", "s_" + code + std::to_string(look + 1), -17.0f + 6.0f * static_cast<float>(look),
            z);
      // The first look as a station draws it: at work with its clock and worn gauge, litter left on
      // it; beside it the same station broken and under its cover.
      const float x = -17.0f + 6.0f * 3.0f;
      AddStation(code, x, z, false);
      if (code != "doc") AddStation(code, x + 5.0f, z, true);
    }
    Add("miska.KYRM", "miska1", 13.0f, 11.0f);
    Add("miska.KYRM", "eda01", 13.0f, 11.0f, 0.1f);
    Add("miska.KYRM", "miska2", 17.0f, 11.0f);
    Add("miska.KYRM", "eda03", 17.0f, 11.0f, 0.1f);
    Add("miska.KYRM", "musor_miska", 17.0f, 10.6f, 0.2f);
    Add("personal.KYRM", "L_ten_work_sv", 13.0f, 8.3f);
    Add("personal.KYRM", "R_ten_work_sv", 17.0f, 8.3f);
  }

  void AddStation(const std::string& code, float x, float z, bool broken) {
    SInitInfoStationMoika desc;
    desc.nKind = code == "kupi" ? CStation::kWash : CStation::kHaircut;
    desc.strFile = "stanky.kyrm";
    desc.strUpgrade[0] = ("s_" + code + "1").c_str();
    desc.strChehol = ("c_" + code + "1").c_str();
    desc.strMusor = "musor1";
    desc.strClock = "yes";
    desc.strCheck = ("chek_" + code).c_str();
    desc.strWear[0] = "gradient_kluch";
    desc.strRemontGlow[0] = "svet_kluch";
    desc.dClock[0] = -1.6f;
    desc.dClock[1] = 3.6f;
    if (desc.nKind == CStation::kWash) desc.strWater = "voda";
    Stations.push_back(std::make_unique<CStationMoika>());
    CStationMoika& station = *Stations.back();
    ASSERT_TRUE(station.InitStation(&desc));
    station.SetUpgrades(false, false, 10, 15, 50, 65);
    const Vec3 at(x, kDepth, z);
    station.SetPosition(&at);
    if (broken) {
      station.fUsed = station.fDurability;
      station.CheckBreak();
    } else {
      station.state = CStation::kWorking;
      station.fWorkTime = 15.0f;
      station.fElapsed = 6.0f;
      station.fUsed = 30.0f;
      station.bNeedClear = 1;
    }
    station.Update(0.0f, nullptr);
  }

  SFrame Draw(const std::vector<CRenderObject*>& props) {
    kyrcore::CRenderSystem& render = *Core->GetRender();
    EXPECT_EQ(render.Clear(kBackground), S_OK);
    EXPECT_EQ(render.Begin(), S_OK);
    render.SetTransform(kyrcore::TS_VIEW, gCamera.GetViewMatrix());
    render.SetTransform(kyrcore::TS_PROJECTION, gCamera.GetProjMatrix());
    render.SetTransformIdentity();
    for (auto& model : Models) model->Render();
    for (auto& station : Stations) station->Render();
    for (CRenderObject* prop : props) prop->Render();
    SFrame frame = smoke::ReadFrame(kWidth, kHeight);
    EXPECT_EQ(render.End(), S_OK);
    return frame;
  }

  std::unique_ptr<kyrcore::CCore> Core;
  kyrcore::SDevInitParams Params;
  std::vector<std::unique_ptr<CSimpleObject>> Models;
  std::vector<std::unique_ptr<CStationMoika>> Stations;
};

SInitInfoCoffeePot PotInfo() {
  SInitInfoCoffeePot info;
  info.fnameClick = "t_kofe.KYRT";
  info.fnameModel = info.fnameSelection = "kofe.KYRM";
  info.modelClick = "t_kofe";
  info.modelModel = "chashka";
  info.modelSelection = "chashka_S";
  info.modelLevel[0] = "kofe1";
  info.modelLevel[1] = "kofe2";
  return info;
}

void StandInfo(SInitInfoClick (&stacks)[3]) {
  for (int n = 0; n < 3; ++n) {
    const std::string k = std::to_string(n + 1);
    stacks[n].fnameClick = "t_kofe.KYRT";
    stacks[n].fnameModel = stacks[n].fnameSelection = "kofe.KYRM";
    stacks[n].modelClick = ("t_listov" + k).c_str();
    stacks[n].modelModel = ("listov" + k).c_str();
    stacks[n].modelSelection = ("listov" + k + "_S").c_str();
  }
}

}  // namespace

TEST_F(StationsSmoke, EveryStationInItsLooksAndTheProps) {
  AddStations();
  CKovrik clean, dirty, upgraded;
  for (CKovrik* rug : {&clean, &dirty, &upgraded}) ASSERT_TRUE(rug->Load());
  upgraded.SetSpeed(1);
  const Vec3 rugAt[3] = {{11.5f, kDepth, 5.0f}, {15.5f, kDepth, 5.0f}, {11.5f, kDepth, 2.5f}};
  CKovrik* rugs[3] = {&clean, &dirty, &upgraded};
  for (int i = 0; i < 3; ++i) rugs[i]->SetPosition(&rugAt[i]);
  dirty.nState = CKovrik::kDirty;
  dirty.Update(4.0f, nullptr);

  const SInitInfoCoffeePot potInfo = PotInfo();
  CCoffeePot brewing, ready;
  ASSERT_TRUE(brewing.Init(&potInfo));
  ASSERT_TRUE(ready.Init(&potInfo));
  const Vec3 brewAt(12.0f, kDepth, -4.0f), readyAt(16.0f, kDepth, -4.0f);
  brewing.SetPosition(&brewAt);
  ready.SetPosition(&readyAt);
  brewing.SetUpgradeLevel(0);
  ready.SetUpgradeLevel(1);
  brewing.Update(30.0f, nullptr);
  ready.Update(40.0f, nullptr);
  EXPECT_TRUE(ready.bReady);

  SInitInfoClick stackInfo[3];
  StandInfo(stackInfo);
  CReklama full, used, empty;
  CReklama* stands[3] = {&full, &used, &empty};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(stands[i]->Init(stackInfo));
    const Vec3 at(11.0f + 3.5f * static_cast<float>(i), kDepth, -10.0f);
    stands[i]->SetPosition(&at);
    stands[i]->nStacks = 3;
    stands[i]->Reset();
  }
  used.TakeLeaflet();
  used.UseLeaflet();
  for (int i = 0; i < 3; ++i) {
    empty.TakeLeaflet();
    empty.UseLeaflet();
  }
  empty.UpdateRegrow(20.0f);

  const SFrame frame = Draw({&clean, &dirty, &upgraded, &brewing, &ready, &full, &used, &empty});
  ASSERT_TRUE(frame.Save(kyrcore::GetStartDir() + "/stations.png"));

  // Something other than the floor in the cell of every station look and of every prop.
  auto drawn = [&](float x, float z, float halfW, float halfH) {
    return smoke::CountIn(frame, PixelX(x - halfW), PixelY(z + halfH), PixelX(x + halfW), PixelY(z - halfH),
                          [](const uint8_t* p) { return !smoke::IsNear(p, 0xD9, 0xCB, 0xB5, 12); });
  };
  for (size_t row = 0; row < sizeof kKinds / sizeof kKinds[0]; ++row)
    for (int look = 0; look < kKinds[row].looks; ++look)
      EXPECT_GT(
          drawn(-17.0f + 6.0f * static_cast<float>(look), 12.0f - 6.0f * static_cast<float>(row), 2.0f, 2.0f),
          1500)
          << kKinds[row].code << " look " << look + 1;
  for (const Vec3& at : rugAt) EXPECT_GT(drawn(at.x, at.z, 1.6f, 0.5f), 1000);
  EXPECT_GT(drawn(12.0f, -3.0f, 0.6f, 0.8f), 400);  // the brewing machine
  EXPECT_GT(drawn(16.0f, -3.0f, 0.6f, 0.8f), 400);
  EXPECT_GT(drawn(11.0f, -9.3f, 0.4f, 0.4f), 200);  // the full stand
}
