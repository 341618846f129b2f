#pragma once
// The overlay played when a level is finished: turning rays, the gold or silver medal with its tail,
// Varuv and a light. The medal and Varuv fly in and grow (0.5 s), the rays shine and turn (2.35 s),
// everything but the light fades (0.2 s); then the level stops it.
#include "scene/EndEffect.h"
#include "scene/SimpleObject.h"

#include "math/KyrMath.h"

class CEffectEndLevel : public CEndEffect {
public:
  static constexpr int kPartCount = 8;
  enum EPart { kRays2, kRays1, kVaruv, kGold, kSilver, kLight, kSilverTail, kGoldTail };
  enum EMedal { kNoMedal, kSilverMedal, kGoldMedal };

  CEffectEndLevel();

  virtual bool Init();
  virtual void Start(int medal);
  virtual void Stop();

  int nMedal = kNoMedal;
  CSimpleObject mParts[kPartCount];
  kyrmath::Vec3 vBase[kPartCount];

private:
  void UpdateArrival() override;
  void UpdateRays(float dt, float k) override;
};
