#pragma once
// CPanelVaruv: the side panel of the heroine's house: the hearts held, the choice of a random outfit at
// every level (a check box), a random outfit now, and "OK" back to the world map. The house loads it
// from its own layout and draws it among its models.
#include "interface/FormModel.h"

class CPanelVaruv : public CFormModel {
public:
  enum { MODEL_PANEL, MODEL_CHECK_ON, MODEL_CHECK_OFF, MODEL_COUNT };
  enum { LABEL_HEART_NAME, LABEL_HEART_COUNT, LABEL_RAND_SUIT, LABEL_COUNT };
  enum { BUTTON_OK, BUTTON_RAND_SUIT, BUTTON_RAND_SUIT_CHECK, BUTTON_COUNT };

  explicit CPanelVaruv(kyrcore::CCore* core);
  ~CPanelVaruv() override;

  // The check box's press: the random outfit at every level on or off.
  static void OnToggleRandomSuit(CButtonModel* button, float x, float z);

  // The hearts and the check marks (neither while the check box is held down).
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  void InitLayout() override;

private:
  void FillFormInfo();
};
