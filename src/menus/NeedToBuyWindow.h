#pragma once
// CNeedToBuyWindow: the panel at the bottom of the world map: the chosen level, the money and hearts
// held, the progress of the whole game, and the "Play", "Menu", heroine's-house and workshop buttons.
// The map creates it from its own layout, updates and draws it. Escape on the map returns to the main
// menu through the panel.
#include "interface/FormModel.h"

class CNeedToBuyWindow : public CFormModel {
public:
  enum {
    MODEL_PANEL,
    MODEL_SIGN,
    MODEL_PROGRESS_PANEL,
    MODEL_JAR,
    MODEL_ICON_2,
    MODEL_ICON_3,
    MODEL_ICON_4,
    MODEL_STROKE_1,
    MODEL_STROKE_2,
    MODEL_STROKE_1_END,
    MODEL_STROKE_2_END,
    MODEL_STROKE_1_MASK,
    MODEL_STROKE_2_MASK,
    MODEL_COUNT
  };
  enum {
    LABEL_LEVEL_NAME,
    LABEL_LEVEL,
    LABEL_LEVEL_NAME_NEED,
    LABEL_LEVEL_NEED,
    LABEL_CAPTION,
    LABEL_UPGRADE,
    LABEL_MONEY,
    LABEL_HEART,
    LABEL_PROGRESS,
    LABEL_COUNT
  };
  enum { BUTTON_PLAY, BUTTON_MENU, BUTTON_HOUSE, BUTTON_WORKSHOP, BUTTON_COUNT };

  explicit CNeedToBuyWindow(kyrcore::CCore* core);
  ~CNeedToBuyWindow() override;

  static void OnPanelWorkshop(CButtonModel* button, float x, float z);

  long HandleKeyboard() override;
  // The chosen level, the money and hearts, and the buttons the player has come to.
  int Show() override;
  void InitLayout() override;

private:
  void FillFormInfo();
};
