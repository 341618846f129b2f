#pragma once
// CStatisticsMenu: the window at the end of a level. It shows the play time against the gold and silver
// times, drops the medal in and counts the medal prize, the level's total and the player's totals up;
// a click or a key skips to the final picture, after which "OK" (Enter, Space, Escape) returns to the
// world map. The reveal reads the level that was played.
#include "interface/FormModel.h"

class CStatisticsMenu : public CFormModel {
public:
  enum {
    MODEL_BACKDROP,
    MODEL_WINDOW,
    MODEL_GOLD_MARK,
    MODEL_SILVER_MARK,
    MODEL_GOLD_MEDAL,
    MODEL_SILVER_MEDAL,
    MODEL_COUNT
  };
  enum { BUTTON_OK, BUTTON_COUNT };
  enum {
    LABEL_TITLE,
    LABEL_TIME_NAME,
    LABEL_GOLD_TIME_NAME,
    LABEL_SILVER_TIME_NAME,
    LABEL_TIME,
    LABEL_GOLD_TIME,
    LABEL_SILVER_TIME,
    LABEL_FOR_LEVEL,
    LABEL_GOT_NAME,
    LABEL_PRIZE_NAME,
    LABEL_GOT_MONEY,
    LABEL_GOT_HEART,
    LABEL_PRIZE_MONEY,
    LABEL_PRIZE_HEART,
    LABEL_LEVEL_TOTAL_NAME,
    LABEL_LEVEL_TOTAL_MONEY,
    LABEL_LEVEL_TOTAL_HEART,
    LABEL_TOTAL_TITLE,
    LABEL_TOTAL_NAME,
    LABEL_TOTAL_MONEY,
    LABEL_TOTAL_HEART,
    LABEL_COUNT
  };
  explicit CStatisticsMenu(kyrcore::CCore* core);
  ~CStatisticsMenu() override;

  // The buttons and keys, once the window has dropped in.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  // Enter, keypad Enter, Space and Escape return to the world map.
  long HandleKeyboard() override;
  long AfterLoad(TiXmlElement* form) override;
  int Show() override;
  int Hide() override;
  void InitLayout() override;

private:
  void FillFormInfo();
};

extern CStatisticsMenu* gStatisticsMenu;
