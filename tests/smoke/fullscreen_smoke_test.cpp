// Visual smoke test of full screen under Xvfb (a 1280 x 1024 desktop, no window manager): the game's
// 1024 x 768 screen fills the desktop's width, centred between black bars, and the mouse is reported
// in screen pixels. With no window manager to ask, full screen is a borderless window over the
// desktop. The shown frame is saved as fullscreen.png in the build folder.
#include "core/Core.h"
#include "core/FileSystem.h"
#include "core/InputSystem.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "core/Xlib.h"
#include "render/RenderSystem.h"
#include "support/SmokeKit.h"
#include "support/TestScreen.h"

#include <memory>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <gtest/gtest.h>

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr uint32_t kClear = 0xFF303840;

using smoke::SFrame;

bool IsColour(const uint8_t* p, int r, int g, int b) { return smoke::IsNear(p, r, g, b, 8); }

class FullScreenSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    Core = std::make_unique<kyrcore::CCore>();
    int fullScreen = 1;
    ASSERT_TRUE(test_screen::OpenWindow(*Core, "Quorvale", kScreenWidth, kScreenHeight, fullScreen));
    ASSERT_EQ(fullScreen, 1);
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &Desktop), 0);
    if (Desktop.w != 1280 || Desktop.h != 1024) GTEST_SKIP() << "needs the 1280 x 1024 desktop of the smoke run";
    ASSERT_TRUE(test_screen::StartRender(*Core, Params, 1, test_screen::EDevice::Gl));
    ASSERT_EQ(Input().Init(Window().GetHWnd()), S_OK);
    ASSERT_EQ(Input().Acquire(), S_OK);
  }

  void TearDown() override { Core.reset(); }

  kyrcore::CWindowSystem& Window() { return *Core->GetWindow(); }
  kyrcore::CRenderSystem& Render() { return *Core->GetRender(); }
  kyrcore::CInputSystem& Input() { return *Core->GetInput(); }
  SDL_Window* SdlWindow() { return Window().GetSDLWindow(); }

  // One frame: the clear colour and a green square at screen pixels (20, 600) - (120, 700).
  SFrame DrawAndShow() {
    EXPECT_EQ(Render().Clear(kClear), S_OK);
    EXPECT_EQ(Render().Begin(), S_OK);
    smoke::DrawGreenSquare(Render());
    EXPECT_EQ(Render().End(), S_OK);
    SDL_PumpEvents();
    return smoke::ReadShown(SdlWindow());
  }

  // The 1024 x 768 screen scaled by 1.25 to 1280 x 960, 32 rows of black above and below.
  void ExpectLetterboxed(const SFrame& shown) {
    ASSERT_EQ(shown.Width, Desktop.w);
    ASSERT_EQ(shown.Height, Desktop.h);
    for (int x : {0, 640, 1279}) {
      EXPECT_TRUE(IsColour(shown.At(x, 10), 0, 0, 0)) << x;
      EXPECT_TRUE(IsColour(shown.At(x, 1013), 0, 0, 0)) << x;
      EXPECT_TRUE(IsColour(shown.At(x, 34), 0x30, 0x38, 0x40)) << x;
      EXPECT_TRUE(IsColour(shown.At(x, 989), 0x30, 0x38, 0x40)) << x;
    }
    // The square's centre (70, 650) lands at (87.5, 32 + 812.5); its edges scale with it.
    EXPECT_TRUE(IsColour(shown.At(87, 844), 0x20, 0xC0, 0x40));
    EXPECT_TRUE(IsColour(shown.At(27, 784), 0x20, 0xC0, 0x40));
    EXPECT_TRUE(IsColour(shown.At(148, 905), 0x20, 0xC0, 0x40));
    EXPECT_TRUE(IsColour(shown.At(87, 779), 0x30, 0x38, 0x40));
    EXPECT_TRUE(IsColour(shown.At(22, 844), 0x30, 0x38, 0x40));
    EXPECT_TRUE(IsColour(shown.At(153, 844), 0x30, 0x38, 0x40));
  }

  // Moves the pointer to a window point and returns where the input system then reports it.
  kyrmath::Vec2 MouseAt(int x, int y) {
    SDL_WarpMouseInWindow(SdlWindow(), x, y);
    for (int tries = 0; tries < 100; ++tries) {
      int nowX = 0, nowY = 0;
      Input().Update();
      if (SDL_GetMouseState(&nowX, &nowY), nowX == x && nowY == y) break;
      SDL_Delay(5);
    }
    Input().Update();
    return Input().GetMousePos();
  }

  // Names a check window (the game's own) on the root window, as a window manager does when it
  // starts, or takes the name away again.
  void NameCheckWindow(bool named) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(SdlWindow(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    using InternAtomFn = Atom (*)(Display*, const char*, Bool);
    using RootFn = ::Window (*)(Display*);
    using ChangeFn = int (*)(Display*, ::Window, Atom, Atom, int, int, const unsigned char*, int);
    using DeleteFn = int (*)(Display*, ::Window, Atom);
    using SyncFn = int (*)(Display*, Bool);
    const auto internAtom = reinterpret_cast<InternAtomFn>(kyrcore::FindXlib("XInternAtom"));
    const auto root = reinterpret_cast<RootFn>(kyrcore::FindXlib("XDefaultRootWindow"));
    const auto change = reinterpret_cast<ChangeFn>(kyrcore::FindXlib("XChangeProperty"));
    const auto remove = reinterpret_cast<DeleteFn>(kyrcore::FindXlib("XDeleteProperty"));
    const auto sync = reinterpret_cast<SyncFn>(kyrcore::FindXlib("XSync"));
    ASSERT_TRUE(internAtom && root && change && remove && sync);
    Display* display = info.info.x11.display;
    ::Window check = info.info.x11.window;
    const Atom name = internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    if (named)
      change(display, root(display), name, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&check),
             1);
    else
      remove(display, root(display), name);
    sync(display, False);
  }

  std::unique_ptr<kyrcore::CCore> Core;
  kyrcore::SDevInitParams Params;
  SDL_DisplayMode Desktop{};
};

