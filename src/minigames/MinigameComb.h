#pragma once
// CMinigameComb: the comb game at the style station. The customer's pet tries on a few hairdos one
// after another ("Forward", "Back"); each is worth 1 to 4 coins, shown in the coin row, and "Ok" takes the
// one on the pet. Only one hairdo is the best, and it is seldom the first one shown. The coins' money goes
// onto the customer's bill and the pet goes back to its owner.
#include "minigames/FormMinigame.h"
#include "scene/SimpleObject.h"

#include <cstdint>
#include <vector>

class CMinigameComb : public CFormMinigame {
public:
  static constexpr int kPetTypes = 10;
  static constexpr int kHairdos = 6;
  enum { BUTTON_OK, BUTTON_FORWARD, BUTTON_BACK, BUTTON_COUNT };

  explicit CMinigameComb(kyrcore::CCore* core);
  ~CMinigameComb() override;

  static void OnCombForward(CButtonModel* button, float x, float z);
  static void OnCombBack(CButtonModel* button, float x, float z);

  // The customer's pet and the hairdos to offer.
  void SetCustomer(int buyerType, int param) override;
  bool HasEnded() const override { return mDone == 1; }
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int) override;
  void RenderModels() override;
  int Show() override;
  long InitModel() override;
  void InitLayout() override;
  // Puts hairdo k of the ones offered on the pet (wrapping round at both ends) and shows its coins.
  void Select(int k);

  int ID_type = -1;
  int mSelected = 0;
  std::vector<int> mHairdoOrder;
  std::vector<int> mCoinsOf;
  int mShowCount = 4;
  int mDone = -1;  // 1 once the result has played: the level pays then
  CSimpleObject mPetBases[kPetTypes];
  CSimpleObject mHairdos[kPetTypes][kHairdos];
  int mBestMoney = 0;

private:
  // "Ok" pressed: the hint, the result and the customer's voice.
  void FinishGame();
};

extern uint8_t gCombForward;
extern uint8_t gCombBack;

extern CMinigameComb* gMinigameComb;
