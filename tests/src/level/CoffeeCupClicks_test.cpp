// The ready cup is taken with the mouse wherever the coffee machine or its cup is drawn, in each of the
// three salons and with either machine.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayerInfo.h"
#include "base/UpgradeIds.h"
#include "game/TriangleObject3D.h"
#include "level/Level.h"
#include "scene/CoffeePot.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr float kScanStep = 0.05f;
constexpr float kScanReach = 4.0f;  // world units around the machine's node, past any of its parts

struct CupCase {
  int level;   // a level of the salon
  int better;  // the better machine bought
};

// The spots of a grid around centre where something is drawn, and how many of them a click misses.
struct SScan {
  int drawn = 0;
  int missed = 0;
  float topZ = -1e9f;  // the far edge of what is drawn, up the screen
};

SScan Scan(const kyrmath::Vec3& centre, const std::function<bool(const kyrmath::Vec3&)>& drawn,
           const std::function<bool(const kyrmath::Vec3&)>& hit) {
  SScan scan;
  for (float dz = -kScanReach; dz <= kScanReach; dz += kScanStep)
    for (float dx = -kScanReach; dx <= kScanReach; dx += kScanStep) {
      const kyrmath::Vec3 p(centre.x + dx, 0.0f, centre.z + dz);
      if (!drawn(p)) continue;
      ++scan.drawn;
      if (!hit(p)) ++scan.missed;
      if (std::abs(dx) < kScanStep) scan.topZ = std::max(scan.topZ, p.z);
    }
  return scan;
}

class CoffeeCupClicks : public ::testing::TestWithParam<CupCase> {
protected:
  void TearDown() override { Game.Stop(); }
  CGameFixture Game;
};

TEST_P(CoffeeCupClicks, TheCupIsTakenWhereverTheMachineOrTheCupIsDrawn) {
  const CupCase c = GetParam();
  ASSERT_TRUE(Game.StartAtMainMenu(1, "", 1234));
  CGameFixture::FinishLevels(c.level - 1);
  for (uint8_t* row : gCurrentPlayer.mUpgradeOwned) row[kUpgradeCoffee2] = static_cast<uint8_t>(c.better);
  ASSERT_TRUE(Game.StartLevelWithoutTips()) << Game.ErrorText();
  // The salon takes the mouse once the screen fade into it is over.
  ASSERT_TRUE(Game.RunUntil([] { return gLevel->TimeGame > 0.1f; }, 200));
  CCoffeePot* pot = gLevel->pCoffeePot;
  ASSERT_NE(pot, nullptr);
  ASSERT_EQ(pot->nLevel, c.better);
  pot->PutItem();  // the cup has brewed

  const auto takes = [pot](const kyrmath::Vec3& p) { return pot->HitTestPoint(p); };
  const struct {
    const char* model;
    kyrmath::Vec3 at;
  } parts[] = {{c.better ? "kofe2" : "kofe1", pot->vHome}, {"chashka", pot->mPos}};
  float top = pot->vHome.z;
  for (const auto& part : parts) {
    SCOPED_TRACE(part.model);
    kyrgame::CTriangleObject3D shape(gCore);  // the drawn model, read as its triangles
    ASSERT_GE(shape.LoadModel("kofe.KYRM", part.model, 1, 0), 0);
    shape.SetPosition(part.at);
    const SScan scan = Scan(
        pot->vHome,
        [&shape](const kyrmath::Vec3& p) {
          float depth = 0.0f;
          return shape.PickOrthoPointY(p, depth) == 1;
        },
        takes);
    ASSERT_GT(scan.drawn, 0);
    EXPECT_EQ(scan.missed, 0) << "of " << scan.drawn << " drawn spots";
    top = std::max(top, scan.topZ);
  }

  // A player clicks the machine's top, far from the cup, and has the cup in hand.
  Game.ClickWorld(pot->vHome.x, top - kScanStep);
  EXPECT_TRUE(pot->bTaken);
}

INSTANTIATE_TEST_SUITE_P(ThreeSalonsTwoMachines, CoffeeCupClicks,
                         ::testing::Values(CupCase{5, 0}, CupCase{5, 1}, CupCase{17, 0}, CupCase{17, 1},
                                           CupCase{33, 0}, CupCase{33, 1}),
                         [](const ::testing::TestParamInfo<CupCase>& param) {
                           return "Level" + std::to_string(param.param.level) +
                                  (param.param.better ? "Better" : "First");
                         });

}  // namespace
