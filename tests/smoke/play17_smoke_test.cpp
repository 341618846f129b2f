// Visual smoke test of the first day in the second salon under Xvfb: the scripted player plays level 17
// for two minutes with the mouse, then a picture is taken while the heroine walks and a customer has
// left a rug dirty (build/play17-effects.png): her dust trails behind her, the rug sparkles, and nothing
// of a goal's overlay stays over the salon.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayerInfo.h"
#include "characters/Seller.h"
#include "characters/Station.h"
#include "render/RenderSystem.h"
#include "scene/Kovrik.h"
#include "scene/ParticleManager.h"
#include "scene/Shop.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/SmokeKit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace {

constexpr int kLevel = 17;
constexpr int kSecondSalon = 1;
constexpr float kPlaySeconds = 120.0f;  // of the level clock
constexpr double kWaitSeconds = 120.0;  // the longest wait after that for a walk past a dirty rug
constexpr int kDustSlot = PE_HEROINE_DUST - CSeller::kFirstEffect;

class Play17Smoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(1, "[Video]\nFullScreen=0\n", 1234));
    SPlayerInfo& player = gCurrentPlayer;
    player.mCurLevel = player.mMaxLevel = kLevel;
    std::fill(player.bHintShown, player.bHintShown + SPlayerInfo::kTutorialHintCount, 1);
    gRoomTier = kSecondSalon;
    gCurrentShop = gShops[kSecondSalon];
  }
  static smoke::SFrame Draw() {
    return smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [] { gLevel->Render(); });
  }
  // The pixels around the floor point (x, z), within radius world units, where two pictures differ.
  static int Differing(const smoke::SFrame& a, const smoke::SFrame& b, float x, float z, float radius) {
    const smoke::SPixel at = smoke::FloorPixel(a, x, z);
    const int r = static_cast<int>(radius * static_cast<float>(a.Width) / 40.0f);
    int count = 0;
    for (int py = std::max(at.Y - r, 0); py < std::min(at.Y + r + 1, a.Height); ++py)
      for (int px = std::max(at.X - r, 0); px < std::min(at.X + r + 1, a.Width); ++px) {
        const uint8_t *p = a.At(px, py), *q = b.At(px, py);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 12) ++count;
      }
    return count;
  }
  static const CKovrik* SparklingRug() {
    for (const CKovrik& rug : gLevel->objKovrik)
      if (rug.bVisible && rug.nState == CKovrik::kDirty && rug.pEffect->pSystem->GetLiveCount() > 0) return &rug;
    return nullptr;
  }
  // Her dust is looked for on open floor, where no station's steam or foam lies over it, once a few puffs
  // are out.
  static bool Trailing() {
    for (const CStation* s : gLevel->vStations)
      if (s->bVisible && std::hypot(gSeller->mPos.x - s->mPosSeller.x, gSeller->mPos.z - s->mPosSeller.y) < 4.0f)
        return false;
    return gSeller->nMode == CSeller::kModeWalk && gSeller->mParticles[kDustSlot].sys->GetLiveCount() >= 5;
  }

  CGameFixture Game;
  CScriptedPlayer Player{Game};
};

TEST_F(Play17Smoke, AfterTwoMinutesHerDustAndADirtyRugsSparklesAreDrawnAndNoGoalLightStays) {
  gRequestedState = kStateLoadLevel;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 400)) << gCurrentState;
  ASSERT_TRUE(Player.StartLevel());
  while (gLevel->TimeGame < kPlaySeconds) ASSERT_TRUE(Player.Step()) << Player.Describe();
  const double from = Game.Now();
  bool taken = false;
  Player.mOnFrame = [&taken] {
    if (taken || gCurrentState != kStateLevelPlay || !Trailing() || !SparklingRug()) return;
    taken = true;
    const smoke::SFrame picture = Draw();
    EXPECT_TRUE(picture.Save("play17-effects.png"));
    // The same moment without her dust, then without the rug's sparkles: each was on the picture.
    CParticleSystem* dust = std::exchange(gSeller->mParticles[kDustSlot].sys, nullptr);
    const smoke::SFrame withoutDust = Draw();
    gSeller->mParticles[kDustSlot].sys = dust;
    const kyrmath::Vec3 feet = gSeller->mPos;
    EXPECT_GT(Differing(picture, withoutDust, feet.x + 0.25f, feet.z + 0.5f, 2.5f), 20);
    const CKovrik& rug = *SparklingRug();
    rug.pEffect->bVisible = 0;
    const smoke::SFrame withoutSparkles = Draw();
    rug.pEffect->bVisible = 1;
    EXPECT_GT(Differing(picture, withoutSparkles, rug.vPos.x, rug.vPos.z, 3.0f), 20);
    // A goal's overlay that has played draws nothing more over the middle of the salon.
    CEffectEndGoal& goal = gLevel->effectEndGoal;
    if (goal.bVisible && goal.nPhase == 3) {
      goal.bVisible = 0;
      EXPECT_EQ(Differing(picture, Draw(), 0.0f, 0.0f, 6.0f), 0);
      goal.bVisible = 1;
    }
  };
  while (!taken) {
    ASSERT_LT(Game.Now(), from + kWaitSeconds) << "no walk past a dirty rug";
    ASSERT_TRUE(Player.Step()) << Player.Describe();
  }
}

}  // namespace
