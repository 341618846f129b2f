#pragma once
// CWindowLoss: notices that the game's window was destroyed from outside, as another X client does
// (xdotool windowclose), instead of being closed. Xlib's own handler ends the process at the first
// request that names the vanished window; while a watch runs, errors about a window or drawable that
// is gone are only noted, and the window's destroy notice is recognised among SDL's events, so that
// the game can end as on a close (save, release, exit 0). Other errors go on to the handler that was
// there before.
// Only one window is watched at a time; on other video drivers the watch does nothing.
union SDL_Event;
struct SDL_Window;

namespace kyrcore {

class CWindowLoss {
public:
  CWindowLoss() = default;
  ~CWindowLoss();
  CWindowLoss(const CWindowLoss&) = delete;
  CWindowLoss& operator=(const CWindowLoss&) = delete;

  void Watch(SDL_Window* window);
  void Stop();
  // Whether the window is known to be gone: an error named it, or event is its destroy notice.
  bool IsLost() const;
  bool IsLostEvent(const SDL_Event& event) const;
};

}  // namespace kyrcore
