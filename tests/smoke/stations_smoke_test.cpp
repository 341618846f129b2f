// Visual smoke test of the salon's stations and props: every station kind in its upgrade looks, each
// with its litter, wear gauge and work clock beside it (the wash with its water, one under its cover),
// the bowls with their food, the rugs clean and dirty, the coffee machines brewing and with a cup
// ready, and the leaflet stand from full to empty, drawn by the GL device under Xvfb and saved as
// stations.png in the build folder for a person to look at. A second picture, staffstations.png, shows
// the vet and style stations with their staff: the doctor at work and asleep under his coffee bubble,
// Lena at work and on the phone.
#include "characters/Doctor.h"
#include "characters/Lena.h"
#include "characters/StaffModels.h"
#include "characters/StationModels.h"
#include "characters/StationMoika.h"
#include "characters/StyleStation.h"
#include "characters/VetStation.h"
#include "core/FileSystem.h"
#include "base/GameGlobals.h"
#include "render/RenderSystem.h"
#include "scene/CoffeePot.h"
#include "scene/InitInfo.h"
#include "scene/Kovrik.h"
#include "scene/LevelGlobals.h"
#include "scene/Reklama.h"
#include "scene/SalonModels.h"
#include "scene/SimpleObject.h"
#include "scene/ThinkBubble.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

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
    // A level played to its end in an earlier picture leaves the bubbles hidden until the next level.
    gShowThinkBubbles = 1;
    ASSERT_TRUE(Screen.Open(kWidth, kHeight));
    kyrcore::CRenderSystem& render = Screen.Render();
    for (const char* folder : {"Data\\Models", "Data\\Models\\Game"}) render.AddModelPath(folder);
    for (const char* folder : {"Data\\Textures\\Game", "Data\\Textures\\Particle"}) render.AddTexturePath(folder);
    smoke::AimInterfaceCamera(render);
    ClearLevelGlobals();
    ASSERT_TRUE(LoadLevelGlobals());
    const SStaffInfo lena = LenaInfo(), doctor = DoctorInfo();
    ASSERT_TRUE(Lena.Init(&lena));
    ASSERT_TRUE(Doctor.Init(&doctor));
    Lena.SetActive(true);
    Doctor.SetActive(true);
  }

  void TearDown() override {
    Lena.Release();
    Doctor.Release();
    ReleaseLevelGlobals();
    Models.clear();
    Stations.clear();
    Screen.Close();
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
        Add("stanky.kyrm", "s_" + code + std::to_string(look + 1), -17.0f + 6.0f * static_cast<float>(look), z);
      // The first look as a station draws it: at work with its clock and its wear gauge, more worn
      // down each row (the wash repaired, with its gold gauge), litter left on it; beside it the same
      // station broken and under its cover.
      const float x = -17.0f + 6.0f * 3.0f;
      AddStation(code, x, z, false, 0.1f + 0.2f * static_cast<float>(row), code == "kupi");
      if (code != "doc") AddStation(code, x + 5.0f, z, true);  // the vet never breaks
    }
    Add("miska.KYRM", "miska1", 13.0f, 11.0f);
    Add("miska.KYRM", "eda01", 13.0f, 11.0f, 0.1f);
    Add("miska.KYRM", "miska2", 17.0f, 11.0f);
    Add("miska.KYRM", "eda03", 17.0f, 11.0f, 0.1f);
    Add("miska.KYRM", "musor_miska", 17.0f, 10.6f, 0.2f);
    // The marks where the two worker girls stand, off the ends of a station at (15, 8.3).
    Add("personal.KYRM", "L_ten_work_sv", 15.0f, 8.3f);
    Add("personal.KYRM", "R_ten_work_sv", 15.0f, 8.3f);
  }

  // The station of a kind as the set-up makes it, with its staff for the vet and the style station.
  std::unique_ptr<CStation> MakeStation(const std::string& code) {
    if (code == "doc") {
      auto vet = std::make_unique<CVetStation>();
      vet->pDoctor = &Doctor;
      return vet;
    }
    if (code == "stil") {
      auto style = std::make_unique<CStyleStation>();
      style->pLena = &Lena;
      return style;
    }
    if (code == "kupi") return std::make_unique<CStationMoika>();
    return std::make_unique<CStation>();
  }

  // `wear` is the share of its durability a working station has used; `repaired` gives it the repair
  // upgrade, which shows its second look and the second gauge.
  CStation& AddStation(const std::string& code, float x, float z, bool broken, float wear = 0.6f,
                       bool repaired = false) {
    static const std::pair<const char*, int> kKindOf[] = {{"str", CStation::kHaircut},
                                                          {"masag", CStation::kMassage},
                                                          {"kupi", CStation::kWash},
                                                          {"doc", CStation::kVet},
                                                          {"stil", CStation::kStyle}};
    int kind = CStation::kHaircut;
    for (const auto& [name, k] : kKindOf)
      if (code == name) kind = k;
    const bool vet = kind == CStation::kVet;
    SInitInfoStationMoika wash = WashStationInfo();
    SInitInfoStation plain = StationInfo(kind);
    SInitInfoStation& desc = kind == CStation::kWash ? wash : plain;
    // The clock sits above the station's left corner, clear of its neighbours in the picture.
    desc.dClock[0] = -1.6f;
    desc.dClock[1] = 3.6f;
    Stations.push_back(MakeStation(code));
    CStation& station = *Stations.back();
    EXPECT_TRUE(station.InitStation(&desc));
    station.SetUpgrades(repaired, false, 10, 15, 50, 65);
    station.Reset();
    const Vec3 at(x, kDepth, z);
    station.SetPosition(&at);
    if (broken) {
      station.fUsed = station.fDurability;
      station.CheckBreak();
    } else {
      station.state = CStation::kWorking;
      station.fWorkTime = 15.0f;
      station.fElapsed = 6.0f;
      station.fUsed = wear * station.fDurability;
      station.bNeedClear = !vet;  // the vet never leaves litter
      if (vet) Doctor.SetState(CDoctor::kWork);
    }
    station.Update(0.0f, nullptr);
    return station;
  }

  SFrame Draw(const std::vector<CRenderObject*>& props) {
    return Screen.Draw(
        [&] {
          Screen.Render().SetTransformIdentity();
          for (auto& model : Models) model->Render();
          for (auto& station : Stations) station->Render();
          for (CRenderObject* prop : props) prop->Render();
        },
        kBackground);
  }

  smoke::CSmokeScreen Screen;
  std::vector<std::unique_ptr<CSimpleObject>> Models;
  std::vector<std::unique_ptr<CStation>> Stations;
  CLena Lena;
  CDoctor Doctor;
};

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

  const SInitInfoCoffeePot potInfo = CoffeePotInfo();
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
  LeafletStandInfo(stackInfo);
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

