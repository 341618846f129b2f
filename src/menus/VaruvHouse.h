#pragma once
// CVaruvHouse: the heroine's house. The player dresses the heroine (three tops and three bottoms, a
// colour for each), sees the hearts held and buys talents for hearts on a shelf of nineteen. A side
// panel carries the hearts, the random-outfit choice and "OK"; Escape returns to the world map as well.
#include "interface/BuyHint.h"
#include "interface/FormModel.h"
#include "interface/SubFormProxy.h"
#include "menus/PanelVaruv.h"
#include "menus/PriceTag.h"
#include "render/Font.h"
#include "render/Mesh.h"
#include "scene/SimpleObject.h"
#include "scene/TalentTable.h"

#include <memory>

class CVaruvHouse : public CFormModel {
public:
  // Models: the room, the costume thumbnails (_a takes the colour, _k keeps its own), the dressed
  // figure and the colour swatches.
  enum {
    MODEL_BACK,
    MODEL_TOP_A1,
    MODEL_TOP_A2,
    MODEL_TOP_A3,
    MODEL_TOP_K1,
    MODEL_TOP_K2,
    MODEL_TOP_K3,
    MODEL_BOTTOM_A1,
    MODEL_BOTTOM_A2,
    MODEL_BOTTOM_A3,
    MODEL_BOTTOM_K1,
    MODEL_BOTTOM_K2,
    MODEL_BOTTOM_K3,
    MODEL_FIGURE_TOP_A,
    MODEL_FIGURE_TOP_K,
    MODEL_FIGURE_BOTTOM_A,
    MODEL_FIGURE_BOTTOM_K,
    MODEL_BOTTOM_SWATCH_A,
    MODEL_BOTTOM_SWATCH,
    MODEL_TOP_SWATCH_A,
    MODEL_TOP_SWATCH,
    MODEL_COUNT
  };
  // Buttons: the costumes, the colour arrows, then the talents (talent t is button t + 10).
  enum {
    BUTTON_TOP_1,
    BUTTON_TOP_2,
    BUTTON_TOP_3,
    BUTTON_BOTTOM_1,
    BUTTON_BOTTOM_2,
    BUTTON_BOTTOM_3,
    BUTTON_TOP_COLOR_UP,
    BUTTON_TOP_COLOR_DOWN,
    BUTTON_BOTTOM_COLOR_UP,
    BUTTON_BOTTOM_COLOR_DOWN,
    BUTTON_FIRST_TALENT,
    BUTTON_COUNT = BUTTON_FIRST_TALENT + 19
  };
  static constexpr int kCostumes = 3;

  explicit CVaruvHouse(kyrcore::CCore* core);
  ~CVaruvHouse() override;

  // The house, then the talent purchase window over it.
  long Render() override;
  // Frozen while the talent purchase window is open; else the tags blink, the panel and the buttons
  // run, the figure is dressed again when the look changed, and the pointed or clicked talent is
  // answered.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // The panel and the price boxes follow the new screen.
  long ReInit(const kyrmath::Rect2* rect) override;
  long HandleKeyboard() override;
  // The outfit meshes, the palette, the shelf and its tags, the panel (from the same layout), the
  // price font and the buy hint. Whatever is missing is logged and left out: the house always loads.
  long AfterLoad(TiXmlElement* form) override;
  // The render list, then the tags shown.
  void RenderModels() override;
  // The widgets, then the prices and the buy hint.
  void RenderGUI() override;
  // 0 ("Show failed") without the house's models. A look never chosen gets a random outfit first.
  int Show() override;
  int Hide() override;
  // The outfit meshes' textures come and go with the house's.
  void LoadTextures() override;
  void UnloadTextures() override;
  void InitLayout() override;

  // The costume buttons: the top or the bottom costume 0, 1 or 2.
  static void OnTopCostume0(CButtonModel* button, float x, float z);
  static void OnTopCostume1(CButtonModel* button, float x, float z);
  static void OnTopCostume2(CButtonModel* button, float x, float z);
  static void OnBottomCostume0(CButtonModel* button, float x, float z);
  static void OnBottomCostume1(CButtonModel* button, float x, float z);
  static void OnBottomCostume2(CButtonModel* button, float x, float z);
  // The colour arrows: the next or the previous palette colour.
  static void OnTopColorUp(CButtonModel* button, float x, float z);
  static void OnTopColorDown(CButtonModel* button, float x, float z);
  static void OnBottomColorUp(CButtonModel* button, float x, float z);
  static void OnBottomColorDown(CButtonModel* button, float x, float z);
  // The panel's "Surprise me": a random outfit now.
  static void OnRandomSuit(CButtonModel* button, float x, float z);
  // The talent buttons: the one clicked and the one under the mouse in this update.
  static void OnTalentClick(CButtonModel* button, float x, float z);
  static void OnTalentHover(CButtonModel* button, float x, float z);

  // Dresses the figure in the profile's costumes and colours and tints the thumbnails and swatches.
  void ApplyOutfit();
  // A random costume and colour for the top and the bottom in the profile.
  void RandomOutfit();
  // Each talent's shelf object, button and tag by its state; nothing before the buttons exist.
  void RefreshTalents();

  // Talent t's shelf object and price tag.
  CSimpleObject& TalentObject(int t) {
    return t < kComboTalentCount ? mComboTalents[t] : mSingleTalents[t - kComboTalentCount];
  }
  SPriceTag& TalentTag(int t) {
    return t < kComboTalentCount ? mComboTags[t] : mSingleTags[t - kComboTalentCount];
  }

  std::unique_ptr<CPanelVaruv> mPanel;
  CSubFormProxy mPanelProxy;
  // Costume k's two parts: the one that takes the colour (_a) and the one that keeps its own (_k).
  kyrcore::CMesh mTopMeshA[kCostumes];
  kyrcore::CMesh mTopMeshK[kCostumes];
  kyrcore::CMesh mBottomMeshA[kCostumes];
  kyrcore::CMesh mBottomMeshK[kCostumes];
  CSimpleObject mComboTalents[kComboTalentCount];
  CSimpleObject mSingleTalents[kSingleTalentCount];
  SPriceTag mComboTags[kComboTalentCount];
  SPriceTag mSingleTags[kSingleTalentCount];
  kyrcore::CFont mFontPrice;
  // Set once the purchase window was opened: the next update looks at the talents again.
  uint8_t bRefreshTalents = 0;
  // Describes the talent under the mouse; null when its layout could not be loaded.
  std::unique_ptr<CBuyHint> mBuyHint;

private:
  void FillFormInfo();
  void LoadOutfitMeshes();
  void LoadShelf();
  void LoadPriceFont(TiXmlElement* form);
  void LoadBuyHint();
  // The buy hint for talent t, next to its tag.
  void ShowBuyHint(int t);
  void ForEachOutfitMesh(void (*action)(kyrcore::CMesh&));
  // The talent button clicked opens the purchase window, unless the talent is owned.
  void HandleTalentClick(int button);
  // Lights the talent pointed at, dims the one left, and shows or fades the buy hint.
  void HandleTalentHover(int button, int previous);
  void BlinkTags(float dt);

  kyrgame::SInitInfoFont mFontPriceInfo;
};

// The talent button clicked, and the one under the mouse, in the house's current update; -1 none.
extern int gTalentClicked;
extern int gTalentHovered;

extern CVaruvHouse* gVaruvHouse;
