/*
 * Tests the scan code tables and the input system, which turns queued SDL events into the state of
 * one frame. A test pushes SDL events or injects presses directly, calls Update once per simulated
 * frame and then asks for the modes of a key or button. Presses and releases last until the next
 * Update, while held and up persist. Time comes from a clock the test moves by hand, so double
 * clicks don't depend on how fast the machine runs.
 */
#include "core/InputSystem.h"

#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/WindowSystem.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <SDL.h>

using namespace kyrcore;

namespace {

// Gives a test a real window and an acquired input system. The clock reads mNow through this
// object, and mInput is declared last so that it is destroyed before the window it was initialised
// with.
class InputSystemTest : public testing::Test {
protected:
  void SetUp() override {
    int fullScreen = 0;
    ASSERT_EQ(mWindow.Init("Quorvale", "Quorvale", 101, 320, 240, fullScreen, nullptr), S_OK);
    ASSERT_EQ(mInput.Init(mWindow.GetHWnd()), S_OK);
    ASSERT_EQ(mInput.Acquire(), S_OK);
    mInput.SetClock([this] { return mNow; });
    // Creating the window may queue events of its own. They are dropped, and one Update is run, so
    // that a test's first frame holds only what the test pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    mInput.Update();
  }

  // Takes a game code and translates it back to SDL's, because the event queue carries SDL
  // scancodes. A code missing from the table would be queued as SDL_SCANCODE_UNKNOWN.
  static void PushKey(int scanCode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(SdlFromScanCode(scanCode));
    SDL_PushEvent(&event);
  }

  // Takes SDL's button number, which differs from the index IsButton wants: SDL_BUTTON_RIGHT is
  // button 1 there.
  static void PushButton(Uint8 sdlButton, bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = sdlButton;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }

  static void PushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is left alone, so the text stays terminated; a
    // longer one is cut.
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
  }

  double mNow = 100.0;
  CWindowSystem mWindow;
  CInputSystem mInput;
};

// The expected answers for one frame. They don't exclude one another: a fresh press is both
// pressed and held, a fresh release both released and up.
struct SModes {
  bool pressed, held, up, released;
};

void ExpectModes(const CInputSystem& input, int code, const SModes& m, int frame) {
  EXPECT_EQ(input.IsKey(code, INPUT_PRESSED), m.pressed) << "frame " << frame;
  EXPECT_EQ(input.IsKey(code, INPUT_HELD), m.held) << "frame " << frame;
  EXPECT_EQ(input.IsKey(code, INPUT_UP), m.up) << "frame " << frame;
  EXPECT_EQ(input.IsKey(code, INPUT_RELEASED), m.released) << "frame " << frame;
}

}  // namespace

