#pragma once
// CEscMenu: the pause menu, dropped in over level play (kStateLevelPause) or over a client's-pet game or
// a TV quiz (kStateMinigamePause). "Resume" and Escape hand control back to the paused screen, "Options"
// opens the options over it, "Restart" and "Exit" ask through the message window first. The menu
// remembers the state it paused and tells the game whether going back to it is a resume or a restart.
#include "interface/FormModel.h"

class CEscMenu : public CFormModel {
public:
  enum { MODEL_WINDOW, MODEL_COUNT };
  enum { LABEL_TITLE, LABEL_COUNT };
  enum { BUTTON_RESTART, BUTTON_EXIT, BUTTON_RESUME, BUTTON_OPTIONS, BUTTON_COUNT };

  explicit CEscMenu(kyrcore::CCore* core);
  ~CEscMenu() override;

  // Remembers the clicked button; Update acts on it.
  static void OnEscMenuButton(CButtonModel* button, float x, float z);

  // The dimmer, then the open question alone or else the menu.
  long Render() override;
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  // Escape resumes like the "Resume" button.
  long HandleKeyboard() override;
  // Over play: remembers the paused state and fades the playing sounds out; back from the options the
  // paused state is kept. Dims the screen and drops in.
  int Show() override;
  int Hide() override;
  void InitLayout() override;

  // The question open in the message window (BUTTON_RESTART or BUTTON_EXIT), -1 none.
  int nPendingAction = -1;
  // The paused state: kStateLevelPlay, or a map minigame (kStateMinigameCat to kStateQuizItem).
  int nReturnState = 43;
  // Read by the game on going back to the paused screen: set, it goes on; clear, it starts again.
  uint8_t bResume = 1;

private:
  void FillFormInfo();
  void Answer(int answer);
  void Ask(int button);
};

// The button clicked this frame, -1 none.
extern int gEscMenuButton;

extern CEscMenu* gEscMenu;
