#pragma once
// The engine as the interface tests need it: a window on SDL's dummy driver, the null drawing device
// at a chosen size with the shipped render settings, fonts, model and texture folders, an acquired
// input system with its own clock, and the game's globals pointing at it. Mouse and frames are driven
// by hand: Frame() commits the injected input and then runs the given update. The game's globals a test
// changes come back as they were once the test is over.
#include "core/Core.h"
#include "app/Game.h"
#include "base/GameGlobals.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "game/InterfaceKoef.h"
#include "render/RenderSystem.h"
#include "interface/FormModel.h"
#include "sound/SoundSystem.h"
#include "support/GlobalsSnapshot.h"
#include "support/TestScreen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace interface_test {

// The test form's files, generated into the build's Data tree or kept in tests/data/interface.
inline std::string TestLayout(const char* name = "TestForm.xml") {
  return std::string(QUORVALE_TEST_DATA) + "/interface/" + name;
}
constexpr const char* kTestMeshFile = "Data\\Models\\Interface\\TestForm.KYRM";
constexpr const char* kTestClickFile = "Data\\Models\\Interface\\TestForm.KYRT";

class InterfaceTest : public ::testing::Test {
protected:
  void SetUp() override {
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& e) { Log.push_back(e.text); });
    int fullScreen = 0;
    ASSERT_TRUE(test_screen::OpenWindow(Core, "Quorvale", 1024, 768, fullScreen));
    ASSERT_TRUE(test_screen::StartRender(Core, Params, 0, test_screen::EDevice::Null));
    ASSERT_TRUE(test_screen::AddInterfaceArt(Render(), {"Font_Button", "Font_interface"}));
    kyrgame::CalculateInterfaceKoef(&Core);
    ASSERT_EQ(Input().Init(Core.GetWindow()->GetHWnd()), S_OK);
    ASSERT_EQ(Input().Acquire(), S_OK);
    Input().SetClock([this] { return Now; });
    Input().Update();
    Core.GetSound()->Init(3);
    Core.GetSound()->AddPath("Data\\Sound");
    gCore = &Core;
    gMouseWorld = kyrmath::Vec3(-100.0f, 0.0f, -100.0f);
  }

  void TearDown() override {
    gCore = nullptr;
    kyrcore::SetLogCapture(nullptr);
  }

  kyrcore::CRenderSystem& Render() { return *Core.GetRender(); }
  kyrcore::CInputSystem& Input() { return *Core.GetInput(); }

  // A new display size, as the game applies it after a change of video mode.
  void ChangeScreen(int width, int height) {
    ASSERT_TRUE(test_screen::ChangeScreen(Core, Params, width, height));
  }

  // One frame of input: the world point under the mouse and what the left button did.
  template <typename UpdateFn>
  void Frame(const kyrmath::Vec3& mouse, UpdateFn update, int press = -1) {
    Now += 0.5;  // far enough apart that two presses never make a double click
    if (press >= 0) Input().InjectButton(0, press != 0);
    Input().Update();
    gMouseWorld = mouse;
    update();
  }

  bool Logged(const std::string& text) const { return std::find(Log.begin(), Log.end(), text) != Log.end(); }

  // Taken before the test's engine starts, put back after it has gone.
  CGlobalsSnapshot Globals;
  kyrcore::CCore Core;
  kyrcore::SDevInitParams Params;
  double Now = 10.0;
  std::vector<std::string> Log;
};

// A window of the game on its shipped layout, driven at 50 frames a second: each frame commits the
// input, updates the window with the mouse where the test puts it, and draws it.
class LayoutWindowTest : public InterfaceTest {
protected:
  static constexpr float kFrame = 0.02f;
  // A spot at the top of the screen that no window has anything on.
  inline static const kyrmath::Vec3 kNowhere{0.0f, 0.0f, 14.5f};

  // The layout file of the game's Data tree.
  static std::string Layout(const char* file) { return std::string("Data\\Interface\\") + file; }
  // A window of class T, loaded from its layout.
  template <class T>
  std::unique_ptr<T> Open(const char* layout) {
    auto form = std::make_unique<T>(&Core);
    EXPECT_EQ(form->Load(Layout(layout).c_str(), nullptr), S_OK) << layout;
    return form;
  }

  void Step(CFormModel& form, const kyrmath::Vec3& mouse = kNowhere, int press = -1) {
    Frame(
        mouse, [&] { form.Update(kFrame, gMouseCursor); }, press);
    form.Render();
  }
  // Runs frames (by default until a drop-in is over) without touching anything.
  void Settle(CFormModel& form, int frames = 40) {
    for (int i = 0; i < frames; ++i) Step(form);
  }
  // A key pressed in one frame and let go in the next; the window is updated in both.
  void Tap(CFormModel& form, int key) {
    Input().InjectKey(key, true);
    Step(form);
    Input().InjectKey(key, false);
    Step(form);
  }
  // Pressed in one frame and released over the button in the next.
  void ClickButton(CFormModel& form, int index) {
    CButtonModel* button = form.GetButtonModel(index);
    ASSERT_NE(button, nullptr) << index;
    const kyrmath::Vec3 at = button->GetPosition();
    Step(form, at, 1);
    Step(form, at, 0);
  }
};

}  // namespace interface_test
