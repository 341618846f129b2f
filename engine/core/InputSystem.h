#pragma once
// CInputSystem: keyboard and mouse as the game reads them, once per frame. Keys are named by their
// scan codes (core/ScanCodes.h); buttons 0 left, 1 right, 2 middle. Every key and button answers five
// modes for the current frame (see InputMode). Update takes the keyboard and mouse events from SDL's
// queue and leaves every other event, a quit above all, for the window's next poll; the events the
// window's poll meets first reach it through HandleEvent.
#include "core/ScanCodes.h"
#include "core/Timer.h"
#include "math/KyrMath.h"

#include <array>
#include <string>

union SDL_Event;

namespace kyrcore {

enum InputMode : int {
  INPUT_PRESSED = 1,   // went down this frame
  INPUT_HELD = 2,      // held down
  INPUT_UP = 3,        // not held
  INPUT_RELEASED = 4,  // went up this frame
  INPUT_DOUBLE = 5,    // went down this frame as the second press within kDoubleClickSeconds
};

constexpr double kDoubleClickSeconds = 0.4;
constexpr int kMouseButtonCount = 3;

class CInputSystem {
public:
  CInputSystem() = default;
  ~CInputSystem();
  CInputSystem(const CInputSystem&) = delete;
  CInputSystem& operator=(const CInputSystem&) = delete;

  long Init(void* window);
  long Acquire();
  long ReInit(void* window);
  void UnAcquire();
  void Release();

  // Once per frame, before the game's update: this frame's view of keys, buttons, mouse and text.
  void Update();

  bool IsKey(int scanCode, int mode) const;
  bool IsButton(int button, int mode) const;
  // The button's press (and double click) of this frame is used up: whoever reads the button later in
  // the frame finds it held but not pressed.
  void TakePress(int button);
  // The lowest scan code in the given mode this frame, as one byte followed by a 0 byte (when size
  // allows); false and an empty buffer when no key is in that mode.
  bool GetKey(char* buffer, int size, int mode) const;
  // The UTF-8 text typed this frame.
  const std::string& GetTypedText() const { return mFrameText; }
  // Mouse position in the game's screen pixels (the window's letterbox undone, see CLetterbox) and the
  // wheel's steps this frame (positive away from the user).
  kyrmath::Vec2 GetMousePos() const { return mFrameMouse; }
  int GetWheel() const { return mFrameWheel; }

  // One keyboard or mouse event, counted in the next Update.
  void HandleEvent(const SDL_Event& event);

  // Test hooks: the same as the matching event, counted in the next Update.
  void InjectKey(int scanCode, bool down);
  void InjectButton(int button, bool down);
  // x, y in screen pixels.
  void InjectMouseMove(float x, float y);
  void InjectText(const std::string& utf8);
  void SetClock(CTimer::Clock clock) { mTimer.SetClock(std::move(clock)); }

private:
  // A key or button: its live state and what happened to it since the last Update.
  struct SSwitch {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool doubleClick = false;
    bool armed = false;  // a first press waits for its second
    double lastPress = 0.0;
  };
  // What the game sees of a switch during one frame.
  struct SFrameSwitch {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool doubleClick = false;
  };

  // A mouse position in window units, in screen pixels.
  kyrmath::Vec2 ToScreen(int x, int y) const;
  void SetSwitch(SSwitch& sw, bool down);
  static void CommitSwitch(SSwitch& sw, SFrameSwitch& frame);
  static bool InMode(const SFrameSwitch& frame, int mode);
  void ClearState();

  CTimer mTimer;
  void* mWindow = nullptr;
  bool mEventsStarted = false;
  bool mAcquired = false;

  std::array<SSwitch, kScanCodeCount> mKeys{};
  std::array<SSwitch, kMouseButtonCount> mButtons{};
  kyrmath::Vec2 mMouse{0.0f, 0.0f};
  int mWheel = 0;
  std::string mText;

  std::array<SFrameSwitch, kScanCodeCount> mFrameKeys{};
  std::array<SFrameSwitch, kMouseButtonCount> mFrameButtons{};
  kyrmath::Vec2 mFrameMouse{0.0f, 0.0f};
  int mFrameWheel = 0;
  std::string mFrameText;
};

}  // namespace kyrcore
