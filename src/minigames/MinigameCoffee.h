#pragma once
// CMinigameCoffee: a waiting customer orders a drink, coffee or tea, with two extras, shown in a speech
// bubble; the player serves it by pressing three items of a tray of twelve, which land in the cup. Every
// ordered item earns half a heart, shown in a row of two hearts filled half by half; the level then
// lets the customer wait longer and gives the hearts. The game ends by itself after the third pick.
#include "minigames/FormMinigame.h"
#include "scene/SimpleObject.h"

#include <cstdint>

class CMinigameCoffee : public CFormMinigame {
public:
  static constexpr int kComponents = 12;
  static constexpr int kHeartSlots = 4;
  static constexpr int kExtraGroups = 5;
  enum EComponent { COFFEE, TEA, ZEFIR_1, ZEFIR_2, ZEFIR_3, KONFETA_1, KONFETA_2, PECHENKO_1, PECHENKO_2,
                    PECHENKO_3, LEMON, SUGAR };
  enum EState { STATE_SERVING, STATE_SERVED, STATE_ENDED };
  // The single models: the bubble, the cup's back and front, the bubble's small cup (back and front),
  // the tea bag in the cup and the tea's second bubble icon.
  enum { SINGLE_BUBBLE, SINGLE_CUP_BACK, SINGLE_CUP_FRONT, SINGLE_SMALL_CUP_BACK, SINGLE_SMALL_CUP_FRONT,
         SINGLE_TEA_BAG, SINGLE_TEA_ICON, SINGLE_COUNT };

  explicit CMinigameCoffee(kyrcore::CCore* core);
  ~CMinigameCoffee() override;

  static void OnCoffeeComponent(CButtonModel* button, float x, float z);

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  long AfterLoad(TiXmlElement* form) override;
  int Show() override;

  void SetCustomer(int buyerType, int param) override;
  bool HasEnded() const override { return mState == STATE_ENDED; }
  // The right picks, 0..3.
  SMinigameOutcome Outcome() const override;

  bool InOrder(int component) const;

  int32_t ID_type = -1;
  int32_t mState = STATE_ENDED;
  float mStateTime = 0.0f;
  int32_t mFirstComponent = 1;
  CButtonModel* pComponentButtons[kComponents] = {};
  CSimpleObject mSingles[SINGLE_COUNT];
  CSimpleObject mOrderIcons[kComponents];
  int32_t mOrder[3] = {};
  CSimpleObject mCupItems[kComponents];
  int32_t mPicks = 0;
  int32_t mGoodPicks = 0;
  int32_t mOrderSize = 3;
  // The first component of each extra group: marshmallow, candy, cookie, lemon, sugar.
  int32_t mExtraGroups[kExtraGroups];
  CSimpleObject mHeartFull[kHeartSlots];
  CSimpleObject mHeartEmpty[kHeartSlots];
  CSimpleObject mHeartHalf[kHeartSlots];

private:
  void FillCoffeeFormInfo();
  void LoadModels();
  void OfferTray();
  void TakeOrder();
  void ShowHearts();
  void PointAt(int component, int hint);
  void Pick(int component);
  void PutInCup(int component);
};

// The tray button pressed this frame (its button index in the form), -1 none.
extern int gCoffeeClicked;
extern CMinigameCoffee* gMinigameCoffee;
