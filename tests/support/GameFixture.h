#pragma once
// CGameFixture: the real game, started headless (dummy video and audio, null drawing device) in a
// fresh per-user folder, and driven frame by frame: each frame is one pass of the main loop with a
// fixed frame time and whatever keys and clicks the test injected before it. Tests read the game's
// own globals afterwards (gCurrentState, gMusicIndex ...). A test can also put windows of its own
// into the window table to watch what the state machine does with them. The globals it and its test
// change come back as they were once it is gone.
#include "base/GameStates.h"
#include "core/Log.h"
#include "interface/FormModel.h"
#include "support/GlobalsSnapshot.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CGameApp;
class CWindowTable;

// A window that counts what the game does with it and answers Show as told.
class CTestWindow : public CFormModel {
public:
  CTestWindow();

  int Show() override;
  int Hide() override;
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Render() override;
  long ReInit(const kyrmath::Rect2* rect) override;

  // What Show returns (1 opens, 0 refuses).
  int nShowResult = 1;
  // Written into gRequestedState by the next Update, or by every Show (-1 none).
  int nRequestOnUpdate = -1;
  int nRequestOnShow = -1;
  bool bOpen = false;
  int nShows = 0;
  int nHides = 0;
  int nUpdates = 0;
  int nRenders = 0;
  int nReInits = 0;
  // Updates since the last Show.
  int nUpdatesSinceShow = 0;
};

class CGameFixture {
public:
  // One frame: a power of two, so that sums of frame times are exact.
  static constexpr float kFrameTime = 1.0f / 32.0f;

  CGameFixture();
  ~CGameFixture();
  CGameFixture(const CGameFixture&) = delete;
  CGameFixture& operator=(const CGameFixture&) = delete;

  // Before Start: a settings file, and a player profile on disk.
  void WriteIni(const std::string& text);
  void AddPlayer(const char* name, int curLevel = 1);

  // The shell's start-up (with the logo run through on a fast clock), the game's loading and its
  // start: the interface, the player and the first screen.
  bool Start();
  // Player "Anna" on level curLevel named in the ini (followed by moreIni), the game started and the
  // main menu's intro run through: where most game tests begin.
  bool StartAtMainMenu(int curLevel = 1, const std::string& moreIni = "");
  // The same with the game's random numbers starting from seed, and seeded again once the game has
  // started, so that the intro and all that follows it come out alike on every run.
  bool StartAtMainMenu(int curLevel, const std::string& moreIni, unsigned int seed);
  // The game's release and the application's end, as at the end of the program. Safe to repeat.
  void Stop();

  // One pass of the main loop with frame time dt; false once the loop has ended.
  bool Frame(float dt = kFrameTime);
  // n frames, fewer when the loop ends; false once it has ended.
  bool Frames(int n, float dt = kFrameTime);
  // Frames until done() holds (checked after each frame); false when it did not within maxFrames.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000);

  // The key goes down for the next frame, which is run; it goes up in the frame after.
  void PressKey(int scanCode);
  void SetKey(int scanCode, bool down);
  // The mouse button goes down (or up) for the next frame.
  void SetButton(int button, bool down);
  // The mouse moves to the pixel that shows the interface-world point (x, z).
  void MoveMouseToWorld(float x, float z);
  // How many pixels of the screen one unit of the interface world spans.
  static float PixelsPerWorldUnit();
  // Moves there, presses the left button in one frame and releases it in the next.
  void ClickWorld(float x, float z);
  // Clicks the form's 3D button where it stands.
  void ClickButton(const CFormModel* form, int button);
  // Reads the tutorial hints on screen away as a player does: waits until a hint may be clicked shut
  // and clicks an empty corner of the screen, until none is left; false when one stays open.
  bool CloseHints(int maxHints = 8);

  // The comics on screen clicked through with their Next button, a page a second; true once another
  // screen is up.
  bool ReadComics();
  // Play pressed on the main menu and the comics that follow read: true once the first level's start
  // window has dropped in.
  bool PlayIntoFirstLevelStart();
  // Presses Play on the level start window once its drop-in is over and its tutorial hints are read;
  // true once the level is in play.
  bool StartLevel();
  // From the main menu into the player's level with the tutorial's tips and the minigames' first-time
  // hints off, past its start window; true once the level is in play.
  bool StartLevelWithoutTips();

  // The level opens the station minigame of kind for a pet of petType, with param, as the heroine
  // would, for nobody in particular (the level then pays no one); false when the level would not open it.
  static bool OpenMinigameForNobody(int kind, int petType, int param);

  // The player has finished levels 1 .. done with gold and plays the next one, owns every upgrade of
  // every salon, has played every minigame once and is offered no salon: the map shows all it can.
  static void FinishLevels(int done);

  // Makes state the current and the requested one at once, without a change.
  void ForceState(int state);
  // From the main menu into state through the game's screen change; true once state is on.
  bool EnterFromMainMenu(int state);
  // A test window for the window-table entry of state, owned by the fixture; Stop puts the game's
  // own entry back. The same window may be given to several states.
  CTestWindow* SetWindow(int state, CTestWindow* window = nullptr);

  bool IsRunning() const { return mRunning; }
  // Seconds of game time run by Frame.
  double Now() const { return mGameTime; }
  const std::vector<kyrcore::LogEntry>& Log() const { return mLog; }
  // The error entries of the log, one a line, for a failing test's message.
  std::string ErrorText() const;
  bool Logged(const std::string& text) const;
  const std::string& Folder() const { return mFolder; }
  CGameApp& App() { return *mApp; }

private:
  // Player "Anna" on level curLevel named in the ini (followed by moreIni), and the game started.
  bool StartAsAnna(int curLevel, const std::string& moreIni);
  // The main menu's intro run through.
  bool RunIntro();
  // Play pressed on the level start window once its drop-in is over (and its hints read, with
  // readHints); true once the level is in play.
  bool PressLevelPlay(bool readHints);

  // Taken before the fixture touches a global, put back after all else of it has gone.
  CGlobalsSnapshot mGlobals;
  std::string mFolder;
  std::unique_ptr<CGameApp> mApp;
  std::unique_ptr<CWindowTable> mSavedTable;
  std::vector<std::unique_ptr<CTestWindow>> mWindows;
  CTestWindow* mSlots[kWindowTableSize] = {};
  std::vector<kyrcore::LogEntry> mLog;
  // The seed every run of the game starts from, so that a test comes out alike on every run.
  unsigned int mSeed = 1;
  double mClock = 1000.0;
  double mClockStep = 1.0;
  double mGameTime = 0.0;
  bool mRunning = false;
};
