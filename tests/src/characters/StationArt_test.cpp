// Every station kind made from the shipped art with the names the salon set-up gives it: each look,
// gauge, cover, litter, clock, check mark, speed model, worker mark, water and click mesh loads; and the
// worker girls at work stand off the station's ends, clear of the heroine behind it.
#include "characters/MiskaStation.h"
#include "characters/StationMoika.h"

#include "game/StaticObject3D.h"
#include "render/MeshGeometry.h"
#include "src/scene/LogRecorder.h"
#include "src/scene/SceneCoreKit.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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

// How far across the floor a model of the shipped art reaches from its node; empty (left > right) when
// it does not load.
struct SSpan {
  float left = 1e9f, right = -1e9f;
};

SSpan SpanOf(const char* file, const char* model) {
  SSpan span;
  kyrgame::CStaticObject3D figure(gCore);
  if (figure.LoadModel(file, model, 0, 0, 0, 0) < 0 || !figure.GetMesh().GetGeometry()) return span;
  const auto& geometry = figure.GetMesh().GetGeometry();
  std::vector<kyrcore::SMeshVertex> vertices;
  for (std::size_t part = 0; part < geometry->Parts.size(); ++part) {
    if (!geometry->Expand || !geometry->Expand(part, vertices)) continue;
    for (const kyrcore::SMeshVertex& v : vertices) {
      span.left = std::min(span.left, v.Position[0]);
      span.right = std::max(span.right, v.Position[0]);
    }
  }
  return span;
}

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

// The heroine serves and helps at a haircut, massage or wash station half a unit left of its middle
// (the girls stand on the station's own point): the girl of the first slot works wholly left of the
// heroine's body, the second wholly right of it, every frame of their bodies and heads.
TEST_F(StationArt, TheWorkerGirlsWorkOffTheEndsClearOfTheHeroine) {
  constexpr float kHeroineX = -0.5f;
  SSpan body = SpanOf("maxa_verx_1.KYRM", "ST_01_body_1_01_a");
  ASSERT_LT(body.left, body.right);
  body.left += kHeroineX;
  body.right += kHeroineX;
  for (const char* side : {"L", "R"}) {
    for (int frame = 1; frame <= 4; ++frame) {
      char name[40];
      std::snprintf(name, sizeof name, "%s_worker_work_%02d", side, frame);
      std::vector<SSpan> parts = {SpanOf("personal.KYRM", name)};
      for (const char* girl : {"worker05", "worker04", "worker03"}) {
        std::snprintf(name, sizeof name, "%s_%s_head_%02d", side, girl, frame);
        parts.push_back(SpanOf("personal.KYRM", name));
      }
      for (const SSpan& part : parts) {
        SCOPED_TRACE(std::string(side) + " frame " + std::to_string(frame));
        ASSERT_LT(part.left, part.right);
        if (side[0] == 'L') {
          EXPECT_LT(part.right, body.left);
        } else {
          EXPECT_GT(part.left, body.right);
        }
      }
    }
  }
}
