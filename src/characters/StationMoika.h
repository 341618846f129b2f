#pragma once
// The wash station: a tub whose water shows while it is idle, with an idle foam running. After a
// procedure it may run out of shampoo (or be left with litter, never both); without shampoo it takes no
// pet until the heroine brings a new bottle.
#include "characters/Station.h"

struct SInitInfoStationMoika : SInitInfoStation {
  SInitInfoStationMoika() { SInitInfoStationMoika::Clear(); }
  void Clear() override;

  MString strWater;
};

class CStationMoika : public CStation {
public:
  CStationMoika() = default;
  ~CStationMoika() override;

  void Release() override;
  void SetPosition(const kyrmath::Vec3* p) override;
  // One roll decides between an empty bottle and litter.
  void RollLitter() override;
  void CheckBreak() override;
  void StopWorkEffects() override;
  // The water in the tub instead of the pet's shadow while washing or idle.
  void RenderAnimalShadow() override;
  void Reset() override;
  // desc should be an SInitInfoStationMoika for the water to load.
  bool InitStation(const SInitInfoStation* desc) override;
  bool IsFree() const override;
  void OnIdle() override;
  // The heroine brings a new bottle.
  virtual bool RefillShampoo();

  kyrgame::CStaticObject3D* objWater = nullptr;  // owned
};
