#pragma once
// The overlay played when one of the level's money or hearts goals is reached: a ring opens while the
// money or heart icon flies to its place (0.4 s), the rays shine and turn (1.2 s), everything but the
// light fades (0.2 s).
#include "scene/RenderList.h"
#include "scene/RenderObject.h"
#include "scene/SimpleObject.h"

#include "math/KyrMath.h"

class CEffectEndGoal : public CRenderObject {
public:
  static constexpr int kPartCount = 6;
  enum EPart { kRays2, kRays1, kLight, kRing, kHeartIcon, kMoneyIcon };
  enum EGoal { kGoalMoney, kGoalHearts, kGoalCount };

  CEffectEndGoal() { bVisible = 0; }

  void Release() override;
  float GetDepth() const override { return vPos.y; }
  void Render() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  virtual bool Init();
  // id 0 the money goal, 1 the hearts goal; any other id is reported and changes nothing.
  virtual void Start(int id);
  virtual void Stop();

  int nPhase = 0;
  kyrmath::Vec3 vPos{0, 45.0f, 0};
  float fTimer = 0.0f;
  int nGoal = kGoalMoney;
  CSimpleObject mParts[kPartCount];
  CRenderList mList;
  kyrmath::Vec3 vBase[kPartCount];
  CSimpleObject* pIcon[kGoalCount] = {&mParts[kMoneyIcon], &mParts[kHeartIcon]};
  kyrmath::Vec3 vFlightStart{0, 0, 0};
  kyrmath::Vec3 vFlightMid{0, 0, 0};
  kyrmath::Vec3 vFlightEnd{0, 0, 0};

private:
  void UpdateFlight();
  void UpdateRays(float dt, float k);
  void FadeAllButLight(float alpha);
};
