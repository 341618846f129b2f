#pragma once
// The few Xlib calls the window layer makes itself. SDL loads Xlib; the game does not link it, so the
// calls are looked up in the library SDL has loaded. On other video drivers there is none to find.
struct SDL_Window;

namespace kyrcore {

// The loaded Xlib's function of that name; null without Xlib.
void* FindXlib(const char* name);

// Whether a window manager looks after the window's X display: a manager that follows the desktop
// conventions names its check window on the root window. Off X11 the platform manages every window,
// so the answer is yes.
bool HasWindowManager(SDL_Window* window);

}  // namespace kyrcore
