// Visual smoke test of the form framework: the test form drawn by the GL device in a real window
// under Xvfb, after its drop-in, with the mouse over its "Cancel" button. The frame is saved as
// form.png in the build folder for a person to look at.
#include "interface/FormModel.h"

#include "core/Core.h"
#include "core/FileSystem.h"
#include "base/GameGlobals.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "render/RenderSystem.h"
#include "src/interface/TestForm.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

using smoke::CountNear;
using smoke::SFrame;

class FormSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    Core = std::make_unique<kyrcore::CCore>();
    ASSERT_TRUE(smoke::OpenInterfaceScreen(*Core, Params, kWidth, kHeight, {"Font_Button", "Font_interface"}));
    gCore = Core.get();
    smoke::AimInterfaceCamera(*Core->GetRender());
  }

  void TearDown() override {
    gCore = nullptr;
    Core.reset();
  }

  SFrame Draw(CFormModel& form) {
    kyrcore::CRenderSystem& render = *Core->GetRender();
    return smoke::DrawCameraFrame(render, 0xFF000000u, [&] {
      smoke::LightForms(render);
      form.Render();
    });
  }

  std::unique_ptr<kyrcore::CCore> Core;
  kyrcore::SDevInitParams Params;
};

TEST_F(FormSmoke, DrawsTheTestFormWithItsLabelAndButtons) {
  interface_test::CTestForm form(Core.get());
  ASSERT_EQ(form.Load(interface_test::TestLayout().c_str(), nullptr), S_OK);
  form.Show();
  gMouseWorld = kyrmath::Vec3(6.0f, 0.0f, -4.0f);
  for (int i = 0; i < 40; ++i) form.Update(0.02f, nullptr);
  ASSERT_FALSE(form.bAnimating);
  ASSERT_EQ(form.GetButtonModel(interface_test::BUTTON_CANCEL)->GetState(), kButtonActive);

  const SFrame frame = Draw(form);
  ASSERT_TRUE(frame.Save(kyrcore::GetStartDir() + "/form.png"));

  // The buttons lie at x = -6 and 6, z = -4 in the 40 x 30 world: pixels 358 and 666, line 486. Their
  // captions sit in the middle, so the colour is tested beside them. "Ok" shows Default (green),
  // "Cancel" the hover model (orange).
  const int okGreen = CountNear(frame, 270, 462, 320, 510, 0x2E, 0xA0, 0x3C, 60) +
                      CountNear(frame, 270, 462, 320, 510, 0x20, 0x80, 0x20, 60);
  EXPECT_GT(okGreen, 1000);
  const int cancelOrange = CountNear(frame, 700, 462, 750, 510, 0xF0, 0x90, 0x20, 70);
  EXPECT_GT(cancelOrange, 1000);
  // Both captions are drawn in white or pale yellow over their buttons.
  EXPECT_GT(CountNear(frame, 330, 466, 390, 506, 0xFF, 0xFF, 0xFF, 40), 20);
  EXPECT_GT(CountNear(frame, 620, 466, 712, 506, 0xFF, 0xFF, 0x80, 50), 20);
  // The title label: dark blue glyphs in its rectangle over the pale panel.
  EXPECT_GT(CountNear(frame, 362, 185, 662, 245, 0x1A, 0x2A, 0x5A, 50), 100);
}

}  // namespace
