#pragma once
// CNeedToBuyWindow: the panel at the bottom of the world map: the chosen level, the money and hearts
// held, the progress of the whole game (48 levels and 7 minigames), and the "Play", "Menu",
// heroine's-house and workshop buttons. When the chosen level needs an upgrade of its salon that is not
// bought yet, a sign slides out naming it and "Play" opens the map warning instead. Arrows point the
// way in the tutorial, and sparkles rise over the house and the workshop while a talent or an upgrade
// can be bought. The map creates it from its own layout, updates and draws it. Escape on the map
// returns to the main menu through the panel.
#include "interface/FormModel.h"
#include "render/Mesh.h"
#include "scene/AnimationScenary.h"

#include <cstdint>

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
  // The whole game's progress: 48 levels and 7 minigames.
  static constexpr int kProgressScale = 55;

  explicit CNeedToBuyWindow(kyrcore::CCore* core);
  ~CNeedToBuyWindow() override;

  static void OnPanelPlay(CButtonModel* button, float x, float z);
  static void OnPanelWorkshop(CButtonModel* button, float x, float z);
  // The upgrade the current level needs and its salon has not bought, -1 none.
  static int MissingUpgrade();

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  long AfterLoad(TiXmlElement* form) override;
  void RenderModels() override;
  // The chosen level, the money and hearts, the need sign and the buttons the player has come to.
  int Show() override;
  void InitLayout() override;
  virtual long ReleaseAll();
  // The bar runs to the target: up in 1 s, or from empty in 2 s when the target is below what it shows.
  virtual void SetProgress(int target);
  // The bar drawn at fill f (0..1).
  void SetBarFill(float f);
  // The map entered afresh: the bar shows and aims at nothing.
  void ResetProgress();
  // The bar stops where it was going.
  void FinishProgress();

  int mBarValue = 0;
  int mBarTarget = 0;
  float mBarTime = 0.0f;
  float mBarDuration = 0.0f;
  int mNeededUpgrade = -1;
  uint8_t bNeedUpgrade = 0;
  float mSlideTime = 0.0f;
  uint8_t bSliding = 0;
  uint8_t bTalentAffordable = 0;
  uint8_t bUpgradeAffordable = 0;
  // Set while Show runs its first update: a key pressed this frame belonged to the screen before.
  uint8_t bShowing = 0;
  CSimpleObject mArrowStart;
  CSimpleObject mArrowWorkshop;
  CSimpleObject mArrowHouse;
  SAnimState mArrowState;
  CAnimationScenary mArrowScenario;
  kyrcore::CMeshPoint mWorkshopSparks;
  kyrcore::CMeshPoint mHouseSparks;
  int mWorkshopSparkCount = 0;
  int mHouseSparkCount = 0;
  float mWorkshopSparkTime = 0.0f;
  float mHouseSparkTime = 0.0f;

private:
  void FillFormInfo();
  void ShowNeed(int upgrade);
  void ShowLevel();
  static bool PlayHeld();
  void UpdatePlayHold();
  void UpdateSlide(float dt);
  void UpdateArrows(float dt);
  void UpdateSparks(float dt, bool on, const kyrcore::CMeshPoint& points, float& clock);
  void UpdateBar(float dt);
};
