// Visual smoke test of the salon's small effects: think bubbles with their gauge, heart rows, the six
// procedure icons in their clouds, a paw-ok bubble, foam, steam and hearts frozen mid-flight, a combo popup whose
// stars are on their way, and the end-of-level gold medal, drawn by the GL device under Xvfb on a plain
// background and saved as effects.png in the build folder for a person to look at.
#include "core/FileSystem.h"
#include "core/Rand.h"
#include "base/GameGlobals.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/ComboPopup.h"
#include "scene/EffectEndLevel.h"
#include "scene/LevelGlobals.h"
#include "scene/PawOkBubble.h"
#include "scene/ParticleManager.h"
#include "scene/ThinkBubble.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"


#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr uint32_t kBackground = 0xFF4A5A6Au;

using kyrmath::Vec3;
using smoke::CountNear;
using smoke::SFrame;

// World (x, z) to a pixel of the 1024 x 768 frame: 25.6 pixels per unit, +Z up.
int PixelX(float x) { return static_cast<int>((x + 20.0f) * 25.6f); }
int PixelY(float z) { return static_cast<int>((15.0f - z) * 25.6f); }

class EffectsSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Screen.Open(kWidth, kHeight));
    kyrcore::CRenderSystem& render = Screen.Render();
    for (const char* folder : {"Data\\Models", "Data\\Models\\Game"}) render.AddModelPath(folder);
    for (const char* folder : {"Data\\Textures\\Game", "Data\\Textures\\Particle"}) render.AddTexturePath(folder);
    smoke::AimInterfaceCamera(render);
    ClearLevelGlobals();
    ASSERT_TRUE(LoadLevelGlobals());
    ASSERT_TRUE(gParticleManager.Init());
    gShowThinkBubbles = 1;
    // The sparks and confetti scatter by the random numbers: one seed gives one picture.
    kyrcore::SRand(5);
  }

  void TearDown() override {
    gParticleManager.ReleaseAll();
    ReleaseLevelGlobals();
    Screen.Close();
  }

  static void RunEffect(int index, const Vec3& at, int frames) {
    CParticleEffect& effect = gParticleManager[index];
    effect.vEmitPos = at;
    effect.bActive = 1;
    effect.bSpawn = 1;
    for (int i = 0; i < frames; ++i) effect.Update(0.02f, nullptr);
  }

  SFrame Draw(CEffectEndLevel& medal, CComboPopup& combo, CPawOkBubble& paw) {
    return Screen.Draw(
        [&] {
          Screen.Render().SetTransformIdentity();
          medal.Render();
          DrawBubbles();
          for (int index :
               {PE_WASH_FOAM_BIG_1, PE_WASH_FOAM_SMALL_1, PE_WASH_STEAM_1, PE_HEARTS_GAINED, PE_COMBO_STARS})
            gParticleManager[index].Render();
          combo.Render();
          paw.Render();
        },
        kBackground);
  }

  // A customer's haircut wish with its gauge well filled and its hearts, a paid bill already clicked,
  // a station's dryer wish and its litter, and the six procedures along the bottom.
  static void DrawBubbles() {
    CThinkBubble haircut, bill, dryer, litter;
    const int haircutWish[2] = {kThinkProcedure, 0}, billWish[2] = {kThinkPayment, 0},
              dryerWish[2] = {kThinkStationNeed, 0};
    haircut.SetPositionXYZ(-16.0f, 30.0f, 10.5f);
    haircut.Set(haircutWish, 10.0f, 0.0f);
    haircut.Update(6.0f, nullptr);
    haircut.RenderFirstCloud(false, 0.0f);
    const Vec3 hearts(-17.2f, 29.0f, 7.4f), mood(-17.2f, 29.0f, 6.6f);
    DrawHearts(&hearts, 7, 10, 6);
    DrawHeartsPair(&mood, 8, 5, 10, 6);
    bill.SetPositionXYZ(-9.0f, 30.0f, 10.5f);
    bill.Set(billWish, 0.0f, 0.0f);
    bill.Update(0.5f, nullptr);
    bill.Select(false);
    bill.RenderBuyerCloud(false, 0.0f);
    dryer.SetPositionXYZ(-16.0f, 30.0f, 2.5f);
    dryer.Set(dryerWish, 10.0f, 0.0f);
    dryer.Update(2.5f, nullptr);
    dryer.RenderAnimalCloud();
    litter.SetPositionXYZ(-9.0f, 30.0f, 2.5f);
    litter.RenderLitterNeed();
    const Vec3 clock(-6.0f, 30.0f, 0.2f);
    DrawWorkClock(&clock, 1.3f, 3.0f);
    for (int kind = 0; kind < kProcedureIconCount; ++kind) {
      CThinkBubble wish;
      const int procedure[2] = {kThinkProcedure, kind};
      wish.SetPositionXYZ(-16.5f + 6.6f * static_cast<float>(kind), 30.0f, -11.5f);
      wish.Set(procedure, 0.0f, 0.0f);
      wish.Update(0.5f, nullptr);
      wish.RenderBuyerCloud(false, 0.0f);
    }
  }

  smoke::CSmokeScreen Screen;
};

