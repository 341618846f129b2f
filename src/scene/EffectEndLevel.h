#pragma once
// The overlay played when a level is finished: turning rays, the gold or silver medal with its tail,
// Varuv and a light. The medal and Varuv fly in and grow (0.5 s), the rays shine and turn (2.35 s),
// everything but the light fades (0.2 s); then the level stops it.
#include "scene/RenderList.h"
#include "scene/RenderObject.h"
#include "scene/SimpleObject.h"

#include "math/KyrMath.h"

class CEffectEndLevel : public CRenderObject {
public:
  static constexpr int kPartCount = 8;
  enum EPart { kRays2, kRays1, kVaruv, kGold, kSilver, kLight, kSilverTail, kGoldTail };
  enum EMedal { kNoMedal, kSilverMedal, kGoldMedal };

  CEffectEndLevel() { bVisible = 0; }

  void Release() override;
  float GetDepth() const override { return vPos.y; }
  void Render() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  virtual bool Init();
  virtual void Start(int medal);
  virtual void Stop();

  int nPhase = 0;
  kyrmath::Vec3 vPos{0, 45.0f, 0};
  float fTimer = 0.0f;
  int nMedal = kNoMedal;
  CSimpleObject mParts[kPartCount];
  CRenderList mList;
  kyrmath::Vec3 vBase[kPartCount];

private:
  void UpdateFlyIn();
  void UpdateRays(float dt, float k);
  void FadeAllButLight(float alpha);
};