// The vet and the style station as the player meets them, each with its staff on its node: the doctor
// at work and asleep under his coffee bubble, Lena at work and on the phone.
TEST_F(StationsSmoke, VetAndStyleStationsWithTheirStaff) {
  struct SScene {
    const char* code;
    int look;
    int staffState;
  } scenes[] = {{"doc", 0, CDoctor::kWork},
                {"doc", 1, CDoctor::kSleep},
                {"stil", 1, CLena::kWork},
                {"stil", 2, CLena::kTalk}};
  const float columns[4] = {-15.0f, -5.0f, 5.0f, 15.0f};
  const SFrame frame = Screen.Draw(
      [&] {
        Screen.Render().SetTransformIdentity();
        for (int i = 0; i < 4; ++i) {
          const SScene& scene = scenes[i];
          const bool vet = std::string(scene.code) == "doc";
          CStation& station = AddStation(scene.code, columns[i], -9.0f, false);
          station.bNeedClear = 0;
          station.SetUpgrades(scene.look > 0, scene.look > 1, 10, 15, 50, 65);
          CStaffMember& staff = vet ? static_cast<CStaffMember&>(Doctor) : Lena;
          const Vec3 at(columns[i], kDepth - 0.05f, -9.0f);
          staff.SetPosition(&at);
          if (vet && scene.staffState == CDoctor::kSleep) {
            // Worn out: he sleeps long.
            Doctor.fEnergy = 0.06f * Doctor.fEnergyMax;
            Doctor.fEnergyRatio = 0.06f;
          }
          if (vet) Doctor.SetState(scene.staffState);
          else
            Lena.SetState(scene.staffState);
          // Long enough for him to doze off and for her to lift the phone to her ear.
          for (int f = 0; f < 40; ++f) staff.Update(0.05f);
          station.Update(0.0f, nullptr);
          // The staff stand just behind their station's node: the station is drawn over them.
          staff.RenderShadow();
          staff.Render();
          station.Render();
          station.RenderWishBubble();
        }
      },
      kBackground);
  ASSERT_TRUE(frame.Save(kyrcore::GetStartDir() + "/staffstations.png"));
  // The staff figure over every station, and the coffee bubble over the sleeping doctor.
  auto drawn = [&](float x, float z, float halfW, float halfH) {
    return smoke::CountIn(frame, PixelX(x - halfW), PixelY(z + halfH), PixelX(x + halfW), PixelY(z - halfH),
                          [](const uint8_t* p) { return !smoke::IsNear(p, 0xD9, 0xCB, 0xB5, 12); });
  };
  for (float x : columns) EXPECT_GT(drawn(x, -3.0f, 1.0f, 1.0f), 300) << x;
  EXPECT_EQ(Doctor.GetState(), CDoctor::kSleep);
  EXPECT_GT(drawn(-4.5f, -0.8f, 1.0f, 1.0f), drawn(-14.5f, -0.8f, 1.0f, 1.0f));
}
