#pragma once
// CDesignMenu: the salon design screen. A click on a part of the current salon (floor, walls, door,
// panels, curtains, seats, plant) switches it to its next look, for free; the room keeps the choice in
// the profile's design record, so the levels and the workshop show it. The seats stand as the owned
// seat upgrades arrange them. A panel carries "Ok" (the world map) and "Workshop"; Escape returns to
// the world map.
#include "interface/FormModel.h"

#include <cstdint>

class CShop;

class CDesignMenu : public CFormModel {
public:
  enum { MODEL_PANEL, MODEL_COUNT };
  enum { CLICK_PANEL, CLICK_COUNT };
  enum { BUTTON_OK, BUTTON_WORKSHOP, BUTTON_COUNT };
  enum { LABEL_INFO, LABEL_COUNT };
  // Seat places: sofas 0..2, then armchairs 0..1, as the room's present flags count them.
  static constexpr int kSofaPlaces = 3;
  static constexpr int kArmchairPlaces = 2;

  // Which seat pieces stand, and where, for the highest seat upgrade owned.
  struct SSeatLayout {
    uint8_t bSofa[kSofaPlaces];
    uint8_t bArmchair[kArmchairPlaces];
    bool bShifted;  // one armchair or a second sofa: the waiting area moves right
  };

  explicit CDesignMenu(kyrcore::CCore* core);
  ~CDesignMenu() override;

  static void OnWorkshop(CButtonModel* button, float x, float z);

  // Layout 0 (no seat upgrade) to 4 ("upgrade_chair_6") for a salon's row of owned flags.
  static int SeatLayoutOf(const uint8_t* owned);
  static const SSeatLayout& SeatLayout(int layout);
  // Sets the room's present flags and stands every furniture set's seats and their click meshes at
  // the places of the layout.
  static void ArrangeSeats(CShop& room, int layout);

  // The room under the mouse takes the clicks that miss the panel.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  // The room without its goods, then the panel.
  void RenderModels() override;
  // Arranges the seats and loads every look of the room, so that each click shows its new look at once.
  int Show() override;
  // The looks not chosen are let go.
  int Hide() override;
  void InitLayout() override;

private:
  void FillFormInfo();
  static void RenderSeats(CShop& room);
};

extern CDesignMenu* gDesignMenu;
