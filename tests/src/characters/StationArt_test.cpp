// Every station kind made from the shipped art with the names the salon set-up gives it: each look,
// gauge, cover, litter, clock, check mark, speed model, worker mark, water and click mesh loads.
#include "characters/MiskaStation.h"
#include "characters/StationMoika.h"

#include "src/scene/LogRecorder.h"
#include "src/scene/SceneCoreKit.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct SKindArt {
  int kind;
  const char* code;  // the models' middle name
  int looks;
  bool cover, gauge, clock;
  const char* click[2];
};

const SKindArt kArt[] = {
    {CStation::kHaircut, "str", 3, true, true, true, {"t_stanky.kyrt", "t_stanok"}},
    {CStation::kMassage, "masag", 3, true, true, true, {"t_stanky.kyrt", "t_stanok"}},
    {CStation::kWash, "kupi", 3, true, true, true, {"t_stanky.kyrt", "t_stanok"}},
    {CStation::kVet, "doc", 2, false, false, true, {"t_stanky.kyrt", "t_doc"}},
    {CStation::kStyle, "stil", 3, true, true, true, {"t_stanky.kyrt", "t_stil"}},
};

void Fill(SInitInfoStationMoika& desc, const SKindArt& art) {
  const std::string code = art.code;
  desc.nKind = art.kind;
  desc.strFile = "stanky.kyrm";
  desc.strMusor = "musor1";
  for (int i = 0; i < art.looks; ++i) desc.strUpgrade[i] = ("s_" + code + std::to_string(i + 1)).c_str();
  if (art.cover) desc.strChehol = ("c_" + code + "1").c_str();
  if (art.gauge) {
    desc.strWear[0] = "gradient_kluch";
    desc.strWear[1] = "gradient_kluch2";
    desc.strRemontGlow[0] = "svet_kluch";
    desc.strRemontGlow[1] = "svet_kluch2";
  }
  if (art.clock) desc.strClock = (code + "_Miniclock_01").c_str();
  desc.strCheck = ("chek_" + code).c_str();
  desc.strSpeed[0] = ("p_" + code).c_str();
  desc.strSpeed[1] = ("sh_" + code).c_str();
  if (art.kind == CStation::kWash) desc.strWater = "voda";
}

class StationArt : public SceneCoreTest {};

}  // namespace

TEST_F(StationArt, EveryKindLoadsAllItsParts) {
  for (const SKindArt& art : kArt) {
    SCOPED_TRACE(art.code);
    LogRecorder log;
    SInitInfoStationMoika desc;
    Fill(desc, art);
    CStationMoika station;  // the wash's own parts come with the others
    ASSERT_TRUE(station.InitStation(&desc));
    const MString click[2] = {art.click[0], art.click[1]};
    ASSERT_TRUE(station.LoadClick(click));
    EXPECT_TRUE(log.entries.empty()) << log.entries.front().text;
    for (int i = 0; i < art.looks; ++i) EXPECT_NE(station.objUpgrade[i], nullptr) << i;
    EXPECT_EQ(station.objChehol != nullptr, art.cover);
    EXPECT_EQ(station.objRemontGlow[1] != nullptr, art.gauge);
    EXPECT_NE(station.objMusor, nullptr);
    EXPECT_NE(station.objCheck, nullptr);
    EXPECT_NE(station.objClock.pModel, nullptr);
    EXPECT_NE(station.objSpeed[1].pModel, nullptr);
    EXPECT_NE(station.objWorkerShadow[0].pModel, nullptr);
    EXPECT_EQ(station.objWater != nullptr, art.kind == CStation::kWash);
    ASSERT_NE(station.objClick, nullptr);
    const kyrmath::Vec3 at(0, 20, -7);
    station.SetPosition(&at);
    float depth = 0;
    EXPECT_TRUE(station.HitTest(kyrmath::Vec3(0, 0, -5), depth));
    EXPECT_FALSE(station.HitTest(kyrmath::Vec3(0, 0, 0), depth));
  }
}

TEST_F(StationArt, BowlLoadsItsLooksAndClickMesh) {
  LogRecorder log;
  SInitInfoStation desc;
  desc.nKind = CStation::kBowl;
  desc.strFile = "miska.KYRM";
  desc.strMusor = "musor_miska";
  desc.strUpgrade[0] = "miska1";
  desc.strUpgrade[1] = "miska2";
  desc.strCheck = "chek_miska";
  CMiskaStation bowl;
  ASSERT_TRUE(bowl.InitStation(&desc));
  const MString click[2] = {"t_miska.KYRT", "t_miska2"};
  ASSERT_TRUE(bowl.LoadClick(click));
  EXPECT_TRUE(log.entries.empty()) << log.entries.front().text;
  EXPECT_NE(bowl.objUpgrade[1], nullptr);
  EXPECT_EQ(bowl.objClock.pModel, nullptr);  // the bowl has no work clock
  EXPECT_EQ(bowl.objWorkerShadow[0].pModel, nullptr);
  for (const char* food : {"eda01", "eda02", "eda03"}) {
    CSimpleObject model;
    EXPECT_TRUE(model.LoadModel(gCore, "miska.KYRM", food, 0, 0, 1, 0, 1)) << food;
  }
}
