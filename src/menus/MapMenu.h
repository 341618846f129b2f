#pragma once
// CMapMenu: the world map between levels: the heroine's house, the three salons and, at the bottom,
// the level panel with the chosen level. From here the player visits the house and the workshop of the
// current salon, and the map announces each newly opened salon once. Escape (through the panel)
// returns to the main menu.
#include "interface/FormModel.h"
#include "menus/NeedToBuyWindow.h"

#include <memory>

class CMapMenu : public CFormModel {
public:
  enum { MODEL_BACK, MODEL_COUNT = 4 };
  enum { BUTTON_HOUSE, BUTTON_SHOP1, BUTTON_SHOP2, BUTTON_SHOP3, BUTTON_COUNT };
  // Everything the map places sits this much higher on the screen than in its model file.
  static const kyrmath::Vec3 kMapOffset;

  explicit CMapMenu(kyrcore::CCore* core);
  ~CMapMenu() override;

  static void OnMapVaruvHouse(CButtonModel* button, float x, float z);
  static void OnMapShop1(CButtonModel* button, float x, float z);
  static void OnMapShop2(CButtonModel* button, float x, float z);
  static void OnMapShop3(CButtonModel* button, float x, float z);
  // The salon tier (0, 1, 2) of a level: levels 1-16, 17-32, 33-48.
  static int RoomTier(int level);

  long Render() override;
  // Offers a newly opened salon; otherwise, unless the map warning is open, the buttons and the panel.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  // The level panel, from the map's own layout.
  long AfterLoad(TiXmlElement* form) override;
  // Saves the player and shows what the player has come to.
  int Show() override;
  void InitLayout() override;
  // The buttons of the house and of the salons, and the panel, for the current level.
  virtual void RefreshRoom();

  std::unique_ptr<CNeedToBuyWindow> mPanel;

private:
  void FillFormInfo();
  // Asks for a salon offer that is due; true when it did.
  bool OfferSalon();
};

extern CMapMenu* gMapMenu;
