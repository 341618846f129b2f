#pragma once
// CWorkshopMenu: the upgrade shop of the current salon, drawn as the salon itself with every object
// that can be upgraded. A panel carries "Ok" (the world map) and "Design" (the salon design screen);
// "Tovar" in the room opens the goods shop. Escape returns to the world map.
#include "base/PlayerInfo.h"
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
  // Waits while the purchase confirmation is open; grants the all-upgrades trophy on the first frame on
  // which the three salons are complete.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  // The money held.
  int Show() override;
  void InitLayout() override;

  // Every upgrade offered up to each salon's last level (16, 32, 48) is owned in that salon, once the
  // last level is open.
  static bool AllUpgradesBought(const SPlayerInfo& player);

private:
  void FillFormInfo();
};

extern CWorkshopMenu* gWorkshopMenu;
