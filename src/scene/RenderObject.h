#pragma once
// The root of every drawable thing of a scene. A render list holds these and knows nothing else of
// them: it sorts by GetDepth (the world Y; larger is nearer the camera), draws with Render and drops
// an object once it clears bAlive. Hit tests report the depth of the hit so that the nearest wins.
#include "math/KyrMath.h"

#include <cstdint>

class CRenderObject {
public:
  CRenderObject() = default;
  virtual ~CRenderObject() = default;
  virtual void Release() {}
  virtual float GetDepth() const { return 0.0f; }
  virtual void Render() {}
  // mouse: the mouse point in the world, or null when there is no hover test.
  virtual void Update(float /*dt*/, const kyrmath::Vec3* /*mouse*/) {}
  virtual bool HitTest(const kyrmath::Vec3& /*point*/, float& /*depth*/) const { return false; }
  virtual bool HitTestPoint(const kyrmath::Vec3& point) const {
    float depth = 0.0f;
    return HitTest(point, depth);
  }

  uint8_t bVisible = 1;
  uint8_t bAlive = 1;  // cleared when the object has finished; the render list then drops it
};
