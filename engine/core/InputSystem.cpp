/*
 * Keyboard, mouse and text events are gathered into a live state, which Update turns into a fixed
 * view for one frame. Events arrive through HandleEvent, called by Update for SDL's queue or from
 * outside, and end in the Inject methods or the mouse and wheel fields. Those take nothing in
 * until Init and then Acquire have succeeded. The queries read only the frame copies, so their
 * answers don't shift when an event comes in mid-frame.
 */
#include "core/InputSystem.h"

#include "core/Log.h"
#include "core/Status.h"
#include "core/WindowSystem.h"

#include <SDL.h>

namespace kyrcore {

namespace {

constexpr const char* kSource = "Source\\InputSystem";

void ReportError(const char* what, int line) { Report(kSource, line, what); }

// SDL numbers the middle button 2 and the right one 3, so the two are swapped here. Other buttons
// give -1, which InjectButton refuses.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

CInputSystem::~CInputSystem() { Release(); }

long CInputSystem::Init(void* window) {
  if (!window) {
    ReportError("Input without a window.", __LINE__);
    return E_FAIL;
  }
  // SDL counts the starts of a subsystem; the flag keeps a repeated Init from adding one that
  // Release would not undo.
  if (!mEventsStarted) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
      ReportError(SDL_GetError(), __LINE__);
      return E_FAIL;
    }
    mEventsStarted = true;
  }
  // Must be set before ToScreen below, which reads the window's size and letterbox.
  mWindow = window;
  ClearState();
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  mMouse = mFrameMouse = ToScreen(x, y);
  SDL_StartTextInput();
  return S_OK;
}

long CInputSystem::Acquire() {
  if (!mWindow) return E_FAIL;
  mAcquired = true;
  return S_OK;
}

// Leaves mAcquired as it was, so input that was acquired goes on without another Acquire.
long CInputSystem::ReInit(void* window) {
  if (!window || !mEventsStarted) return E_FAIL;
  // Keys held across a display change would never see their release.
  mWindow = window;
  ClearState();
  return S_OK;
}

void CInputSystem::UnAcquire() {
  mAcquired = false;
  ClearState();
}

// A second call, such as the destructor's after an explicit Release, stops at the flag and doesn't
// quit the subsystem twice.
void CInputSystem::Release() {
  UnAcquire();
  mWindow = nullptr;
  if (!mEventsStarted) return;
  SDL_StopTextInput();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  mEventsStarted = false;
}

void CInputSystem::Update() {
  if (!mEventsStarted) return;
  SDL_PumpEvents();
  // Only the keyboard and mouse range is taken: a quit or a window event stays for the window's poll.
  SDL_Event events[64];
  int count = 0;
  // A full batch may mean more events are waiting: 70 events take two passes, 64 and then 6. An
  // error gives -1, which runs no event and ends the loop.
  do {
    count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_KEYDOWN, SDL_MOUSEWHEEL);
    for (int i = 0; i < count; ++i) HandleEvent(events[i]);
  } while (count == 64);

  for (int code = 0; code < kScanCodeCount; ++code) CommitSwitch(mKeys[code], mFrameKeys[code]);
  for (int b = 0; b < kMouseButtonCount; ++b) CommitSwitch(mButtons[b], mFrameButtons[b]);
  mFrameMouse = mMouse;
  mFrameWheel = mWheel;
  mWheel = 0;
  // The swap drops last frame's text and hands its buffer to mText for reuse.
  mFrameText.swap(mText);
  mText.clear();
}

bool CInputSystem::IsKey(int scanCode, int mode) const {
  if (scanCode <= 0 || scanCode >= kScanCodeCount) return false;
  return InMode(mFrameKeys[scanCode], mode);
}

bool CInputSystem::IsButton(int button, int mode) const {
  if (button < 0 || button >= kMouseButtonCount) return false;
  return InMode(mFrameButtons[button], mode);
}

// Only the frame copy changes. The live press was already cleared by Update, so it can't come back
// next frame, and held and released stay readable.
void CInputSystem::TakePress(int button) {
  if (button < 0 || button >= kMouseButtonCount) return;
  mFrameButtons[button].pressed = mFrameButtons[button].doubleClick = false;
}

