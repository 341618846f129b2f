#pragma once
// CMapWarning: over the world map, says that the chosen level needs an upgrade of the salon first and
// names it. "Ok" goes to the workshop; "Cancel" and Escape close the window. The level panel opens it;
// the game updates it every frame and the map draws it.
#include "interface/FormModel.h"

class CMapWarning : public CFormModel {
public:
  enum { LABEL_NAME, LABEL_DESCRIPTION, LABEL_DESCRIPTION2, LABEL_COUNT };
  enum { BUTTON_OK, BUTTON_CANCEL, BUTTON_COUNT };
  // The answers.
  static constexpr int kAnswerOk = 1;
  static constexpr int kAnswerCancel = 2;
  // Clicks and keys are ignored this long after the window opens.
  static constexpr float kInputDelay = 0.3f;

  explicit CMapWarning(kyrcore::CCore* core);
  ~CMapWarning() override;

  static void OnMapWarningOk(CButtonModel* button, float x, float z);
  static void OnMapWarningCancel(CButtonModel* button, float x, float z);

  // Nothing while hidden; "Ok" asks for the workshop, either answer closes the window.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  // 0 ("Wrong upgrade") and nothing shown without an upgrade; else the screen dims and it opens.
  int Show() override;
  int Hide() override;
  // The window, then the icon of the upgrade it names.
  void RenderModels() override;
  void InitLayout() override;

  // The upgrade to name; the level panel sets it before Show.
  int mUpgradeId = -1;
  float mInputDelay = 0.0f;

private:
  void FillFormInfo();
};

// The answer of this frame: 0 none, kAnswerOk, kAnswerCancel.
extern int gMapWarningResult;

extern CMapWarning* gMapWarning;
