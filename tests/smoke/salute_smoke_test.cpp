// Visual smoke test of the end-game salute on the GL device under Xvfb: the heroine in her beam of
// light with rockets rising, trailing sparks and bursting, frozen mid-show over a dark sky. Saved as
// salute.png in the build folder for a person to look at.
#include "scene/EndGameSalut.h"

#include "scene/ParticleManager.h"
#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/FileSystem.h"
#include "core/Rand.h"
#include "render/RenderSystem.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"
#include "support/TestScreen.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kFrame = 1.0f / 32.0f;

class SaluteSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Screen.Open(kWidth, kHeight));
    ASSERT_TRUE(test_screen::AddInterfaceArt(Screen.Render(), {}));
    smoke::AimOrthoCamera(Screen.Render(), 40.0f, 30.0f);
    kyrcore::SRand(21);
    ASSERT_TRUE(Screen.StartParticles());
    ASSERT_TRUE(Salute.Load());
  }
  void TearDown() override {
    Salute.Release();
    Screen.Close();
  }

  smoke::CSmokeScreen Screen;
  CEndGameSalut Salute;
};

TEST_F(SaluteSmoke, TheHeroineUnderTheFireworks) {
  Salute.Start();
  for (int frame = 0; frame < 70; ++frame) {
    Salute.Update(kFrame);
    gParticleManager.UpdateAll(kFrame);
  }
  ASSERT_TRUE(Salute.bActive);
  const smoke::SFrame picture = Screen.Draw([this] { Salute.Render(); }, 0xFF141A30u);
  ASSERT_TRUE(picture.Save(kyrcore::GetStartDir() + "/salute.png"));

  // The heroine's pink at the foot of the beam, and sparks in the sky above her.
  EXPECT_GT(smoke::CountNear(picture, 452, 440, 572, 640, 0xE0, 0x60, 0x8A, 40), 1000);
  const int sparks = smoke::CountIn(picture, 0, 0, kWidth, 420, [](const uint8_t* p) {
    return std::max({p[0], p[1], p[2]}) > 150;
  });
  EXPECT_GT(sparks, 200);
}

}  // namespace
