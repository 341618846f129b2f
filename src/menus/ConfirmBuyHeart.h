#pragma once
// CConfirmBuyHeart: asks the player to confirm buying a talent of the heroine's house for hearts. It
// shows the talent's caption, description, picture (and the level marks of a combo talent) and price;
// "Ok" buys it when the hearts cover the price, "Cancel" and Escape close it. The shelf fills it in and
// opens it; the game updates it every frame and the house draws it over itself. It also holds the
// talents' names, captions and descriptions that other windows show.
#include "interface/FormModel.h"

class CConfirmBuyHeart : public CFormModel {
public:
  enum { LABEL_NAME, LABEL_DESCRIPTION, LABEL_PRICE_NAME, LABEL_PRICE, LABEL_COUNT };
  enum { BUTTON_OK, BUTTON_CANCEL, BUTTON_COUNT };
  static constexpr int kSingleCount = 10;
  static constexpr int kComboCount = 9;
  static constexpr int kMarkCount = 3;
  // Clicks and keys are ignored this long after the window opens.
  static constexpr float kInputDelay = 0.3f;

  explicit CConfirmBuyHeart(kyrcore::CCore* core);
  ~CConfirmBuyHeart() override;

  static void OnConfirmHeartOk(CButtonModel* button, float x, float z);
  static void OnConfirmHeartCancel(CButtonModel* button, float x, float z);

  // Nothing while hidden; acts on the answer once the first 0.3 s are over.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // Escape answers cancel.
  long HandleKeyboard() override;
  // The talents' texts and the pictures and level marks.
  long AfterLoad(TiXmlElement* form) override;
  void RenderModels() override;
  // 0 ("Wrong upgrade") when no talent is set; else fills the window and shows it.
  int Show() override;
  int Hide() override;
  void InitLayout() override;

  // The talent to buy: a single talent (talent 9 + nSingle) or a combo talent; the other is -1.
  int nSingle = -1;
  int nCombo = -1;
  int nPrice = 0;
  float fElapsed = 0.0f;
  MString mSingleNames[kSingleCount];
  MString mComboNames[kComboCount];
  MString mSingleCaps[kSingleCount];
  MString mComboCaps[kComboCount];
  MString mSingleTexts[kSingleCount];
  MString mComboTexts[kComboCount];
  CSimpleObject mSingleTalismans[kSingleCount];
  CSimpleObject mComboTalismans[kComboCount];
  CSimpleObject mLevelMarks[kMarkCount];

private:
  void FillFormInfo();
  void LoadTexts(TiXmlElement* form);
  void LoadPictures();
  void Buy();
};

// The answer of this frame: 0 none, 1 OK, 2 cancel.
extern int gConfirmBuyHeartAnswer;

extern CConfirmBuyHeart* gConfirmBuyHeart;
