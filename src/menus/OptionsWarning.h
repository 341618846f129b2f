#pragma once
// COptionsWarning: after the options set up a new display mode, asks whether to keep it and counts
// 15 seconds down. "Yes" (Space, Enter) writes the mode into the settings file and returns to the
// screen that opened the options; "No", Escape or the end of the countdown brings the last kept mode
// back and returns to the options screen.
#include "interface/FormModel.h"

class COptionsWarning : public CFormModel {
public:
  enum { MODEL_BACKDROP, MODEL_WINDOW, MODEL_COUNT };
  enum { LABEL_TEXT, LABEL_TITLE, LABEL_COUNT };
  enum { BUTTON_YES, BUTTON_NO, BUTTON_COUNT };

  // The answers.
  static constexpr int kKeep = 0;
  static constexpr int kRevert = 1;
  static constexpr float kCountdownSeconds = 15.0f;

  explicit COptionsWarning(kyrcore::CCore* core);
  ~COptionsWarning() override;

  static void OnWarningYes(CButtonModel* button, float x, float z);
  static void OnWarningNo(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  // Space, Enter and keypad Enter keep the mode, Escape reverts; Escape wins.
  long HandleKeyboard() override;
  // The backdrop; the texts before ("Text" label) and after ("TextSeconds") the seconds.
  long AfterLoad(TiXmlElement* form) override;
  int Show() override;
  void InitLayout() override;

  float fTimeLeft = 0.0f;
  MString mTextBefore;
  MString mTextAfter;

private:
  void FillFormInfo();
  void Keep();
  void Revert();
};

// The answer of this frame: -1 none, kKeep or kRevert.
extern int gWarningAnswer;

extern COptionsWarning* gOptionsWarning;
