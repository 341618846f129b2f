#pragma once
// CTrophyMenu: the trophy cabinet. The trophies earned stand on the shelves; the one under the mouse
// lights up, and each earned one sparkles now and then at one of its points. Entering the cabinet with
// every other trophy earned grants the last one. The trophy under the mouse, earned or not, is described
// by a buy hint with its text. "OK" and Escape return to the main menu.
#include "interface/BuyHint.h"
#include "interface/FormModel.h"
#include "menus/TrophyNew.h"
#include "render/Mesh.h"

#include <memory>

class CTrophyMenu : public CFormModel {
public:
    // Model 1 + i is trophy i, model 16 + i its glow; click mesh i is trophy i.
  enum {
    MODEL_BACK,
    MODEL_FIRST_TROPHY,
    MODEL_FIRST_GLOW = MODEL_FIRST_TROPHY + kTrophyCount,
    MODEL_COUNT = MODEL_FIRST_GLOW + kTrophyCount
  };
  enum { LABEL_TITLE, LABEL_COUNT };
  enum { BUTTON_OK, BUTTON_COUNT };
  // Each earned trophy sparkles once this often.
  static constexpr float kSparklePeriod = 1.2f;

  explicit CTrophyMenu(kyrcore::CCore* core);
  ~CTrophyMenu() override;

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  long AfterLoad(TiXmlElement* form) override;
  // The buy hint follows a change of display mode.
  long ReInit(const kyrmath::Rect2* rect) override;
  int Show() override;
  int Hide() override;
  void InitLayout() override;
  void RenderGUI() override;
  virtual long ReleaseAll();

  // How strongly each trophy glows, 0 .. 1.
  float mHighlight[kTrophyCount] = {};
  std::unique_ptr<CBuyHint> mBuyHint;  // null when it did not load: no hints
  MString mTrophyText[kTrophyCount];
  // Where each trophy sparkles, and the seconds towards its next sparkle.
  kyrcore::CMeshPoint mSparklePoints[kTrophyCount];
  float mSparkleTimer[kTrophyCount] = {};

private:
  void FillFormInfo();
  // Grants the last trophy when every other one is earned; true when it asked for the new-trophy window.
  bool GrantAllTrophies();
  void UpdateHighlights(float dt, int picked);
  void UpdateSparkles(float dt);
  void UpdateHint(float dt, int picked);
};

extern CTrophyMenu* gTrophyMenu;
