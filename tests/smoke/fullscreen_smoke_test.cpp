// Visual smoke test of full screen under Xvfb (a 1280 x 1024 desktop, no window manager): the game's
// 1024 x 768 screen fills the desktop's width, centred between black bars, and the mouse is reported
// in screen pixels. The shown frame is saved as fullscreen.png in the build folder.
#include "core/Core.h"
#include "core/FileSystem.h"
#include "core/InputSystem.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr uint32_t kClear = 0xFF303840;

struct SShown {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgba;  // top row first
  const uint8_t* At(int x, int y) const { return &Rgba[(static_cast<std::size_t>(y) * Width + x) * 4]; }
};

// What the window shows after a frame's End. The software rasteriser under Xvfb keeps the back
// buffer across the swap, so the presented frame is read from there.
SShown ReadShown(SDL_Window* window) {
  SShown shown;
  SDL_GL_GetDrawableSize(window, &shown.Width, &shown.Height);
  std::vector<uint8_t> bottomUp(static_cast<std::size_t>(shown.Width) * shown.Height * 4);
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glFinish();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, shown.Width, shown.Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  const std::size_t row = static_cast<std::size_t>(shown.Width) * 4;
  shown.Rgba.resize(bottomUp.size());
  for (int y = 0; y < shown.Height; ++y)
    std::copy_n(&bottomUp[(shown.Height - 1 - y) * row], row, &shown.Rgba[y * row]);
  return shown;
}

bool IsColour(const uint8_t* p, int r, int g, int b) {
  return std::abs(p[0] - r) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8;
}

class FullScreenSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    unsetenv("KYR_RENDER");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy") unsetenv("SDL_VIDEODRIVER");
    Core = std::make_unique<kyrcore::CCore>();
    int fullScreen = 1;
    ASSERT_EQ(Window().Init("Quorvale", "Quorvale", 101, kScreenWidth, kScreenHeight, fullScreen, nullptr), S_OK);
    ASSERT_EQ(fullScreen, 1);
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &Desktop), 0);
    if (Desktop.w != 1280 || Desktop.h != 1024) GTEST_SKIP() << "needs the 1280 x 1024 desktop of the smoke run";
    ASSERT_FALSE(Render().IsNullDevice());
    ASSERT_EQ(Render().LoadSetingsFromXml("BaseSetings.xml", 1), S_OK);
    Params.FullScreen = 1;
    ASSERT_EQ(Render().Init(Window().GetHWnd(), Params), S_OK);
    ASSERT_EQ(Input().Init(Window().GetHWnd()), S_OK);
    ASSERT_EQ(Input().Acquire(), S_OK);
  }

  void TearDown() override { Core.reset(); }

  kyrcore::CWindowSystem& Window() { return *Core->GetWindow(); }
  kyrcore::CRenderSystem& Render() { return *Core->GetRender(); }
  kyrcore::CInputSystem& Input() { return *Core->GetInput(); }
  SDL_Window* SdlWindow() { return Window().GetSDLWindow(); }

  // One frame: the clear colour and a green square at screen pixels (20, 600) - (120, 700).
  SShown DrawAndShow() {
    struct SVertex {
      float X, Y, Z;
      uint32_t Diffuse;
      float U, V;
    };
    const SVertex quad[4] = {{20, 600, 0, 0xFF20C040, 0, 0},
                             {120, 600, 0, 0xFF20C040, 1, 0},
                             {20, 700, 0, 0xFF20C040, 0, 1},
                             {120, 700, 0, 0xFF20C040, 1, 1}};
    EXPECT_EQ(Render().Clear(kClear), S_OK);
    EXPECT_EQ(Render().Begin(), S_OK);
    EXPECT_EQ(Render().BeginInterfaceDraw(false), S_OK);
    EXPECT_EQ(Render().BindDeclaration(Render().GetDeclarationID("XYZDiffuseTex1")), S_OK);
    EXPECT_EQ(Render().BindRenderSeting(Render().GetRenderSetingID("MT_INTERFACE_TALPHA_3")), S_OK);
    Render().BindTexture(0, nullptr);
    EXPECT_EQ(Render().DrawPrimitiveUP(kyrcore::PT_TRIANGLESTRIP, 2, quad, sizeof(SVertex)), S_OK);
    EXPECT_EQ(Render().EndInterfaceDraw(), S_OK);
    EXPECT_EQ(Render().End(), S_OK);
    SDL_PumpEvents();
    return ReadShown(SdlWindow());
  }

  // The 1024 x 768 screen scaled by 1.25 to 1280 x 960, 32 rows of black above and below.
  void ExpectLetterboxed(const SShown& shown) {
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

  std::unique_ptr<kyrcore::CCore> Core;
  kyrcore::SDevInitParams Params;
  SDL_DisplayMode Desktop{};
};

TEST_F(FullScreenSmoke, TheScreenFillsTheDesktopCentredBetweenBars) {
  EXPECT_EQ(Render().GetScreenWidth(), kScreenWidth);
  EXPECT_EQ(Render().GetScreenHeight(), kScreenHeight);
  SShown shown;
  for (int frame = 0; frame < 5; ++frame) shown = DrawAndShow();
  std::string file = kyrcore::GetStartDir() + "/fullscreen.png";
  EXPECT_NE(stbi_write_png(file.c_str(), shown.Width, shown.Height, 4, shown.Rgba.data(), shown.Width * 4), 0);
  ExpectLetterboxed(shown);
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
