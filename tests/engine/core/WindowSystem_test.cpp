/*
 * Drives the window system through SDL's event queue: tests push synthetic events, poll once, and
 * compare the answer (run a frame, inactive or quit) with what the window procedure recorded. That
 * record is the global gProc, because the procedure is a plain function without a context
 * argument, so it must be reset and pointed at the live window before Init. Closing sends
 * WM_DESTROY once, and later polls go on answering quit. The core test adds the input system,
 * which reads the same queue, and checks that neither loses the other's events.
 */
#include "core/WindowSystem.h"

#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/ScanCodes.h"
#include "core/Status.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

#include <SDL.h>

using namespace kyrcore;

namespace {

// What the window procedure saw, checked by the tests.
struct SProcLog {
  int destroyCount = 0;
  // Sampled inside the procedure, to show that the window already counts as deleted while
  // WM_DESTROY is being handled.
  bool deletedDuringDestroy = false;
  // Not owned. It has to be replaced when a test uses another window, or the procedure would
  // follow a pointer to a dead one.
  CWindowSystem* window = nullptr;
  bool destroyWindowInProc = false;
};
SProcLog gProc;

// Messages are passed on to DefWindowProc even after the window has been destroyed in here, so
// hwnd may by then name a window that is gone.
long TestWindowProc(void* hwnd, unsigned int message, unsigned long wParam, long lParam) {
  if (message == WM_DESTROY) {
    ++gProc.destroyCount;
    gProc.deletedDuringDestroy = gProc.window && gProc.window->IsDelete();
    // The game releases everything and destroys the window from inside its procedure.
    if (gProc.destroyWindowInProc && gProc.window) gProc.window->DestroyWnd();
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

double MillisecondsOf(const std::function<void()>& call) {
  auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void PushWindowEvent(CWindowSystem& window, Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  // The id is taken from the live SDL window, so Init must have succeeded before this is called.
  event.window.windowID = SDL_GetWindowID(window.GetSDLWindow());
  event.window.event = what;
  SDL_PushEvent(&event);
}

void PushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void PushKey(int scanCode, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  // Tests name keys by DIK codes, while SDL events carry SDL's own scan codes, hence the
  // conversion.
  event.key.keysym.scancode = static_cast<SDL_Scancode>(SdlFromScanCode(scanCode));
  SDL_PushEvent(&event);
}

class WindowSystemTest : public testing::Test {
protected:
  void SetUp() override {
    gProc = SProcLog{};
    gProc.window = &mWindow;
    int fullScreen = 1;
    ASSERT_EQ(mWindow.Init("Quorvale", "Quorvale", 101, 640, 480, fullScreen, &TestWindowProc), S_OK);
    // Creating the window queues events of its own. Dropping them lets a test's first poll see
    // only what the test pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  CWindowSystem mWindow;
};

}  // namespace

TEST_F(WindowSystemTest, CreatesTheWindowAndRunsFrames) {
  ASSERT_NE(mWindow.GetSDLWindow(), nullptr);
  EXPECT_EQ(mWindow.GetHWnd(), static_cast<void*>(mWindow.GetSDLWindow()));
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(mWindow.GetSDLWindow(), &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_FALSE(mWindow.IsDelete());
  // Polled twice to show that running a frame is the steady answer of an idle window, not a single
  // reply after creation.
  EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowRunFrame);
  EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowRunFrame);
}

TEST_F(WindowSystemTest, EveryWayOfClosingQuitsInTheCallThatHandlesIt) {
  struct SCase {
    const char* name;
    std::function<void(CWindowSystem&)> close;
    bool destroyInProc;
  };
  const SCase cases[] = {
      {"window close", [](CWindowSystem& w) { PushWindowEvent(w, SDL_WINDOWEVENT_CLOSE); }, true},
      {"SDL_QUIT", [](CWindowSystem&) { PushQuit(); }, false},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case initialises the same object again: the first over the live window from SetUp, the
    // second after a close, which shows that Init revives a destroyed window. The record is
    // cleared first so that a count of 1 belongs to this case.
    gProc = SProcLog{};
    gProc.window = &mWindow;
    gProc.destroyWindowInProc = c.destroyInProc;
    int fullScreen = 0;
    ASSERT_EQ(mWindow.Init("Quorvale", "Quorvale", 101, 320, 240, fullScreen, &TestWindowProc), S_OK);
    EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowRunFrame);
    c.close(mWindow);
    EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowQuit);
    EXPECT_EQ(gProc.destroyCount, 1);
    EXPECT_TRUE(gProc.deletedDuringDestroy);
    EXPECT_TRUE(mWindow.IsDelete());
    // Later polls keep quitting and never call the procedure again.
    PushQuit();
    EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowQuit);
    EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowQuit);
    EXPECT_EQ(gProc.destroyCount, 1);
    // The quit pushed after closing may still be queued and would end the next case on its first
    // poll.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

TEST_F(WindowSystemTest, SigtermClosesLikeTheWindow) {
  struct sigaction current {};
  sigaction(SIGTERM, nullptr, &current);
  // SDL turns SIGTERM into SDL_QUIT only where it installed its handler; never kill the test run.
  if (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN) GTEST_SKIP() << "no SDL handler";
  std::raise(SIGTERM);
  EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowQuit);
  EXPECT_EQ(gProc.destroyCount, 1);
}

