#pragma once
// CWorkshopMenu: the upgrade shop of the current salon, drawn as the salon itself with every object
// that can be upgraded. A panel carries "Ok" (the world map) and "Design" (the salon design screen);
// "Tovar" in the room opens the goods shop. Escape returns to the world map.
#include "interface/FormModel.h"

class CWorkshopMenu : public CFormModel {
public:
  enum { MODEL_PANEL, MODEL_COUNT };
  enum { BUTTON_OK, BUTTON_DESIGN, BUTTON_TOVAR, BUTTON_COUNT };
  enum { LABEL_MONEY, LABEL_MONEY_NAME, LABEL_COUNT };

  explicit CWorkshopMenu(kyrcore::CCore* core);
  ~CWorkshopMenu() override;

  static void OnDesign(CButtonModel* button, float x, float z);
  static void OnTovar(CButtonModel* button, float x, float z);
  // Escape returns to the world map; the salon design screen reads its keys the same way.
  static long HandleMapKey(kyrcore::CCore* core);

  long HandleKeyboard() override;
  // The money held.
  int Show() override;
  void InitLayout() override;

private:
  void FillFormInfo();
};

extern CWorkshopMenu* gWorkshopMenu;
