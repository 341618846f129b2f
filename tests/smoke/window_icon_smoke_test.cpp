// The window's icon as an X client sees it, on a window of its own and on the game's: the window manager
// reads the picture from the window's _NET_WM_ICON property (width, height, then one ARGB value a pixel).
// Runs under Xvfb.
#include "core/WindowSystem.h"

#include "app/GameApp.h"
#include "core/Core.h"
#include "core/Status.h"
#include "core/Xlib.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
// Last: Xlib's macros (None, Bool ...) would break the headers above.
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace {

// The window's _NET_WM_ICON values; empty when it has none or the display cannot be asked.
std::vector<unsigned long> IconProperty(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  Display* display = info.info.x11.display;
  auto internAtom = reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(kyrcore::FindXlib("XInternAtom"));
  auto getProperty =
      reinterpret_cast<int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                               unsigned long*, unsigned char**)>(kyrcore::FindXlib("XGetWindowProperty"));
  auto freeData = reinterpret_cast<int (*)(void*)>(kyrcore::FindXlib("XFree"));
  if (!internAtom || !getProperty || !freeData) return {};
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  constexpr long kMostValues = 1 << 20;
  if (getProperty(display, info.info.x11.window, internAtom(display, "_NET_WM_ICON", False), 0, kMostValues,
                  False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      type == XA_CARDINAL && format == 32 && data) {
    // Xlib hands 32-bit values over as longs.
    const unsigned long* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) freeData(data);
  return values;
}

// The window shows the game's 128 px paw.
void ExpectTheGamesIcon(SDL_Window* window) {
  const std::vector<unsigned long> icon = IconProperty(window);
  constexpr unsigned long kSide = 128;
  ASSERT_EQ(icon.size(), 2 + kSide * kSide);
  EXPECT_EQ(icon[0], kSide);
  EXPECT_EQ(icon[1], kSide);
  auto at = [&](unsigned long x, unsigned long y) { return icon[2 + y * kSide + x] & 0xffffffffUL; };
  // A clear corner, the pink main pad of the paw below the middle, the cream badge above the toes.
  EXPECT_EQ(at(0, 0) >> 24, 0u);
  EXPECT_EQ(at(64, 82), 0xffff3f8aUL);
  EXPECT_EQ(at(64, 20), 0xfffff1e0UL);
}

TEST(WindowIconSmoke, AWindowShowsThePictureItIsGiven) {
  smoke::UseRealVideo();
  kyrcore::CWindowSystem windows;
  int fullScreen = 0;
  ASSERT_EQ(windows.Init("Quorvale", "Quorvale icon", 101, 640, 480, fullScreen, &kyrcore::DefWindowProc), S_OK);
  ASSERT_TRUE(windows.SetIcon("Data\\Textures\\quorvale.png"));
  ExpectTheGamesIcon(windows.GetSDLWindow());
}

TEST(WindowIconSmoke, TheGamesWindowShowsTheGamesIcon) {
  smoke::UseRealVideo();
  CGameFixture game;
  ASSERT_TRUE(game.StartAtMainMenu(1, "[Video]\nFullScreen=0\n"));
  ExpectTheGamesIcon(gApp->GetCore()->GetWindow()->GetSDLWindow());
  game.Stop();
}

}  // namespace