TEST_F(FullScreenSmoke, TheScreenFillsTheDesktopCentredBetweenBars) {
  EXPECT_EQ(Render().GetScreenWidth(), kScreenWidth);
  EXPECT_EQ(Render().GetScreenHeight(), kScreenHeight);
  SFrame shown;
  for (int frame = 0; frame < 5; ++frame) shown = DrawAndShow();
  EXPECT_TRUE(shown.Save(kyrcore::GetStartDir() + "/fullscreen.png"));
  ExpectLetterboxed(shown);
}

TEST_F(FullScreenSmoke, WithoutAWindowManagerFullScreenIsABorderlessWindowOverTheDesktop) {
  const auto flags = [this] { return SDL_GetWindowFlags(SdlWindow()); };
  EXPECT_FALSE(kyrcore::HasWindowManager(SdlWindow()));
  EXPECT_NE(flags() & SDL_WINDOW_BORDERLESS, 0u);
  EXPECT_EQ(flags() & SDL_WINDOW_FULLSCREEN, 0u);
  int x = -1, y = -1;
  SDL_GetWindowPosition(SdlWindow(), &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);

  // Leaving full screen gives the window its frame back.
  int fullScreen = 0;
  ASSERT_EQ(Window().ReInit(kScreenWidth, kScreenHeight, fullScreen), S_OK);
  EXPECT_EQ(flags() & SDL_WINDOW_BORDERLESS, 0u);
  fullScreen = 1;
  ASSERT_EQ(Window().ReInit(kScreenWidth, kScreenHeight, fullScreen), S_OK);
  EXPECT_NE(flags() & SDL_WINDOW_BORDERLESS, 0u);
}

TEST_F(FullScreenSmoke, AWindowManagerIsSeenByTheCheckWindowItNames) {
  NameCheckWindow(true);
  EXPECT_TRUE(kyrcore::HasWindowManager(SdlWindow()));
  NameCheckWindow(false);
  EXPECT_FALSE(kyrcore::HasWindowManager(SdlWindow()));
}

TEST_F(FullScreenSmoke, TheMouseIsReportedInScreenPixels) {
  struct SCase {
    int x, y;
    float screenX, screenY;
  };
  const SCase cases[] = {{640, 512, 512, 384}, {125, 157, 100, 100}, {100, 5, 80, 0}, {1279, 1023, 1023, 767}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    const kyrmath::Vec2 at = MouseAt(c.x, c.y);
    EXPECT_NEAR(at.x, c.screenX, 0.01f);
    EXPECT_NEAR(at.y, c.screenY, 0.01f);
  }
}

TEST_F(FullScreenSmoke, LeavingAndReturningToFullScreenKeepsTheScreen) {
  int fullScreen = 0;
  ASSERT_EQ(Render().ReleaseAndSave(), S_OK);
  ASSERT_EQ(Window().ReInit(kScreenWidth, kScreenHeight, fullScreen), S_OK);
  Params.FullScreen = 0;
  ASSERT_EQ(Render().ReInit(Window().GetHWnd(), Params), S_OK);
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(SdlWindow(), &width, &height);
  EXPECT_EQ(width, kScreenWidth);
  EXPECT_EQ(height, kScreenHeight);
  EXPECT_NEAR(MouseAt(100, 200).x, 100.0f, 0.01f);

  fullScreen = 1;
  ASSERT_EQ(Render().ReleaseAndSave(), S_OK);
  ASSERT_EQ(Window().ReInit(kScreenWidth, kScreenHeight, fullScreen), S_OK);
  ASSERT_EQ(fullScreen, 1);
  Params.FullScreen = 1;
  ASSERT_EQ(Render().ReInit(Window().GetHWnd(), Params), S_OK);
  EXPECT_EQ(Render().GetScreenWidth(), kScreenWidth);
  ExpectLetterboxed(DrawAndShow());
}

}  // namespace
