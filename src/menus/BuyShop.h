#pragma once
// CBuyShop: the announcement of a newly opened salon, shown once over the world map when salon 2 (the
// window of BuyShop2.xml) or salon 3 (BuyShop3.xml) opens. "Ok", Escape, Enter or Space return to the
// map, which then sets off its fireworks over the new salon.
#include "interface/FormModel.h"
#include "menus/Konfeti.h"

class CBuyShop : public CFormModel {
public:
  enum { MODEL_WINDOW, MODEL_SALON2, MODEL_SALON3, MODEL_COUNT };
  enum { LABEL_TITLE, LABEL_DESCRIPTION, LABEL_COUNT };
  enum { BUTTON_OK, BUTTON_COUNT };
  // The confetti: four pictures, a quarter of the pieces each.
  static constexpr int kConfettiCount = 140;
  static constexpr int kConfettiKinds = 4;

  explicit CBuyShop(kyrcore::CCore* core);
  ~CBuyShop() override;

  static void OnBuyShopOk(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  // The confetti's models, drawn among the window's own.
  long AfterLoad(TiXmlElement* form) override;
  // The picture of its salon; the screen dims, the confetti starts afresh and the window drops in.
  int Show() override;
  void InitLayout() override;
  virtual long ReleaseAll();

  // 1 in the window of salon 2, 0 in that of salon 3; the game sets it after loading.
  uint8_t bRoom2 = 0;
  CKonfeti mConfetti[kConfettiCount];

private:
  void FillFormInfo();
};

extern CBuyShop* gBuyShop2;
extern CBuyShop* gBuyShop3;
