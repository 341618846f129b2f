#pragma once
// The engine as the widget tests need it: a window on SDL's dummy driver, the null drawing device at a
// chosen size with the shipped render settings and the interface font, an input system on a test
// clock, and a mouse cursor. Frame() commits the injected input and moves the cursor; the widget
// layouts come from tests/data/gui.
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "core/Xml.h"
#include "game/InterfaceKoef.h"
#include "game/MouseCursor.h"
#include "render/RenderSystem.h"
#include "support/TestScreen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace gui_test {

class GuiTest : public ::testing::Test {
protected:
  void SetUp() override {
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& e) {
      if (e.level == kyrcore::LogLevel::Error) Errors.push_back(e.text);
    });
    int fullScreen = 0;
    ASSERT_TRUE(test_screen::OpenWindow(Core, "Quorvale", 1024, 768, fullScreen));
    ASSERT_TRUE(test_screen::StartRender(Core, Params, 0, test_screen::EDevice::Null));
    ASSERT_EQ(Render().AddResourceFont("Data\\Font\\Font_interface.tga", "Data\\Font\\Font_interface.xml"), S_OK);
    kyrgame::CalculateInterfaceKoef(&Core);
    ASSERT_EQ(Input().Init(Core.GetWindow()->GetHWnd()), S_OK);
    ASSERT_EQ(Input().Acquire(), S_OK);
    Input().SetClock([this] { return Now; });
    const std::string file = std::string(QUORVALE_TEST_DATA) + "/gui/Widgets.xml";
    ASSERT_TRUE(Layout.LoadFile(file.c_str())) << file;
  }

  void TearDown() override {
    // Back to the default factors for the tests that follow in this process.
    ChangeScreen(1024, 768);
    kyrcore::SetLogCapture(nullptr);
  }

  kyrcore::CRenderSystem& Render() { return *Core.GetRender(); }
  kyrcore::CInputSystem& Input() { return *Core.GetInput(); }

  // A display size, as the game applies it after a change of video mode.
  void ChangeScreen(int width, int height) {
    ASSERT_TRUE(test_screen::ChangeScreen(Core, Params, width, height));
  }

  // The layout element <Kind Name="name"> of Widgets.xml.
  const TiXmlElement* Element(const char* kind, const char* name) {
    for (TiXmlElement* e = Layout.RootElement()->FirstChildElement(kind); e; e = e->NextSiblingElement(kind))
      if (const char* n = e->Attribute("Name"); n && std::string(n) == name) return e;
    ADD_FAILURE() << "no " << kind << " " << name;
    return nullptr;
  }

  // One frame: the mouse at (x, y) in screen pixels, the left button changed when press is 0 or 1.
  void Frame(float x, float y, int press = -1) {
    Now += 0.5;  // presses this far apart never make a double click
    Input().InjectMouseMove(x, y);
    if (press >= 0) Input().InjectButton(0, press != 0);
    Input().Update();
    Cursor.Update();
  }

  kyrcore::CCore Core;
  kyrcore::SDevInitParams Params;
  kyrgame::CMouseCursor Cursor{&Core};
  TiXmlDocument Layout;
  double Now = 10.0;
  std::vector<std::string> Errors;
};

}  // namespace gui_test
