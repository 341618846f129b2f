#pragma once
// CWindowSystem: the game's one window on SDL2 and its message poll. The poll reports whether to run
// a frame, wait (window minimised or without focus) or quit, and it tells the game's window procedure
// about the window's destruction (a close request, SDL_QUIT, SIGTERM, or the window destroyed by
// another X client) with the destroy message.
// Keyboard and mouse events met by the poll go to an event sink (the input system, wired by CCore).
// The game's screen keeps the size it asks for; a full-screen window has the desktop's size, and the
// screen is shown in it as its letterbox says.
#include "core/Letterbox.h"
#include "core/WindowLoss.h"

#include <functional>

struct SDL_Window;
struct SDL_Rect;
union SDL_Event;

namespace kyrcore {

// The one message the window procedure receives: the window is being destroyed.
constexpr unsigned int WM_DESTROY = 2;

using WindowProc = long (*)(void* hwnd, unsigned int message, unsigned long wParam, long lParam);

// The default handling of a message, for window procedures to return: nothing to do, 0.
long DefWindowProc(void* hwnd, unsigned int message, unsigned long wParam, long lParam);

// Results of PeekMessageWindow.
constexpr int kWindowRunFrame = 0;
constexpr int kWindowInactive = 2;
constexpr int kWindowQuit = 3;

class CWindowSystem {
public:
  using EventSink = std::function<void(const SDL_Event&)>;

  CWindowSystem() = default;
  ~CWindowSystem();
  CWindowSystem(const CWindowSystem&) = delete;
  CWindowSystem& operator=(const CWindowSystem&) = delete;

  // Creates the window (class name and icon have no meaning here) for a width x height screen.
  // fullScreen is 1 for a window covering the desktop; it becomes 0 when full screen cannot be had.
  long Init(const char* className, const char* caption, int iconResource, int width, int height, int& fullScreen,
            WindowProc windowProc);
  long ReInit(int width, int height, int& fullScreen);
  // Gives the window the picture of an image file (PNG, TGA, JPG) as its icon; false when there is
  // no window or the file cannot be read.
  bool SetIcon(const char* gamePath);
  // Samples per pixel asked for the GL windows made from now on (0: none). A window the display cannot
  // make with them is made without them.
  void SetMultisample(int samples) { mSamples = samples > 0 ? samples : 0; }

  // Handles every pending event; returns kWindowRunFrame, kWindowInactive or kWindowQuit. The call
  // that handles the destruction already returns kWindowQuit, and so does every later call.
  int PeekMessageWindow();
  // Whether a quit (SDL_QUIT, SIGTERM, a close of this window) waits in the queue; nothing is taken
  // from it, so the next PeekMessageWindow still handles it.
  bool IsQuitPending() const;
  // Waits up to timeoutMs for an event without taking it; true when one is waiting.
  static bool WaitMessage(int timeoutMs);

  bool IsDelete() const { return mDeleted; }
  void DestroyWnd();

  void* GetHWnd() const { return mWindow; }
  SDL_Window* GetSDLWindow() const { return mWindow; }

  void SetEventSink(EventSink sink) { mSink = std::move(sink); }

  // How the screen of the window made by a window system (GetHWnd) sits in its drawable now. A window
  // made elsewhere, or none, is its own screen.
  static CLetterbox GetLetterbox(void* window);

private:
  bool StartVideo();
  SDL_Window* CreateWindow(const char* caption, int width, int height, bool fullScreen) const;
  // Full screen over the window's desktop; false when it cannot be had.
  bool EnterFullScreen();
  // Back to a framed width x height window in the middle of the desktop; false when SDL refuses.
  bool LeaveFullScreen(int width, int height);
  void PlaceWindow(const SDL_Rect& place);
  // The display's desktop rectangle; false (bounds untouched) when SDL cannot tell.
  static bool DesktopBounds(int display, SDL_Rect& bounds);
  bool IsOwnWindowEvent(const SDL_Event& event) const;
  bool IsDestroyEvent(const SDL_Event& event) const;
  void TrackActivity(const SDL_Event& event);
  void OnDestroyed();

  SDL_Window* mWindow = nullptr;
  int mScreenWidth = 0;
  int mScreenHeight = 0;
  WindowProc mWindowProc = nullptr;
  EventSink mSink;
  bool mVideoStarted = false;
  bool mNullDevice = false;
  int mSamples = 0;
  bool mDeleted = false;
  // Only an explicit focus loss or minimise makes the window inactive, so that a window that no
  // window manager ever focuses (as under Xvfb) still runs.
  bool mFocusLost = false;
  bool mMinimised = false;
  CWindowLoss mLoss;
};

}  // namespace kyrcore
