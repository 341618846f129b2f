#pragma once
// CUserNameMenu: the name entry of a new player, for the very first player (kStateFirstUserName, from
// the main menu's "Play") or from the player list (kStateUserName). "Ok" (or Enter) makes a fresh player
// of that name the current one; an empty name, or from the list a name a player already has, is refused
// through the message window. "Cancel" goes back to the previous screen, and so does Escape from the
// player list.
#include "gui/GUIEditBox.h"
#include "menus/ProfileForm.h"

class CUserNameMenu : public CProfileForm<kyrgame::CGUIEditBox> {
public:
  enum { LABEL_TEXT, LABEL_COUNT };
  enum { BUTTON_OK, BUTTON_CANCEL, BUTTON_COUNT };

  explicit CUserNameMenu(kyrcore::CCore* core);
  ~CUserNameMenu() override;

  static void OnNameOk(CButtonModel* button, float x, float z);
  static void OnNameCancel(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long HandleKeyboard() override;
  // The edit box "Edit" and the backdrop.
  long AfterLoad(TiXmlElement* form) override;
  // An empty name with the focus; the window drops in over the still backdrop.
  int Show() override;

  // Makes the typed name a new player, or says why it cannot.
  void AcceptName();

private:
  void FillFormInfo();
};

extern CUserNameMenu* gUserNameMenu;
