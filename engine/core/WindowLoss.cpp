#include "core/WindowLoss.h"

#include "core/Xlib.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace kyrcore {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using XErrorHandlerFn = int (*)(Display*, XErrorEvent*);
using XSetErrorHandlerFn = XErrorHandlerFn (*)(XErrorHandlerFn);
using XSyncFn = int (*)(Display*, Bool);

// The handler is process-wide, as Xlib's is.
Window gWatched = 0;
Display* gDisplay = nullptr;
bool gLost = false;
XErrorHandlerFn gPrevious = nullptr;

// The game has one window: a request that names a window or drawable that is gone concerns it (SDL
// asks about its window's place with the window itself or its vanished frame).
int OnXError(Display* display, XErrorEvent* error) {
  if (gWatched != 0 && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    if (error->resourceid == gWatched) gLost = true;
    return 0;
  }
  return gPrevious ? gPrevious(display, error) : 0;
}

}  // namespace

CWindowLoss::~CWindowLoss() { Stop(); }

void CWindowLoss::Watch(SDL_Window* window) {
  Stop();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  auto setHandler = reinterpret_cast<XSetErrorHandlerFn>(FindXlib("XSetErrorHandler"));
  if (!setHandler) return;
  gWatched = info.info.x11.window;
  gDisplay = info.info.x11.display;
  gLost = false;
  gPrevious = setHandler(&OnXError);
  // Every X event then also arrives as SDL_SYSWMEVENT, the destroy notice among them.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void CWindowLoss::Stop() {
  if (gWatched == 0) return;
  // The errors of the requests still in flight (the window's own destruction among them) arrive now,
  // while the handler is ours: SDL gives the display back its first handler when video ends.
  if (auto sync = reinterpret_cast<XSyncFn>(FindXlib("XSync")); sync && gDisplay) sync(gDisplay, False);
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  // The handler stays installed (Xlib's first one follows it); it no longer knows a window.
  gWatched = 0;
  gDisplay = nullptr;
}

bool CWindowLoss::IsLost() const { return gWatched != 0 && gLost; }

bool CWindowLoss::IsLostEvent(const SDL_Event& event) const {
  if (gWatched == 0 || event.type != SDL_SYSWMEVENT || !event.syswm.msg ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  return x.type == DestroyNotify && x.xdestroywindow.window == gWatched;
}

#else

CWindowLoss::~CWindowLoss() = default;
void CWindowLoss::Watch(SDL_Window*) {}
void CWindowLoss::Stop() {}
bool CWindowLoss::IsLost() const { return false; }
bool CWindowLoss::IsLostEvent(const SDL_Event&) const { return false; }

#endif

}  // namespace kyrcore