bool CInputSystem::GetKey(char* buffer, int size, int mode) const {
  if (!buffer || size <= 0) return false;
  for (int i = 0; i < size; ++i) buffer[i] = 0;
  for (int code = 1; code < kScanCodeCount; ++code) {
    if (!IsKey(code, mode)) continue;
    buffer[0] = static_cast<char>(code);
    return true;
  }
  return false;
}

void CInputSystem::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is not a new press.
      if (!event.key.repeat) InjectKey(ScanCodeFromSdl(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A button event carries its own position, so a click lands in the right place even with no
      // motion event before it.
      if (mAcquired) mMouse = ToScreen(event.button.x, event.button.y);
      InjectButton(ButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (mAcquired) mMouse = ToScreen(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEWHEEL:
      if (mAcquired) {
        // With a flipped ("natural") wheel SDL reports the steps reversed; negating them restores
        // the usual sign.
        mWheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      }
      break;
    case SDL_TEXTINPUT: InjectText(event.text.text); break;
    default: break;
  }
}

void CInputSystem::InjectKey(int scanCode, bool down) {
  if (!mAcquired || scanCode <= 0 || scanCode >= kScanCodeCount) return;
  SetSwitch(mKeys[scanCode], down);
}

void CInputSystem::InjectButton(int button, bool down) {
  if (!mAcquired || button < 0 || button >= kMouseButtonCount) return;
  SetSwitch(mButtons[button], down);
}

void CInputSystem::InjectMouseMove(float x, float y) {
  if (mAcquired) mMouse = kyrmath::Vec2(x, y);
}

// With no window both sizes stay 0, and WindowToScreen then takes the units as pixels.
kyrmath::Vec2 CInputSystem::ToScreen(int x, int y) const {
  int windowWidth = 0, windowHeight = 0;
  if (mWindow) SDL_GetWindowSize(static_cast<SDL_Window*>(mWindow), &windowWidth, &windowHeight);
  const kyrmath::Vec2 point(static_cast<float>(x), static_cast<float>(y));
  return CWindowSystem::GetLetterbox(mWindow).WindowToScreen(point, windowWidth, windowHeight);
}

void CInputSystem::InjectText(const std::string& utf8) {
  if (mAcquired) mText += utf8;
}

// Only a change of state counts. A tap that goes down and up between two Updates leaves pressed
// and released both set with held false, so the frame still sees it.
void CInputSystem::SetSwitch(SSwitch& sw, bool down) {
  if (sw.held == down) return;
  sw.held = down;
  if (!down) {
    sw.released = true;
    return;
  }
  sw.pressed = true;
  double now = mTimer.Now();
  // Presses at 0.0, 0.3 and 0.5 s: the second is a double click and disarms, so the third only
  // arms again. At 0.0, 0.5 and 0.8 s the second comes too late and becomes a new first press, and
  // the third completes the pair.
  if (sw.armed && now - sw.lastPress <= kDoubleClickSeconds) {
    // A third quick press starts a new pair.
    sw.doubleClick = true;
    sw.armed = false;
  } else {
    sw.armed = true;
    sw.lastPress = now;
  }
}

// Clears just the events of the past frame. held, armed and lastPress live on, so a double click
// may span several frames.
void CInputSystem::CommitSwitch(SSwitch& sw, SFrameSwitch& frame) {
  frame = SFrameSwitch{sw.held, sw.pressed, sw.released, sw.doubleClick};
  sw.pressed = sw.released = sw.doubleClick = false;
}

bool CInputSystem::InMode(const SFrameSwitch& frame, int mode) {
  switch (mode) {
    case INPUT_PRESSED: return frame.pressed;
    case INPUT_HELD: return frame.held;
    case INPUT_UP: return !frame.held;
    case INPUT_RELEASED: return frame.released;
    case INPUT_DOUBLE: return frame.doubleClick;
    default: return false;
  }
}

// Held keys are forgotten without a released event, and an armed first press is dropped. The mouse
// position is kept.
void CInputSystem::ClearState() {
  mKeys.fill(SSwitch{});
  mButtons.fill(SSwitch{});
  mFrameKeys.fill(SFrameSwitch{});
  mFrameButtons.fill(SFrameSwitch{});
  mWheel = mFrameWheel = 0;
  mText.clear();
  mFrameText.clear();
}

}  // namespace kyrcore
