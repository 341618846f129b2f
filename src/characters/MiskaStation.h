#pragma once
// The feeding bowl. The pet sits at it and wishes for up to three servings of food, one after the other,
// each a food bubble with a shorter wait than the last; the heroine brings the wished food, the customer
// pays for it and the pet eats. A wish that runs out sends the pet home. The bowl has no worker girls, no
// work sounds, no help and no wear: it never breaks.
#include "characters/Station.h"

namespace kyrgame {
class CStaticObject3D;
}

// The three foods in the bowl (goods 12, 13 and 14), loaded by the level; null where one failed.
extern kyrgame::CStaticObject3D* gFoodModels[3];

class CMiskaStation : public CStation {
public:
  static constexpr int kWaitFood = kWorking;
  static constexpr int kEating = 7;

  void Render() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  void RenderWishBubble() override;
  bool PlaceAnimal(int* outTask, CGroupBuyer* group) override;
  int ReleaseAnimal() override;
  // The bowl wears nothing: it never breaks, so a pet leaving it early cannot leave it broken.
  void CheckBreak() override {}

  // Offers the next serving of a food the pet still wishes; false when none is left to offer.
  bool ChooseFood();

  int nServings = 0;
  int nFood = 0;
  float fEatEffectTimer = 0.0f;

private:
  void UpdateEating(float dt);
  void SendHome();
};
