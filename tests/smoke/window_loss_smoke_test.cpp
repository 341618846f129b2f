// The game's window destroyed by another X client (as `xdotool windowclose` does): the window system
// hears of it as of a close, and the requests still naming the window on the way do not end the
// process. Runs under Xvfb with the GL device.
#include "core/WindowSystem.h"

#include "core/Status.h"
#include "render/RenderSystem.h"
#include "support/SmokeKit.h"

#include <dlfcn.h>
#include <memory>

#include <SDL.h>
#include <gtest/gtest.h>
// Last: Xlib's macros (None, Bool ...) would break the headers above.
#include <SDL_syswm.h>

namespace {

int gDestroyMessages = 0;

long CountDestroy(void* hwnd, unsigned int message, unsigned long wParam, long lParam) {
  if (message == kyrcore::WM_DESTROY) ++gDestroyMessages;
  return kyrcore::DefWindowProc(hwnd, message, wParam, lParam);
}

// Another client: its own connection to the display, which destroys the window and goes.
bool DestroyFromOutside(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY);
  if (!xlib) return false;
  auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
  auto destroy = reinterpret_cast<int (*)(Display*, Window)>(dlsym(xlib, "XDestroyWindow"));
  auto sync = reinterpret_cast<int (*)(Display*, int)>(dlsym(xlib, "XSync"));
  auto close = reinterpret_cast<int (*)(Display*)>(dlsym(xlib, "XCloseDisplay"));
  Display* other = open && destroy && sync && close ? open(nullptr) : nullptr;
  if (!other) return false;
  destroy(other, info.info.x11.window);
  sync(other, 0);
  close(other);
  return true;
}

TEST(WindowLossSmoke, AWindowDestroyedFromOutsideEndsTheGameLikeAClose) {
  smoke::UseRealVideo();
  gDestroyMessages = 0;
  kyrcore::CWindowSystem windows;
  int fullScreen = 0;
  ASSERT_EQ(windows.Init("Quorvale", "Quorvale loss", 101, 640, 480, fullScreen, &CountDestroy), S_OK);
  auto render = std::make_unique<kyrcore::CRenderSystem>();
  ASSERT_FALSE(render->IsNullDevice());
  ASSERT_EQ(render->LoadSetingsFromXml("BaseSetings.xml", 1), S_OK);
  kyrcore::SDevInitParams params;
  params.Width = 640;
  params.Height = 480;
  ASSERT_EQ(render->Init(windows.GetHWnd(), params), S_OK);
  auto frame = [&] {
    if (SUCCEEDED(render->Clear()) && SUCCEEDED(render->Begin())) render->End();
  };
  frame();
  EXPECT_EQ(windows.PeekMessageWindow(), kyrcore::kWindowRunFrame);

  ASSERT_TRUE(DestroyFromOutside(windows.GetSDLWindow()));
  int message = kyrcore::kWindowRunFrame;
  for (int pass = 0; pass < 200 && message != kyrcore::kWindowQuit; ++pass) {
    frame();  // draws into the vanished window, as the main loop would before it hears
    message = windows.PeekMessageWindow();
    SDL_Delay(5);
  }
  EXPECT_EQ(message, kyrcore::kWindowQuit);
  EXPECT_EQ(gDestroyMessages, 1);
  EXPECT_TRUE(windows.IsDelete());
  // The game's release on that message: the device and the window go without ending the process.
  render.reset();
  windows.DestroyWnd();
  EXPECT_EQ(windows.PeekMessageWindow(), kyrcore::kWindowQuit);
}

}  // namespace
