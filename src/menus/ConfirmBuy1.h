#pragma once
// CConfirmBuy1: asks the player to confirm buying an upgrade or goods for money, for the workshop and
// the goods shop: the upgrade's icon, name, description and price. "Ok" buys (it is disabled while the
// purchase is not possible), "Cancel" and Escape close the window. The game updates it every frame; the
// screen that opened it draws it.
#include "interface/FormModel.h"

class CConfirmBuy1 : public CFormModel {
public:
  enum { LABEL_NAME, LABEL_DESCRIPTION, LABEL_PRICE_NAME, LABEL_PRICE, LABEL_COUNT };
  enum { BUTTON_OK, BUTTON_CANCEL, BUTTON_COUNT };
  static constexpr int kAnswerOk = 1;
  static constexpr int kAnswerCancel = 2;
  static constexpr float kInputDelay = 0.3f;

  explicit CConfirmBuy1(kyrcore::CCore* core);
  ~CConfirmBuy1() override;

  static void OnOk(CButtonModel* button, float x, float z);
  static void OnCancel(CButtonModel* button, float x, float z);

  // Nothing while hidden; the answer counts once the first 0.3 s are over.
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  // 0 ("Wrong upgrade") and nothing shown without an upgrade.
  int Show() override;
  int Hide() override;
  void InitLayout() override;
  // The upgrade's icon over the window.
  void RenderModels() override;

  // The upgrade to buy; the opener sets it before Show.
  int nUpgrade = -1;
  float fOpenTime = 0.0f;

private:
  void FillFormInfo();
  // Buys the upgrade for the current salon and closes; stays open when it cannot be bought.
  void Buy();
};

// The answer of this frame: 0 none, kAnswerOk, kAnswerCancel.
extern int gConfirmResult;

extern CConfirmBuy1* gConfirmBuy1;
