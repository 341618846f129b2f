// Visual smoke test of the in-level panel and the hint box, drawn by the GL device under Xvfb over a plain
// salon-coloured background: the panel mid-level with a money text, coins and hearts on their way
// (hud.png), and the same with a tutorial hint pointing at a spot of the salon (hint.png).
#include "interface/GameInterface.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/FileSystem.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "interface/HintManager.h"
#include "render/RenderSystem.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr uint32_t kBackground = 0xFF9CC4B4u;

struct MidLevel : ILevelService {
  void CheckGoal(int) override {}
  float GetTimeGame() const override { return 95.0f; }
  int GetGoalTarget(int g) const override { return g == 0 ? 300 : 20; }
  int GetGoalValue(int g) const override { return g == 0 ? 185 : 13; }
  int GetGoalKind(int g) const override { return g; }
  int GetLevelNumber() const override { return 6; }
  float GetTimeGold() const override { return 150.0f; }
  float GetTimeSilver() const override { return 210.0f; }
  int GetMoney() const override { return 185; }
};

class HudSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    Core = std::make_unique<kyrcore::CCore>();
    ASSERT_TRUE(smoke::OpenInterfaceScreen(*Core, Params, kWidth, kHeight, {"Font_Button", "Font_interface"}));
    gCore = Core.get();
    // The salon's 40 x 30 view, whatever an earlier picture left the camera at.
    gCamera.SetFovX(40.0f);
    gCamera.SetFovY(30.0f);
    smoke::AimInterfaceCamera(*Core->GetRender());
    SetLevelService(&level);
    hud = std::make_unique<CGameInterface>(Core.get());
    ASSERT_GE(hud->Load("Data\\Interface\\GameInterface.xml", nullptr), 0);
    hud->Show();
    hud->AddMoneyText("+25$", -4.0f, -2.0f, 2.5f, 0);
    hud->AddFlyingCoins(25, -4.0f, -2.0f, true, 1.4f);
    hud->AddGoalProgress(6.0f, -6.0f, 3, 1, -1);
    for (int i = 0; i < 20; ++i) hud->Update(0.025f, nullptr);
  }

  void TearDown() override {
    hud.reset();
    SetLevelService(nullptr);
    gCore = nullptr;
    Core.reset();
  }

  smoke::SFrame Draw(CHintManager* hints) {
    kyrcore::CRenderSystem& render = *Core->GetRender();
    return smoke::DrawCameraFrame(render, kBackground, [&] {
      smoke::LightForms(render);
      hud->Render();
      if (hints) hints->Render();
    });
  }

  std::unique_ptr<kyrcore::CCore> Core;
  kyrcore::SDevInitParams Params;
  MidLevel level;
  std::unique_ptr<CGameInterface> hud;
};

// The panel's light band runs across the top 75 pixels of the screen.
int PanelPixels(const smoke::SFrame& frame) {
  return smoke::CountNear(frame, 0, 0, kWidth, 70, 0xF6, 0xE2, 0xC4, 40);
}

TEST_F(HudSmoke, DrawsThePanelWithItsFeedbackInFlight) {
  const smoke::SFrame frame = Draw(nullptr);
  ASSERT_TRUE(frame.Save(kyrcore::GetStartDir() + "/hud.png"));
  EXPECT_GT(PanelPixels(frame), kWidth * 20);
  // Below the panel the salon shows through.
  EXPECT_GT(smoke::CountNear(frame, 0, 300, 200, 700, 0x9C, 0xC4, 0xB4, 12), 200 * 300);
}

TEST_F(HudSmoke, DrawsAHintPointingAtTheSalon) {
  SPlayerInfo saved = gCurrentPlayer;
  gCurrentPlayer = SPlayerInfo();
  CHintManager hints;
  ASSERT_TRUE(hints.Load("Data\\Interface\\MsBoxHint.xml"));
  constexpr int kShampoo = 8;
  hints.ShowHintAt(kShampoo, 4.0f, 0.0f, -2.0f);
  ASSERT_TRUE(hints.IsHint(kShampoo));
  for (int i = 0; i < 5; ++i) hints.Update(0.02f, nullptr);
  const smoke::SFrame frame = Draw(&hints);
  ASSERT_TRUE(frame.Save(kyrcore::GetStartDir() + "/hint.png"));
  // The box's cream frame hangs below the arrow point (4, -2), pixel (614, 435), with the orange arrow
  // between them.
  EXPECT_GT(smoke::CountNear(frame, 414, 465, 814, 768, 0xFF, 0xF6, 0xDC, 24), 5000);
  EXPECT_GT(smoke::CountNear(frame, 594, 430, 634, 470, 0xFF, 0x7A, 0x1A, 40), 50);
  gCurrentPlayer = saved;
}

}  // namespace
