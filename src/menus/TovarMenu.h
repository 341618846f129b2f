#pragma once
// CTovarMenu: the goods shop of the current salon, opened from the workshop: a shelf with the fifteen
// kinds of goods a salon can sell. Each kind is put on sale by buying its goods upgrade (ids 30..44).
// Goods the player can buy now stand as dim ghosts over a blinking price tag and light up under the
// mouse; goods on sale already stand in full colour; goods not offered yet are nearly invisible.
// Pointing at goods describes them in the buy hint; a click on goods that can be bought opens the
// purchase confirmation. "Ok" and Escape go back to the workshop.
#include "base/UpgradeIds.h"
#include "interface/FormModel.h"
#include "menus/PriceTag.h"
#include "render/Font.h"
#include "render/Mesh.h"
#include "scene/Shop.h"

#include <cstdint>
#include <memory>

class CBuyHint;

class CTovarMenu : public CFormModel {
public:
  enum { MODEL_BACK, MODEL_COUNT };
  enum { BUTTON_OK, BUTTON_COUNT };
  enum { LABEL_TITLE, LABEL_MONEY_NAME, LABEL_MONEY, LABEL_COUNT };
  enum { POINTS_TOVAR, POINTS_PAKET, POINTS_TOVAR_TAG, POINTS_PAKET_TAG, POINTS_COUNT };
  static constexpr int kGoodsCount = CShop::kGoodsCount;
  // Kinds 12..14 are the bags of food; they stand on the "Paket" points, the others on "Tovar".
  static constexpr int kFirstFood = 12;

  explicit CTovarMenu(kyrcore::CCore* core);
  ~CTovarMenu() override;

  // Remembers the released button; Update acts on it.
  static void OnButton(CButtonModel* button, float x, float z);
  // The goods upgrade that puts kind k on sale, and the kind an upgrade index (id - 30) puts on sale.
  static int UpgradeOfGoods(int kind);
  static int GoodsOfUpgrade(int index);

  // Waits while the confirmation is open; after it closed, shows the shop anew.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  // The shop, then the confirmation over it.
  long Render() override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long Release(int flag) override;
  // The goods' click meshes, models and tags, the point sets, the price font and the buy hint.
  long AfterLoad(TiXmlElement* form) override;
  // The backdrop and the goods, then the shown tags.
  void RenderModels() override;
  // The labels, the prices on the shown tags, the buy hint.
  void RenderGUI() override;
  // Stands every goods kind at its place, the money held, and every kind's look as its state says.
  int Show() override;
  // Leaves for the workshop.
  int Hide() override;
  void LoadTextures() override;
  // The workshop calls it when it closes; the shop keeps its pictures, the backdrop's loaded again.
  void UnloadTextures() override;
  void InitLayout() override;

  // The look of every kind for its state in the current salon; hovered is the upgrade index (id - 30)
  // under the mouse, -1 none.
  void RefreshGoods(int hovered);

  SPriceTag mTags[kGoodsCount];                                          // by kind
  CSimpleObject mGoods[kGoodsCount];                                     // by kind
  std::unique_ptr<kyrgame::CTriangleObject3D> mGoodsClick[kGoodsCount];  // by upgrade index; null: not loaded
  int mBuyable[kGoodsCount] = {};  // by upgrade index: the id while it can be bought, else -1
  int mShown[kGoodsCount] = {};    // by upgrade index: the id while it can be bought or is owned, else -1
  kyrcore::CMeshPoint mPoints[POINTS_COUNT];
  kyrcore::CFont mFontPrice;
  kyrgame::SInitInfoFont mFontPriceInfo;
  uint8_t bRefresh = 0;
  std::unique_ptr<CBuyHint> mBuyHint;  // null when it could not be loaded

private:
  void FillFormInfo();
  void LoadClicks();
  void LoadGoods();
  void LoadPriceFont(TiXmlElement* form);
  void PlaceGoods();
  // The upgrade index of the goods under the mouse that can be bought (hovered) and of the goods the
  // hint describes (bought or buyable); -1 for none. Goods not offered are passed over.
  void PickGoods(int& hovered, int& described) const;
  void OpenConfirm(int index);
};

// The button released this frame, -1 none.
extern int gTovarButton;

extern CTovarMenu* gTovarMenu;