TEST(ScanCodes, MapSdlScancodesToTheGameCodesAndBack) {
  // Several pairs differ by 0x80 alone, such as Return 0x1C and keypad Enter 0x9C, or keypad 7 at
  // 0x47 and Home at 0xC7, so a mapping that lost the high bit would mix them up.
  const std::pair<SDL_Scancode, int> table[] = {
      {SDL_SCANCODE_ESCAPE, 0x01},    {SDL_SCANCODE_1, 0x02},      {SDL_SCANCODE_0, 0x0B},
      {SDL_SCANCODE_BACKSPACE, 0x0E}, {SDL_SCANCODE_TAB, 0x0F},    {SDL_SCANCODE_Q, 0x10},
      {SDL_SCANCODE_P, 0x19},         {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_LCTRL, 0x1D},
      {SDL_SCANCODE_A, 0x1E},         {SDL_SCANCODE_L, 0x26},      {SDL_SCANCODE_LSHIFT, 0x2A},
      {SDL_SCANCODE_Z, 0x2C},         {SDL_SCANCODE_M, 0x32},      {SDL_SCANCODE_RSHIFT, 0x36},
      {SDL_SCANCODE_LALT, 0x38},      {SDL_SCANCODE_SPACE, 0x39},  {SDL_SCANCODE_F1, 0x3B},
      {SDL_SCANCODE_F10, 0x44},       {SDL_SCANCODE_KP_7, 0x47},   {SDL_SCANCODE_KP_0, 0x52},
      {SDL_SCANCODE_F11, 0x57},       {SDL_SCANCODE_F12, 0x58},    {SDL_SCANCODE_KP_ENTER, 0x9C},
      {SDL_SCANCODE_RCTRL, 0x9D},     {SDL_SCANCODE_RALT, 0xB8},   {SDL_SCANCODE_HOME, 0xC7},
      {SDL_SCANCODE_UP, 0xC8},        {SDL_SCANCODE_PAGEUP, 0xC9}, {SDL_SCANCODE_LEFT, 0xCB},
      {SDL_SCANCODE_RIGHT, 0xCD},     {SDL_SCANCODE_END, 0xCF},    {SDL_SCANCODE_DOWN, 0xD0},
      {SDL_SCANCODE_PAGEDOWN, 0xD1},  {SDL_SCANCODE_INSERT, 0xD2}, {SDL_SCANCODE_DELETE, 0xD3},
  };
  for (const auto& [sdl, code] : table) {
    EXPECT_EQ(ScanCodeFromSdl(sdl), code) << SDL_GetScancodeName(sdl);
    EXPECT_EQ(SdlFromScanCode(code), sdl) << code;
  }
  // A key without a game code gives 0, and so do numbers outside SDL's range: -1 and
  // SDL_NUM_SCANCODES, one past the last. The way back answers SDL_SCANCODE_UNKNOWN, also for 300,
  // which is more than a byte holds.
  EXPECT_EQ(ScanCodeFromSdl(SDL_SCANCODE_AC_HOME), 0);
  EXPECT_EQ(ScanCodeFromSdl(-1), 0);
  EXPECT_EQ(ScanCodeFromSdl(SDL_NUM_SCANCODES), 0);
  EXPECT_EQ(SdlFromScanCode(0x54), SDL_SCANCODE_UNKNOWN);
  EXPECT_EQ(SdlFromScanCode(300), SDL_SCANCODE_UNKNOWN);
}

TEST_F(InputSystemTest, KeyModesFollowTheFrames) {
  struct SFrame {
    std::vector<bool> events;  // down (true) or up (false), in order, before this frame's update
    SModes modes;
  };
  // Rows run in order on one input system, so a row's modes depend on those before it: the third
  // has no events, yet the key is still held from the second.
  const SFrame frames[] = {
      {{}, {false, false, true, false}},
      {{true}, {true, true, false, false}},
      {{}, {false, true, false, false}},
      {{false}, {false, false, true, true}},
      {{}, {false, false, true, false}},
      // Down and up between two updates: both edges are seen, the key is not held.
      {{true, false}, {true, false, true, true}},
  };
  int index = 0;
  for (const SFrame& frame : frames) {
    for (bool down : frame.events) PushKey(DIK_RETURN, down);
    mInput.Update();
    ExpectModes(mInput, DIK_RETURN, frame.modes, index++);
    // Return and keypad Enter are separate keys; pressing one must not show on the other.
    EXPECT_FALSE(mInput.IsKey(DIK_NUMPADENTER, INPUT_PRESSED));
  }
}