TEST_F(WindowSystemTest, InactiveOnlyAfterFocusLossOrMinimise) {
  struct SStep {
    Uint8 event;
    int expected;
  };
  // The steps build on one another: the window stays inactive until an event brings it back, so
  // their order matters.
  const SStep steps[] = {
      {SDL_WINDOWEVENT_SHOWN, kWindowRunFrame},        {SDL_WINDOWEVENT_FOCUS_LOST, kWindowInactive},
      {SDL_WINDOWEVENT_FOCUS_GAINED, kWindowRunFrame}, {SDL_WINDOWEVENT_MINIMIZED, kWindowInactive},
      {SDL_WINDOWEVENT_RESTORED, kWindowRunFrame},
  };
  for (const SStep& step : steps) {
    PushWindowEvent(mWindow, step.event);
    EXPECT_EQ(mWindow.PeekMessageWindow(), step.expected) << "window event " << int(step.event);
  }
}

TEST_F(WindowSystemTest, NeverBlocks) {
  EXPECT_LT(MillisecondsOf([&] { EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowRunFrame); }), 100.0);
  // Without events the wait ends with its timeout.
  double waited = MillisecondsOf([] { EXPECT_FALSE(CWindowSystem::WaitMessage(30)); });
  // The lower bound sits slightly under the 30 ms asked for, to allow for timer rounding. The
  // upper one is loose, so that a busy machine does not fail the test.
  EXPECT_GE(waited, 25.0);
  EXPECT_LT(waited, 1000.0);
  // A waiting event ends the wait at once and is left for the poll.
  PushWindowEvent(mWindow, SDL_WINDOWEVENT_CLOSE);
  // Finishing within 1000 ms of a 5000 ms timeout shows that the event ended the wait, and the
  // poll below still finds it.
  EXPECT_LT(MillisecondsOf([] { EXPECT_TRUE(CWindowSystem::WaitMessage(5000)); }), 1000.0);
  EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowQuit);
}

TEST_F(WindowSystemTest, ReInitResizesAndFailsOnceDestroyed) {
  int fullScreen = 0;
  EXPECT_EQ(mWindow.ReInit(800, 600, fullScreen), S_OK);
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(mWindow.GetSDLWindow(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(fullScreen, 0);
  mWindow.DestroyWnd();
  EXPECT_TRUE(mWindow.IsDelete());
  EXPECT_EQ(mWindow.GetHWnd(), nullptr);
  // Once the window is destroyed, resizing reports a negative status, and the poll answers quit
  // although no close event was pushed.
  EXPECT_LT(mWindow.ReInit(800, 600, fullScreen), 0);
  EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowQuit);
}

TEST(CoreTest, OwnsTheSystemsAndRoutesEventsBetweenWindowAndInput) {
  gProc = SProcLog{};
  CCore core;
  ASSERT_NE(core.GetWindow(), nullptr);
  ASSERT_NE(core.GetInput(), nullptr);
  ASSERT_NE(core.GetRender(), nullptr);
  ASSERT_NE(core.GetSound(), nullptr);
  CWindowSystem& window = *core.GetWindow();
  CInputSystem& input = *core.GetInput();
  gProc.window = &window;
  int fullScreen = 0;
  ASSERT_EQ(window.Init("Quorvale", "Quorvale", 101, 320, 240, fullScreen, &TestWindowProc), S_OK);
  // Input needs the window's handle, so the window has to be initialised first.
  ASSERT_EQ(input.Init(window.GetHWnd()), S_OK);
  ASSERT_EQ(input.Acquire(), S_OK);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  // A key the window's poll meets is counted by the next input update.
  PushKey(DIK_ESCAPE, true);
  EXPECT_EQ(window.PeekMessageWindow(), kWindowRunFrame);
  input.Update();
  EXPECT_TRUE(input.IsKey(DIK_ESCAPE, INPUT_PRESSED));

  // A quit that arrives while the input updates is kept for the window's next poll.
  PushQuit();
  PushKey(DIK_SPACE, true);
  input.Update();
  EXPECT_TRUE(input.IsKey(DIK_SPACE, INPUT_PRESSED));
  // The input update reads past the quit without calling the window procedure. Only the window's
  // own poll delivers the destroy message.
  EXPECT_EQ(gProc.destroyCount, 0);
  EXPECT_EQ(window.PeekMessageWindow(), kWindowQuit);
  EXPECT_EQ(gProc.destroyCount, 1);
}

TEST_F(WindowSystemTest, TakesTheIconFromAnImageFileAndRefusesWhatIsNone) {
  EXPECT_TRUE(mWindow.SetIcon("Data\\Textures\\quorvale.png"));
  // Not there; there but no picture.
  EXPECT_FALSE(mWindow.SetIcon("Data\\Textures\\none_such.png"));
  EXPECT_FALSE(mWindow.SetIcon("BaseSetings.xml"));
  mWindow.DestroyWnd();
  // The same picture that was accepted above is refused now, because there is no window left to
  // take it.
  EXPECT_FALSE(mWindow.SetIcon("Data\\Textures\\quorvale.png"));
}
