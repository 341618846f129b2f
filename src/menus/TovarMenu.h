#pragma once
// CTovarMenu: the goods shop of the current salon, opened from the workshop: a shelf with the fifteen
// kinds of goods a salon can sell. "Ok" and Escape go back to the workshop.
#include "interface/FormModel.h"

class CTovarMenu : public CFormModel {
public:
  enum { MODEL_BACK, MODEL_COUNT };
  enum { BUTTON_OK, BUTTON_COUNT };
  enum { LABEL_TITLE, LABEL_MONEY_NAME, LABEL_MONEY, LABEL_COUNT };

  explicit CTovarMenu(kyrcore::CCore* core);
  ~CTovarMenu() override;

  // Remembers the released button; Update acts on it.
  static void OnButton(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  // The money held.
  int Show() override;
  // Leaves for the workshop.
  int Hide() override;
  void InitLayout() override;

private:
  void FillFormInfo();
};

// The button released this frame, -1 none.
extern int gTovarButton;

extern CTovarMenu* gTovarMenu;