TEST_F(InputSystemTest, ButtonsFollowTheSameModesAndMoveTheMouse) {
  PushButton(SDL_BUTTON_RIGHT, true, 120, 80);
  mInput.Update();
  EXPECT_TRUE(mInput.IsButton(1, INPUT_PRESSED));
  EXPECT_TRUE(mInput.IsButton(1, INPUT_HELD));
  EXPECT_FALSE(mInput.IsButton(0, INPUT_PRESSED));
  EXPECT_TRUE(mInput.IsButton(0, INPUT_UP));
  // No motion event was sent: the position comes from the button event itself.
  EXPECT_FLOAT_EQ(mInput.GetMousePos().x, 120.0f);
  EXPECT_FLOAT_EQ(mInput.GetMousePos().y, 80.0f);

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 7;
  motion.motion.y = 9;
  SDL_PushEvent(&motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  SDL_PushEvent(&wheel);
  PushButton(SDL_BUTTON_RIGHT, false, 7, 9);
  // Motion, wheel and release were queued together, and a single Update takes in all three.
  mInput.Update();
  EXPECT_TRUE(mInput.IsButton(1, INPUT_RELEASED));
  EXPECT_TRUE(mInput.IsButton(1, INPUT_UP));
  EXPECT_FLOAT_EQ(mInput.GetMousePos().x, 7.0f);
  EXPECT_FLOAT_EQ(mInput.GetMousePos().y, 9.0f);
  EXPECT_EQ(mInput.GetWheel(), 2);

  mInput.Update();
  EXPECT_FALSE(mInput.IsButton(1, INPUT_RELEASED));
  EXPECT_EQ(mInput.GetWheel(), 0);
  // Button 3 answers false even for INPUT_UP, which the idle button 0 answered with true above.
  EXPECT_FALSE(mInput.IsButton(3, INPUT_UP));
}

TEST_F(InputSystemTest, DoubleClickIsTheSecondPressWithinFourTenths) {
  struct SCase {
    double gap;
    bool doubleClick;
  };
  // 0.39 and 0.41 close in on the limit from both sides; 0.4 itself is left untested, as the sums
  // of doubles could fall on either side of it.
  const SCase cases[] = {{0.1, true}, {0.39, true}, {0.41, false}, {1.0, false}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.gap);
    // Puts the last press of the previous case out of reach, so that this case's first press can't
    // pair with it.
    mNow += 10.0;
    mInput.InjectButton(0, true);
    mInput.Update();
    EXPECT_FALSE(mInput.IsButton(0, INPUT_DOUBLE));
    mInput.InjectButton(0, false);
    mInput.Update();
    // The clock stood still from the first press to its release, so the gap counts from press to
    // press.
    mNow += c.gap;
    mInput.InjectButton(0, true);
    mInput.Update();
    EXPECT_TRUE(mInput.IsButton(0, INPUT_PRESSED));
    EXPECT_EQ(mInput.IsButton(0, INPUT_DOUBLE), c.doubleClick);
    mInput.Update();
    EXPECT_FALSE(mInput.IsButton(0, INPUT_DOUBLE));
    mInput.InjectButton(0, false);
    mInput.Update();
  }
  // A third quick press begins a new pair instead of a second double click.
  mNow += 10.0;
  // Presses come 0.1 apart. The second pairs with the first; the third is just as close to the
  // second but finds that pair used up, which gives false, true, false.
  bool doubles[3] = {};
  for (bool& d : doubles) {
    mNow += 0.1;
    mInput.InjectKey(DIK_SPACE, true);
    mInput.Update();
    d = mInput.IsKey(DIK_SPACE, INPUT_DOUBLE);
    mInput.InjectKey(DIK_SPACE, false);
    mInput.Update();
  }
  EXPECT_FALSE(doubles[0]);
  EXPECT_TRUE(doubles[1]);
  EXPECT_FALSE(doubles[2]);
}

TEST_F(InputSystemTest, ATakenPressIsOnlyHeldForTheRestOfTheFrame) {
  // Builds a double click, 0.1 after the first press, so that TakePress has both the pressed and
  // the double mode to clear.
  mInput.InjectButton(0, true);
  mInput.Update();
  mNow += 0.1;
  mInput.InjectButton(0, false);
  mInput.Update();
  mInput.InjectButton(0, true);
  mInput.Update();
  ASSERT_TRUE(mInput.IsButton(0, INPUT_DOUBLE));
  mInput.TakePress(0);
  // One past the last button: the call must leave the real buttons as they are.
  mInput.TakePress(kMouseButtonCount);
  EXPECT_FALSE(mInput.IsButton(0, INPUT_PRESSED));
  EXPECT_FALSE(mInput.IsButton(0, INPUT_DOUBLE));
  EXPECT_TRUE(mInput.IsButton(0, INPUT_HELD));
  mInput.InjectButton(0, false);
  mInput.Update();
  EXPECT_TRUE(mInput.IsButton(0, INPUT_RELEASED)) << "the release comes as it would";
}

