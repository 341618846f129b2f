#pragma once
// An icon that flies along a quadratic curve from a start point through the pull of a control point to an
// end point, with its opacity swelling toward full mid-flight and, for a texture strip, its frames running.
// The HUD flies coins and goal icons with it; the owner deletes it when it lands (fElapsed >= fDuration).
#include "scene/SimpleObject.h"

namespace kyrcore {
class CCore;
class CMesh;
}  // namespace kyrcore

class CFlyingIcon : public CSimpleObject {
public:
  explicit CFlyingIcon(kyrcore::CCore* core);

  // Copies the mesh in and starts the flight; false for a flight time that is not positive.
  bool Start(const kyrcore::CMesh* mesh, float frameTime, int frameCount, float flightTime,
             const kyrmath::Vec3* start, const kyrmath::Vec3* end, const kyrmath::Vec3* control, float endAlpha,
             float startAlpha);
  // The render list's update (with the mouse) stays as it is; the owner flies the icon with this one.
  using CSimpleObject::Update;
  void Update(float dt);
  void RenderIfActive();
  // The frame of the strip shown now (0 without animation).
  int CurrentFrame() const;

  kyrmath::Vec3 mPosition;
  kyrmath::Vec3 mStart;
  kyrmath::Vec3 mEnd;
  kyrmath::Vec3 mControl;
  int nValue = 0;
  float fStartAlpha = 1.0f;
  float fEndAlpha = 1.0f;
  float fElapsed = 0.0f;
  float fDuration = 0.0f;
  float fAlpha = 1.0f;
  float fFrameTime = 0.0f;
  int nFrameCount = 0;
  uint8_t bActive = 1;
  float fScale = 1.0f;
  float fScaleStart = 1.0f;
  float fScaleEnd = 1.0f;
};
