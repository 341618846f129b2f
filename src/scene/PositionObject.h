#pragma once
// A scene object with a world position and its floor layout around it: the pick rectangle, the
// rectangle that blocks walking, the point where the heroine stands to serve it and a flag point.
// Stations, the think bubble, the leaflet stand and the customers build on it.
#include "scene/InitInfo.h"
#include "scene/RenderObject.h"

// The overlap of [a0, a1] and [b0, b1] on one axis into *length; false when they do not overlap
// (length is then left unwritten).
bool SegmentPercent(float a0, float a1, float b0, float b1, float* length);

// The depth (the Y that orders drawing) of an object standing at floor depth z of the salon: the nearer
// the camera, the larger.
inline float FloorDepth(float z) { return 11.05f - (z - 11.0f) * 0.92115384f; }

class CPositionObject : public CRenderObject {
public:
  CPositionObject() = default;

  float GetDepth() const override { return mPos.y; }
  // depth = the Y of the position; hits by the rectangle.
  bool HitTest(const kyrmath::Vec3& point, float& depth) const override;
  // True when visible and the point's x and z lie in mRect, edges included.
  bool HitTestPoint(const kyrmath::Vec3& point) const override;
  // Copies the layout; the owner places the object with SetPosition afterwards. Derived classes
  // take their own record through this pointer.
  virtual bool Init(const SInitInfoPosition* info);
  // *fraction = the share of r's area that mRect covers; true when above 0.3.
  virtual bool RectPercent(const kyrmath::Rect2* r, float* fraction) const;
  // Builds the vector and places the object through SetPosition, so an override of that serves both.
  virtual void SetPositionXYZ(float x, float y, float z);
  // Moves the object and its layout.
  virtual void SetPosition(const kyrmath::Vec3* p);

  kyrmath::Vec3 mPos{0, 0, 0};
  kyrmath::Rect2 mRect;
  kyrmath::Rect2 mRectExclude;
  kyrmath::Vec2 mPosSeller{0, 0};  // x and z on the floor
  kyrmath::Vec3 mPosFlag{0, 0, 0};
  int nPathPoint = -1;  // index of mPosSeller in the walking graph, written by the level
  uint8_t bExclude = 0;
  kyrmath::Rect2 dRect;
  kyrmath::Rect2 dExclude;
  kyrmath::Vec2 dPosSeller{0, 0};
  kyrmath::Vec3 dPosFlag{0, 0, 0};
};
