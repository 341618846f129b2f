#pragma once
// CPanelShow: the strip along the top of the screen in the TV quizzes. Beside the money, the clock and
// the medal coins it flies a coin from each right answer to the money counter with a rising "+20$"
// beside it, and carries the "Menu" button. The clock never stops by itself: the quiz writes its own
// elapsed time into it every frame. Each quiz owns its panel and updates it itself.
#include "minigames/MinigamePanel.h"

class CPanelShow : public CMinigamePanel {
public:
  enum { LABEL_COUNT = LABEL_TIME_SILVER + 1 };
  enum { BUTTON_MENU, BUTTON_COUNT };
  // Where the coins fly to: the money counter.
  static const kyrmath::Vec3 kCoinTarget;

  explicit CPanelShow(kyrcore::CCore* core);

  // A coin of value flies from the world point and a money text rises there; the value counts once
  // the coin lands.
  virtual void AddMoney(int value, kyrmath::Vec3 from);

protected:
  float TrailInterval(float t) const override;

private:
  void FillFormInfo();
};