TEST_F(InputSystemTest, TypedTextIsUtf8ForOneFrame) {
  PushText("N");
  PushText("\xC3\xA4");      // ä
  PushText("\xE2\x82\xAC");  // €
  mInput.Update();
  // Three events in one frame are joined in the order they came: 1, 2 and 3 bytes of UTF-8.
  EXPECT_EQ(mInput.GetTypedText(), "N\xC3\xA4\xE2\x82\xAC");
  mInput.Update();
  EXPECT_EQ(mInput.GetTypedText(), "");
}

TEST_F(InputSystemTest, GetKeyGivesTheScanCodeOfTheKeyPressedThisFrame) {
  // Filled with x to show that GetKey clears the buffer even when it finds no key.
  char buffer[2] = {'x', 'x'};
  EXPECT_FALSE(mInput.GetKey(buffer, 2, INPUT_PRESSED));
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], 0);

  PushKey(DIK_Q, true);
  mInput.Update();
  ASSERT_TRUE(mInput.GetKey(buffer, 2, INPUT_PRESSED));
  // The buffer gets the scan code, 0x10, and not the letter. Where char is signed, a code from
  // 0x80 up, such as 0xC8 for the up arrow, would read as negative in a comparison like this one.
  EXPECT_EQ(buffer[0], DIK_Q);
  EXPECT_EQ(buffer[1], 0);

  mInput.Update();  // still held, no longer pressed this frame
  EXPECT_FALSE(mInput.GetKey(buffer, 2, INPUT_PRESSED));
  EXPECT_TRUE(mInput.GetKey(buffer, 2, INPUT_HELD));
  EXPECT_EQ(buffer[0], DIK_Q);
}

TEST_F(InputSystemTest, UpdateKeepsAQuitAndWindowEventsForTheWindow) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PushKey(DIK_ESCAPE, true);
  mInput.Update();
  EXPECT_TRUE(mInput.IsKey(DIK_ESCAPE, INPUT_PRESSED));
  SDL_PumpEvents();
  // With a null buffer SDL only counts the matching events, so the quit stays queued for
  // PeekMessageWindow below. Update has to take the key event and leave this one.
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);
  EXPECT_EQ(mWindow.PeekMessageWindow(), kWindowQuit);
}

TEST_F(InputSystemTest, UnacquiredInputIgnoresEventsAndForgetsHeldKeys) {
  PushKey(DIK_A, true);
  mInput.Update();
  ASSERT_TRUE(mInput.IsKey(DIK_A, INPUT_HELD));
  mInput.UnAcquire();
  // No Update in between: UnAcquire itself forgets the held key.
  EXPECT_FALSE(mInput.IsKey(DIK_A, INPUT_HELD));
  PushKey(DIK_B, true);
  mInput.Update();
  EXPECT_FALSE(mInput.IsKey(DIK_B, INPUT_PRESSED));
  ASSERT_EQ(mInput.Acquire(), S_OK);
  mInput.InjectKey(DIK_C, true);
  mInput.Update();
  EXPECT_TRUE(mInput.IsKey(DIK_C, INPUT_PRESSED));

  // C was never released, so it's ReInit that clears it, again without an Update.
  EXPECT_EQ(mInput.ReInit(mWindow.GetHWnd()), S_OK);
  EXPECT_FALSE(mInput.IsKey(DIK_C, INPUT_HELD));
  mInput.Release();
  // Update and IsKey may still be called after Release and report nothing pressed; Init without a
  // window then fails with a negative status.
  mInput.Update();
  EXPECT_FALSE(mInput.IsKey(DIK_C, INPUT_PRESSED));
  EXPECT_LT(mInput.Init(nullptr), 0);
}
