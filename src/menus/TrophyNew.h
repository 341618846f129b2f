#pragma once
// CTrophyNew: the announcement of one newly earned trophy, shown over the screen that granted it. Its
// Show marks the trophy as earned; the trophy fades in while the window drops in. "OK", Escape, Enter
// or Space return to the screen underneath.
#include "base/Trophies.h"
#include "interface/FormModel.h"

class CTrophyNew : public CFormModel, public ITrophyService {
public:
  enum { MODEL_WINDOW, MODEL_FIRST_TROPHY, MODEL_COUNT = MODEL_FIRST_TROPHY + kTrophyCount };
  enum { LABEL_TITLE, LABEL_EARNED, LABEL_TROPHY, LABEL_COUNT };
  enum { BUTTON_OK, BUTTON_COUNT };
  static constexpr float kFadeSeconds = 0.7f;

  explicit CTrophyNew(kyrcore::CCore* core);
  ~CTrophyNew() override;

  // The texts "strTrophy00" .. "strTrophy14" of the layout.
  static void ReadTrophyTexts(TiXmlElement* form, MString* texts);

  static void OnOk(CButtonModel* button, float x, float z);

  // Sets the trophy and asks for the window over the current screen.
  void AnnounceTrophy(int trophy) override;

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  long AfterLoad(TiXmlElement* form) override;
  int Show() override;
  void InitLayout() override;
  virtual long ReleaseAll();

  // The trophy to announce (0 .. 14), -1 none.
  int nTrophy = -1;
  MString mTrophyText[kTrophyCount];
  float fFadeTime = 0.0f;

private:
  void FillFormInfo();
  void SetTrophyAlpha(float alpha);
};

extern CTrophyNew* gTrophyNew;
