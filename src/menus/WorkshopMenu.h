#pragma once
// CWorkshopMenu: the upgrade shop of the current salon, drawn as the salon itself with every object
// that can be upgraded standing at its place. What the player does not own yet is a dim ghost under a
// blinking price tag; the mouse lights it up with the upgrade applied and opens the buy hint, and a
// click asks the purchase confirmation. While the next level's upgrade is missing only that one is
// offered, and an arrow points at it. A panel carries "Ok" (the world map) and "Design" (the salon
// design screen); "Tovar" in the room opens the goods shop from the third level on. Escape returns to
// the world map.
#include "base/PlayerInfo.h"
#include "interface/BuyHint.h"
#include "interface/FormModel.h"
#include "menus/WorkshopItem.h"
#include "render/Font.h"
#include "scene/AnimationScenary.h"
#include "scene/SimpleObject.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "game/TriangleObject3D.h"

class CWorkshopMenu : public CFormModel {
public:
  enum { MODEL_PANEL, MODEL_COUNT };
  enum { BUTTON_OK, BUTTON_DESIGN, BUTTON_TOVAR, BUTTON_COUNT };
  enum { LABEL_MONEY, LABEL_MONEY_NAME, LABEL_COUNT };
  enum { CLICK_SHKAF, CLICK_GIRL_2, CLICK_GIRL_3, CLICK_FEN, CLICK_COMB, CLICK_COUNT };

  explicit CWorkshopMenu(kyrcore::CCore* core);
  ~CWorkshopMenu() override;

  static void OnDesign(CButtonModel* button, float x, float z);
  // Nothing while the next level's upgrade is missing.
  static void OnTovar(CButtonModel* button, float x, float z);
  // Escape returns to the world map; the salon design screen reads its keys the same way.
  static long HandleMapKey(kyrcore::CCore* core);

  long HandleKeyboard() override;
  // Waits while the purchase confirmation is open; after it closes the screen is refreshed. Grants the
  // all-upgrades trophy on the first frame on which the three salons are complete.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Render() override;
  long Release(int flag) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long AfterLoad(TiXmlElement* form) override;
  long InitInterface(TiXmlElement* form) override;
  void RenderModels() override;
  void RenderGUI() override;
  // Places every object of the salon and reads what is offered, owned and needed.
  int Show() override;
  // The salon's objects go back to their places and full colour for the level.
  int Hide() override;
  void InitLayout() override;

  // Every upgrade offered up to each salon's last level (16, 32, 48) is owned in that salon, once the
  // last level is open.
  static bool AllUpgradesBought(const SPlayerInfo& player);
  // Nothing left that the money held could buy in this salon.
  static bool NothingToBuy();
  // Some goods of this salon can be bought now (the goods button calls for attention).
  static bool NewGoodsOnOffer();

  // Every item, in the order their prices are drawn.
  std::vector<CWorkshopItem*> Items();

  CSimpleObject mTovarSign;
  CSimpleObject mTovarSignText;
  float fTovarBlink = 0.0f;  // seconds of the goods button's call for attention
  uint8_t bRefresh = 0;
  CWorkshopItem mShkaf;
  CWorkshopItem mStations1[6];
  CWorkshopItem mStations2[6];  // entries 3 and 4 stay empty
  CWorkshopItemPair mStationSteps1[6];
  CWorkshopItemPair mStationSteps2[4];
  CWorkshopItem mWorkers[3];
  CWorkshopItem mCoffee[2];
  CWorkshopItem mReklama[3];
  CWorkshopItem mTV[3];
  CWorkshopItem mChairs[4];
  CWorkshopItem mKovrik[3];
  CWorkshopItem mKovrikSpeed[3];
  CWorkshopItem mFenComb[2];
  kyrcore::CFont mFontPrice;
  CSimpleObject mArrowRight;
  CSimpleObject mArrowLeft;
  // The arrows' strip runs through the layout's "Strelka" scenario.
  CAnimationScenary mArrowScenario;
  SAnimState mArrowAnim;
  CSimpleObject mArrowDone;
  // The hair dryer and the comb, and the click meshes of the things the level does not pick itself.
  CSimpleObject mModelFen;
  CSimpleObject mModelComb;
  // The vet's station with the doctor and the stylist with Lena: how the two look on offer.
  CSimpleObject mModelDocStation;
  CSimpleObject mModelLenaStation;
  std::unique_ptr<kyrgame::CTriangleObject3D> mClick[CLICK_COUNT];

private:
  // The passes over the items, each in an order of its own.
  enum { PASS_UPDATE, PASS_RENDER, PASS_PRICE, PASS_COUNT };
  // A group of items: where Show places item k, where the price tags stand over the items, how many
  // of its first items the salon is given from the start (they carry no tag and are never refreshed),
  // whether Hide lights the group again (its highlight colours the level's or the room's own things),
  // and its rank in each pass.
  struct SItemGroup {
    std::vector<CWorkshopItem*> items;
    std::function<kyrmath::Vec3(int k)> place;
    kyrmath::Vec3 tagOffset;
    size_t given = 0;
    bool relight = false;
    int rank[PASS_COUNT] = {};
  };

  void FillFormInfo();
  void SetUpItems();
  void SetUpStationItems();
  void SetUpStaffStationItems();
  void SetUpRugItems();
  void SetUpCoffeeAndStandItems();
  void SetUpTVItems();
  void SetUpSeatItems();
  void SetUpCabinetAndTools();
  void SetUpPeopleItems();
  void SetUpGroups();
  // The items of the groups ranked from..to-1 in a pass, by rank; the groups of one rank take turns,
  // item by item.
  std::vector<CWorkshopItem*> InPass(int pass, int from = 0, int to = std::numeric_limits<int>::max()) const;
  void LoadPriceTags();
  // The level's and the room's own things at their workshop places.
  void PlaceRoom();
  // The girls on offer stand at their places, the others are away.
  void ShowWorkers();
  void ShowArrows();
  // The goods button runs through its strip while goods are on offer.
  void ShowTovarBlink();
  void UpdateTovarBlink(float dt);
  void UpdateItems(float dt);
  void UpdateArrows(float dt);
  // Opens the purchase confirmation for the upgrade clicked this frame, when it may be bought.
  void Buy();

  std::unique_ptr<CBuyHint> mBuyHint;
  std::vector<SItemGroup> mGroups;
};

extern CWorkshopMenu* gWorkshopMenu;
