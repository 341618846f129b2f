// Visual smoke test of the particle effects on the GL device under Xvfb: a wash station's foam and
// steam, massage steam, hearts gained, lost and in a mood ring, combo stars, cut fur, ribbons, kibble,
// vet crosses, sleepy Zs, paw prints and a salute burst, run for a while and frozen mid-flight over a
// plain floor. Saved as particles.png in the build folder for a person to look at.
#include "scene/ParticleCatalogue.h"
#include "scene/ParticleManager.h"

#include "base/GameGlobals.h"
#include "core/FileSystem.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "render/RenderStates.h"
#include "support/SmokeKit.h"

#include <cmath>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr uint32_t kFloor = 0xFF4A5870;
constexpr float kFrame = 1.0f / 32.0f;

using kyrmath::Vec3;
using smoke::SFrame;

// Pixels of a world rectangle (x to the right, z up the screen) in the picture.
struct SArea {
  float left, bottom, right, top;
  int Left() const { return static_cast<int>((left + 20) / 40 * kWidth); }
  int Right() const { return static_cast<int>((right + 20) / 40 * kWidth); }
  int Top() const { return static_cast<int>((15 - top) / 30 * kHeight); }
  int Bottom() const { return static_cast<int>((15 - bottom) / 30 * kHeight); }
};

class ParticlesSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Screen.Open("Quorvale particles", kWidth, kHeight, Params));
    Window = Screen.Window;
    Render = Screen.Render.get();
    Render->AddTexturePath("Data\\Textures\\Particle");
    gRenderSys = Render;
    kyrcore::SRand(3);
    ASSERT_TRUE(gParticleManager.Init());
  }

  void TearDown() override {
    gParticleManager.ReleaseAll();
    gRenderSys = nullptr;
  }

  // Switches the effect on at the point; with its own spawn function it feeds itself from now on.
  static CParticleEffect& Place(int index, float x, float z) {
    CParticleEffect& effect = gParticleManager[index];
    effect.vEmitPos = Vec3(x, effect.vEmitPos.y, z);
    effect.bActive = 1;
    effect.bSpawn = effect.pSpawnFunc ? 1 : 0;
    return effect;
  }

  // What the owners feed by hand: a mood ring, a walk of paw prints, a burst of combo stars, the
  // salute's showers and the title screen's sparkles.
  static void FeedByHand(int frame) {
    static float ring = 0.0f;
    ring += 0.6f * kFrame * 4.0f;
    const Vec3 center(6.0f, 45.0f, 2.0f);
    EmitRing(gParticleManager.GetSystem(PE_RING_HEARTS_PLUS), &center, nullptr, &ring);
    if (frame % 4 == 0) {
      const float step = static_cast<float>(frame / 4);
      const Vec3 at(-17.0f + step * 0.9f, 6.6f, -12.0f + (step - 2.0f * std::floor(step / 2.0f)) * 0.8f);
      const Vec3 along(1, 0, 0.1f);
      EmitOriented(gParticleManager.GetSystem(PE_PAW_PRINTS), &at, &along);
    }
    if (frame == 48) Burst(PE_COMBO_STARS, Vec3(13.0f, 20.0f, 2.0f), 24, 3.0f);
    if (frame == 40) Burst(PE_SALUTE_BURST_FIRST + 1, Vec3(13.0f, 48.0f, -9.0f), 90, 9.0f);
    if (frame == 44) Burst(PE_SALUTE_BURST_FIRST + 4, Vec3(13.0f, 48.0f, -9.0f), 40, 4.0f);
    if (frame % 12 == 0) {
      const float k = static_cast<float>(frame / 12);
      gParticleManager.GetSystem(PE_MENU_SPARKLES)
          ->Emit(Vec3(-2.0f + 1.3f * k, 20.0f, -12.0f + 0.5f * std::sin(k)), Vec3(0, 0, 0), 0.0f, 1.0f);
    }
  }

  static void Burst(int index, const Vec3& at, int count, float speed) {
    CParticleSystem* system = gParticleManager.GetSystem(index);
    for (int i = 0; i < count; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
      const float s = speed * (0.6f + 0.4f * kyrmath::RandomFloat());
      system->Emit(at, Vec3(s * std::sin(a), 0.0f, s * std::cos(a)), 0.0f, 2.0f);
      system->GetNewest()->vAxis = Vec3(std::sin(a), 0.0f, std::cos(a));
    }
  }

  SFrame DrawFrame() {
    smoke::AimInterfaceCamera(*Render);
    Render->SetTransform(kyrcore::TS_VIEW, gCamera.GetViewMatrix());
    Render->SetTransform(kyrcore::TS_PROJECTION, gCamera.GetProjMatrix());
    EXPECT_EQ(Render->Clear(kFloor), S_OK);
    EXPECT_EQ(Render->Begin(), S_OK);
    for (CParticleEffect& effect : gParticleManager.mEffects) effect.Render();
    SFrame frame = smoke::ReadFrame(kWidth, kHeight);
    EXPECT_EQ(Render->End(), S_OK);
    return frame;
  }

  static int Drawn(const SFrame& frame, const SArea& a) {
    return smoke::CountIn(frame, a.Left(), a.Top(), a.Right(), a.Bottom(),
                          [](const uint8_t* p) { return !smoke::IsNear(p, 0x4A, 0x58, 0x70, 6); });
  }
  template <typename Holds>
  static int Count(const SFrame& frame, const SArea& a, Holds holds) {
    return smoke::CountIn(frame, a.Left(), a.Top(), a.Right(), a.Bottom(), holds);
  }

  smoke::CGlWindowRender Screen;
  SDL_Window* Window = nullptr;
  kyrcore::SDevInitParams Params;
  kyrcore::CRenderSystem* Render = nullptr;
};

