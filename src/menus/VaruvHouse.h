#pragma once
// CVaruvHouse: the heroine's house. The player dresses the heroine (three tops and three bottoms, a
// colour for each), sees the hearts held and buys talents for hearts on a shelf of nineteen. A side
// panel carries the hearts, the random-outfit choice and "OK"; Escape returns to the world map as well.
#include "interface/FormModel.h"
#include "interface/SubFormProxy.h"
#include "menus/PanelVaruv.h"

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
  static constexpr float kPanelDepth = 40.0f;

  explicit CVaruvHouse(kyrcore::CCore* core);
  ~CVaruvHouse() override;

  // The house, then the talent purchase window over it.
  long Render() override;
  // Frozen while the talent purchase window is open; the panel, then the house's buttons.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long HandleKeyboard() override;
  // The panel, from the same layout, drawn among the house's models.
  long AfterLoad(TiXmlElement* form) override;
  // 0 ("Show failed") without the house's models; the talent purchase window starts closed.
  int Show() override;
  void InitLayout() override;

  // The talent buttons: remembers the clicked one; Update offers it.
  static void OnTalentButton(CButtonModel* button, float x, float z);
  // Each talent's button by its state: disabled while locked.
  void RefreshTalents();

  std::unique_ptr<CPanelVaruv> mPanel;
  CSubFormProxy mPanelProxy;
  // Set while the purchase window is open: the talents are refreshed once it has closed.
  uint8_t bRefreshTalents = 0;

private:
  void FillFormInfo();
  // A talent that is not owned opens the purchase window at its price.
  void OfferTalent(int button);
};

// The talent button clicked this frame, -1 none.
extern int gTalentClicked;

extern CVaruvHouse* gVaruvHouse;
