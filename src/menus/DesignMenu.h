#pragma once
// CDesignMenu: the salon design screen. A click on a part of the current salon (floor, walls, door,
// panels, curtains, seats, plant) switches it to its next look, for free. A panel carries "Ok" (the
// world map) and "Workshop"; Escape returns to the world map.
#include "interface/FormModel.h"

class CDesignMenu : public CFormModel {
public:
  enum { MODEL_PANEL, MODEL_COUNT };
  enum { CLICK_PANEL, CLICK_COUNT };
  enum { BUTTON_OK, BUTTON_WORKSHOP, BUTTON_COUNT };
  enum { LABEL_INFO, LABEL_COUNT };

  explicit CDesignMenu(kyrcore::CCore* core);
  ~CDesignMenu() override;

  static void OnWorkshop(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  void InitLayout() override;

private:
  void FillFormInfo();
};

extern CDesignMenu* gDesignMenu;