TEST_F(EffectsSmoke, BubblesHeartsParticlesComboAndTheMedal) {
  CEffectEndLevel medal;
  ASSERT_TRUE(medal.Init());
  // The overlay moves to the right half so that the bubbles stay clear of it.
  for (int i = 0; i < CEffectEndLevel::kPartCount; ++i) {
    Vec3& base = medal.vBase[i];
    base += Vec3(11.0f, 0.0f, 3.0f);
    medal.mParts[i].SetPosition(base.x, base.y, base.z);
  }
  medal.Start(CEffectEndLevel::kGoldMedal);
  for (int i = 0; i < 50; ++i) medal.Update(0.02f, nullptr);
  ASSERT_EQ(medal.nPhase, 1);

  RunEffect(PE_WASH_FOAM_BIG_1, Vec3(-16.0f, 20.0f, -4.5f), 40);
  RunEffect(PE_WASH_FOAM_SMALL_1, Vec3(-16.0f, 20.0f, -4.5f), 40);
  RunEffect(PE_WASH_STEAM_1, Vec3(-9.5f, 20.0f, -5.5f), 60);
  RunEffect(PE_HEARTS_GAINED, Vec3(-3.0f, 20.0f, -5.0f), 30);
  gParticleManager[PE_COMBO_STARS].bActive = 1;
  CComboPopup combo;
  const Vec3 payer(-3.0f, 20.0f, 4.0f);
  combo.Start(&payer, 1.4f, 4);
  for (int i = 0; i < 12; ++i) {
    combo.Update(0.02f, nullptr);
    gParticleManager[PE_COMBO_STARS].Update(0.02f, nullptr);
  }

  CPawOkBubble paw;
  ASSERT_TRUE(paw.Init());
  const Vec3 done(-2.5f, 30.0f, -0.5f);
  paw.Start(&done);
  for (int i = 0; i < 30; ++i) paw.Update(0.02f, nullptr);
  ASSERT_EQ(paw.nFrame, 6);

  const SFrame frame = Draw(medal, combo, paw);
  ASSERT_TRUE(frame.Save(kyrcore::GetStartDir() + "/effects.png"));

  // The white customer cloud and its orange gauge; the blue scissors of the haircut in it.
  const int cloudX = PixelX(-16.0f), cloudY = PixelY(10.5f);
  EXPECT_GT(CountNear(frame, cloudX - 40, cloudY - 30, cloudX + 40, cloudY + 30, 0xFB, 0xFB, 0xFF, 30), 300);
  EXPECT_GT(CountNear(frame, cloudX - 30, cloudY - 20, cloudX + 30, cloudY + 20, 0x3D, 0x7F, 0xE0, 60), 50);
  EXPECT_GT(
      CountNear(frame, cloudX - 32, PixelY(9.56f) - 6, cloudX + 32, PixelY(9.56f) + 6, 0xFF, 0x8A, 0x1E, 70), 40);
  // Red hearts in the row under it.
  EXPECT_GT(CountNear(frame, PixelX(-17.6f), PixelY(7.8f), PixelX(-15.0f), PixelY(7.0f), 0xE0, 0x20, 0x3C, 60),
            40);
  // The gold medal on the right.
  const int medalX = PixelX(14.0f), medalY = PixelY(2.6f);
  EXPECT_GT(CountNear(frame, medalX - 40, medalY - 40, medalX + 40, medalY + 40, 0xFF, 0xC2, 0x1E, 60), 500);
}

}  // namespace