TEST_F(ParticlesSmoke, EffectsFrozenMidFlight) {
  // Top row: a wash station (foam and steam), a massage station (steam and the hands' waves).
  Place(PE_WASH_FOAM_BIG_1, -13.0f, 6.0f);
  Place(PE_WASH_FOAM_SMALL_1, -13.0f, 6.0f);
  Place(PE_WASH_STEAM_1, -13.0f, 6.0f);
  Place(PE_MASSAGE_STEAM_1, -2.0f, 6.0f);
  Place(PE_MASSAGE_HANDS_1, -2.0f, 7.0f);
  // Middle row: hearts gained and lost, a mood ring (fed by hand), combo stars.
  Place(PE_HEARTS_GAINED, -13.0f, 0.0f);
  Place(PE_HEARTS_LOST, -2.0f, 2.0f);
  Place(PE_RING_HEARTS_PLUS, 6.0f, 2.0f);
  Place(PE_COMBO_STARS, 13.0f, 2.0f);
  // Bottom rows: fur, ribbons, kibble, vet crosses, Zs, paw prints, sparkles, a salute burst.
  Place(PE_HAIRCUT_FUR_1, 9.0f, 6.0f);
  Place(PE_STYLE_RIBBON_1, 15.0f, 7.0f);
  Place(PE_STYLE_RIBBON_2, 15.0f, 7.0f);
  Place(PE_FOOD_1, -15.0f, -8.0f);
  Place(PE_FOOD_2, -13.0f, -8.0f);
  Place(PE_VET_SPARKS_1, -7.0f, -9.0f);
  Place(PE_VET_SLEEP, 0.0f, -11.0f).Spawn();
  Place(PE_PAW_PRINTS, 0.0f, 0.0f);
  Place(PE_MENU_SPARKLES, 0.0f, 0.0f);
  Place(PE_SALUTE_BURST_FIRST + 1, 13.0f, -9.0f);
  Place(PE_SALUTE_BURST_FIRST + 4, 13.0f, -9.0f);
  for (int frame = 0; frame < 56; ++frame) {
    FeedByHand(frame);
    gParticleManager.UpdateAll(kFrame);
  }
  // Frozen: drawn as they are.
  for (CParticleEffect& effect : gParticleManager.mEffects) effect.bActive = 0;
  const SFrame frame = DrawFrame();
  ASSERT_TRUE(frame.Save(kyrcore::GetStartDir() + "/particles.png"));

  // White foam over the tub, and its steam above.
  EXPECT_GT(Count(frame, SArea{-16, 5, -10, 8},
                  [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }),
            300);
  EXPECT_GT(Drawn(frame, SArea{-17, 7, -9, 11}), 1500) << "steam";
  EXPECT_GT(Drawn(frame, SArea{-5, 6, 1, 11}), 1000) << "massage steam";
  // Red hearts gained, grey-blue hearts lost.
  auto red = [](const uint8_t* p) { return p[0] > 160 && p[0] > p[1] + 60 && p[0] > p[2] + 40; };
  EXPECT_GT(Count(frame, SArea{-15, -1, -11, 2}, red), 150);
  EXPECT_GT(Drawn(frame, SArea{-4, -3, 0, 3}), 300) << "hearts lost";
  EXPECT_GT(Count(frame, SArea{3, -1, 9, 5}, red), 150) << "the mood ring";
  // Golden combo stars.
  auto gold = [](const uint8_t* p) { return p[0] > 180 && p[1] > 150 && p[2] < 140; };
  EXPECT_GT(Count(frame, SArea{9, -2, 17, 6}, gold), 150);
  // Nothing spills into the empty corner.
  EXPECT_EQ(Drawn(frame, SArea{17.5f, 12, 20, 15}), 0);
}

// The vertices of a moving particle are refilled in place frame after frame: each picture shows the
// particle where it is now and nowhere else.
TEST_F(ParticlesSmoke, EachFrameDrawsTheParticlesWhereTheyAreNow) {
  CParticleEffect& stars = Place(PE_COMBO_STARS, 0.0f, 0.0f);
  stars.pSystem->Emit(Vec3(-10.0f, 20.0f, 0.0f), Vec3(80.0f, 0.0f, 0.0f), 0.1f, 0.0f);
  const SArea left{-11, -1, -9, 1}, right{9, -1, 11, 1};
  stars.Update(0.0f, nullptr);
  const SFrame before = DrawFrame();
  EXPECT_GT(Drawn(before, left), 10);
  EXPECT_EQ(Drawn(before, right), 0);
  stars.Update(0.25f, nullptr);
  ASSERT_EQ(stars.pSystem->GetLiveCount(), 1);
  const SFrame after = DrawFrame();
  EXPECT_EQ(Drawn(after, left), 0);
  EXPECT_GT(Drawn(after, right), 10);
}

}  // namespace
