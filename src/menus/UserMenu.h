#pragma once
// CUserMenu: the player list. A player is chosen with "Ok" (or Enter) and becomes the current player;
// "New" opens the name entry, "Delete" (or the list's Delete key) asks through the message window and
// deletes the player's files. "Cancel" and Escape go back to the main menu, choosing the first player
// when the current one was deleted; with no player left the name entry for a first player opens.
#include "gui/GUIListBox.h"
#include "menus/ProfileForm.h"

class CUserMenu : public CProfileForm<kyrgame::CGUIListBox> {
public:
  enum { LABEL_TITLE, LABEL_COUNT };
  enum { BUTTON_OK, BUTTON_CANCEL, BUTTON_NEW, BUTTON_DELETE, BUTTON_COUNT };

  explicit CUserMenu(kyrcore::CCore* core);
  ~CUserMenu() override;

  static void OnOk(CButtonModel* button, float x, float z);
  static void OnCancel(CButtonModel* button, float x, float z);
  static void OnNew(CButtonModel* button, float x, float z);
  static void OnDelete(CButtonModel* button, float x, float z);
  // The list box's delete request (value: the item).
  static void AskDelete(kyrgame::CGUIBaseObject* sender, int index);

  // While the message window asks, only it runs; a yes deletes the selected player.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  // Enter chooses, Escape cancels.
  long HandleKeyboard() override;
  // The list box "Users" and the backdrop.
  long AfterLoad(TiXmlElement* form) override;
  int Show() override;
  // Every player's name, the current player selected.
  virtual void FillUserList();

  void Choose();
  void Cancel();
  void StartNew();

private:
  void FillFormInfo();
  bool IsEmpty() const;
  // Makes the selected player the current one; false when there is none.
  bool TakeSelected();
  void DeleteSelected();
};

extern CUserMenu* gUserMenu;
