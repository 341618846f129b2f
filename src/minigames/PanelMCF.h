#pragma once
// CPanelMCF: the strip along the top of the screen in the client's-pet games. Beside the money, the
// clock and the medal coins it has, it flashes the clock red after a penalty, flies a coin from each
// thing found to the money counter, and carries the "Menu" and "Hint" buttons and the glow that a hint
// puts on one thing still to find. Each game owns its panel, drives its clock and updates it itself.
#include "minigames/MinigamePanel.h"

#include <cstdint>

// A press of the panel's "Hint" button, from its callback to the panel's update.
extern uint8_t gPanelHintPressed;

class CPanelMCF : public CMinigamePanel {
public:
  enum { LABEL_TIME_RED = LABEL_TIME_SILVER + 1, LABEL_COUNT };
  enum { BUTTON_MENU, BUTTON_HINT, BUTTON_COUNT };
  // Where the coins fly to: the money counter.
  static const kyrmath::Vec3 kCoinTarget;

  explicit CPanelMCF(kyrcore::CCore* core);

  // "Menu" and Escape in the map minigames: the pause menu over the game.
  static void OnButtonPause(CButtonModel* button, float x, float z);
  static void OnHintButton(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  // Also the sparks by the red clock and the glow under the marked thing.
  long AfterLoad(TiXmlElement* form) override;
  // A coin of value flies from the world point; its value counts once it lands.
  virtual void AddCoin(int value, kyrmath::Vec3 from);

  // A time penalty: the clock jumps ahead and shows red for 1.5 s while it counts up.
  void AddTime(float seconds);
  void SetMarker(const kyrmath::Vec3& position);
  void HideMarker() { bMarker = 0; }
  // The world point lies on one of the panel's own buttons ("Menu", "Hint").
  bool IsOnButton(const kyrmath::Vec3& point) const;

  float fTimeShown = 0.0f;
  float fRedTime = 0.0f;
  kyrmath::Vec3 vMarkerPos{0.0f, 0.0f, 0.0f};
  uint8_t bMarker = 0;
  uint8_t bHintRequest = 0;

protected:
  // Also no marker, no red clock and no hint asked for.
  void ResetPanel() override;
  void UpdateLabels(float dt) override;
  float TrailInterval(float t) const override;

private:
  void FillFormInfo();
};
