#pragma once
// The paw-with-OK thought bubble shown for a moment over a place when a task of the heroine is done:
// it pops in, plays its eight frames and hides itself half a second after the last one.
#include "scene/RenderObject.h"
#include "scene/SimpleObject.h"

#include "math/KyrMath.h"

class CPawOkBubble : public CRenderObject {
public:
  static constexpr int kFrameCount = 8;

  CPawOkBubble() { bVisible = 0; }

  void Release() override;
  float GetDepth() const override { return vPos.y; }
  void Render() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  virtual bool Init();

  void Start(const kyrmath::Vec3* pos);

  kyrmath::Vec3 vPos{0, 0, 0};
  float fTime = 0.0f;
  float fDuration = 0.0f;
  CSimpleObject objFrame[kFrameCount];
  int nFrame = 0;
};
