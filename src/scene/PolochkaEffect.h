#pragma once
// A heart that flies in an arc from the talisman shelf to a customer's heart row, trailing sparkles.
// The level reads bFinished to learn it has arrived, gives that customer a heart, then clears the
// flag, hides the effect and sets nGroup to -1 for the next flight.
#include "scene/RenderObject.h"
#include "scene/SimpleObject.h"

#include "math/KyrMath.h"

#include <cstdint>

class CPolochkaEffect : public CRenderObject {
public:
  CPolochkaEffect() { bVisible = 0; }

  void Release() override {}
  float GetDepth() const override { return vCur.y; }
  void Render() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  virtual bool Init();

  // Starts a flight for customer `group`; false (nothing changes) when group < 0, a flight runs or
  // the last one's arrival has not been taken yet.
  bool Start(const kyrmath::Vec3* from, const kyrmath::Vec3* to, int group);
  // The flight time over an X/Z distance: 0.65 s up to 30 units, shorter beyond.
  static float FlightTime(float distance);

  kyrmath::Vec3 vFrom{0, 0, 0};
  kyrmath::Vec3 vTo{0, 0, 0};
  kyrmath::Vec3 vCur{0, 0, 0};
  kyrmath::Vec3 vCtrl{0, 0, 0};
  float fTime = 0.0f;
  float fDuration = 0.0f;
  CSimpleObject objSprite;
  int nGroup = -1;
  uint8_t bFinished = 0;
  float fEmitTimer = 0.0f;
};
