#pragma once
// CMiniWindow: the game's one modal question box (quit, delete a player, restart or leave a level or
// a minigame, an empty or taken player name) and notice (a level that could not be loaded). The
// screen that asks calls ShowMessage, passes its own update to the window while the window is
// visible, draws it over itself and reads the answer that Update returns (also left in
// gMiniWindowResult). Only that screen updates and draws the window: every Update clears the last
// answer, so a second caller in the same frame would swallow it. The wording of the questions is
// data of the layout file.
#include "interface/FormModel.h"

// One question: its text, its title (empty: the window with the animals and no title) and the captions
// of the "Ok", "Yes" and "No" buttons (an empty caption hides the button).
struct SMiniWindowMessage {
  MString Text;
  MString Title;
  MString Captions[3];
};

// The questions, by the index ShowMessage takes.
enum EMiniWindowMessage {
  MINIWINDOW_EXIT = 0,
  MINIWINDOW_DELETE_PLAYER = 1,
  MINIWINDOW_RESTART_LEVEL = 2,
  MINIWINDOW_EMPTY_NAME = 3,
  MINIWINDOW_PLAYER_EXIST = 4,
  MINIWINDOW_EXIT_LEVEL = 5,
  MINIWINDOW_EXIT_MINIGAME = 6,
  MINIWINDOW_LEVEL_NOT_LOADED = 7,
  MINIWINDOW_MESSAGE_COUNT = 8
};

// The answers.
constexpr int kMiniWindowNoAnswer = 0;
constexpr int kMiniWindowYes = 1;  // "Ok" or "Yes", Space, Enter, keypad Enter
constexpr int kMiniWindowNo = 2;   // "No", Escape

class CMiniWindow : public CFormModel {
public:
  // The parts by index.
  enum { MODEL_WITH_ANIMALS = 0, MODEL_WITH_TITLE = 1, MODEL_COUNT };
  enum { LABEL_TITLE = 0, LABEL_TEXT = 1, LABEL_COUNT };
  enum { BUTTON_OK = 0, BUTTON_YES = 1, BUTTON_NO = 2, BUTTON_COUNT };

  explicit CMiniWindow(kyrcore::CCore* core);
  ~CMiniWindow() override;

  // Shows question type (0 .. 7); E_FAIL and nothing shown for another type.
  long ShowMessage(int type);
  // Fills the window with the message and drops it in; E_FAIL (logged) when its parts are missing.
  long FillMessage(SMiniWindowMessage message);

  // The buttons' click callbacks: the answers yes and no.
  static void OnOk(CButtonModel* button, float x, float z);
  static void OnNo(CButtonModel* button, float x, float z);

  // Clears the answer, runs the buttons and keys; once answered the window hides itself and the
  // answer is returned (0 until then).
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  // Space, Enter and keypad Enter answer yes, Escape no; Escape wins when both come in one frame.
  long HandleKeyboard() override;
  // The questions from the layout's "Info" element; E_FAIL for a missing "Form".
  long AfterLoad(TiXmlElement* form) override;
  int Hide() override;
  // The window lies above the screens it covers: models at 47.5, buttons at 48.5.
  void InitLayout() override;

  SMiniWindowMessage mMessages[MINIWINDOW_MESSAGE_COUNT];

private:
  void FillFormInfo();
};

extern CMiniWindow* gMiniWindow;
// The answer of the last update of the message window (kMiniWindow*).
extern int gMiniWindowResult;
