#pragma once
// The overlay played when one of the level's money or hearts goals is reached: a ring opens while the
// money or heart icon flies to its place (0.4 s), the rays shine and turn (1.2 s), everything fades,
// the light too (0.2 s).
#include "scene/EndEffect.h"
#include "scene/SimpleObject.h"

#include "math/KyrMath.h"

class CEffectEndGoal : public CEndEffect {
public:
  static constexpr int kPartCount = 6;
  enum EPart { kRays2, kRays1, kLight, kRing, kHeartIcon, kMoneyIcon };
  enum EGoal { kGoalMoney, kGoalHearts, kGoalCount };

  CEffectEndGoal();

  virtual bool Init();
  // id 0 the money goal, 1 the hearts goal; any other id is reported and changes nothing.
  virtual void Start(int id);
  virtual void Stop();

  int nGoal = kGoalMoney;
  CSimpleObject mParts[kPartCount];
  kyrmath::Vec3 vBase[kPartCount];
  CSimpleObject* pIcon[kGoalCount] = {&mParts[kMoneyIcon], &mParts[kHeartIcon]};
  kyrmath::Vec3 vFlightStart{0, 0, 0};
  kyrmath::Vec3 vFlightMid{0, 0, 0};
  kyrmath::Vec3 vFlightEnd{0, 0, 0};

private:
  void UpdateArrival() override;
  void UpdateRays(float dt, float k) override;
};
