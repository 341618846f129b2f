#pragma once
// CCamera: the one scene camera. It looks at the interface world from above with an orthographic
// projection and converts between screen pixels and that world: world x runs across the screen,
// world z up it, and world y (the view axis) is the depth of a layer.
#include "math/KyrMath.h"

namespace kyrgame {

class CMouseCursor;

class CCamera {
public:
  static constexpr int kOrthographic = 0;

  CCamera();

  // Only the orthographic projection exists; any other type is refused and logged.
  void SetProjectionType(int type);
  int GetProjectionType() const { return mProjectionType; }
  // The width and height of the orthographic view, in world units.
  void SetFovX(float fovX) { mFovX = fovX; }
  void SetFovY(float fovY) { mFovY = fovY; }
  void SetNearDist(float nearDist) { mNear = nearDist; }
  void SetFarDist(float farDist) { mFar = farDist; }
  void SetPosition(const kyrmath::Vec3& position) { mPosition = position; }
  const kyrmath::Vec3& GetPosition() const { return mPosition; }
  void SetDirection(const kyrmath::Vec3& direction, const kyrmath::Vec3& up);
  const kyrmath::Vec3& GetDirection() const { return mDirection; }
  const kyrmath::Vec3& GetUp() const { return mUp; }

  // Recomputes the view and projection matrices; the caller hands them to the render system.
  void Update(float dt, const CMouseCursor* cursor);
  const kyrmath::Mat4& GetViewMatrix() const { return mView; }
  const kyrmath::Mat4& GetProjMatrix() const { return mProjection; }

  // A pixel of a screen of screenW x screenH showing a viewW x viewH world window centred on the
  // camera, as a point of the plane through the world origin facing the camera (y 0 for the
  // default camera). Pixel (0, 0) is the top-left corner.
  kyrmath::Vec3 OrthoScreenToWorld(float viewW, float viewH, int screenW, int screenH,
                                   const kyrmath::Vec2& pixel) const;
  // The inverse: the pixel where a world point appears (its depth is ignored).
  kyrmath::Vec2 WorldToOrthoScreen(float viewW, float viewH, const kyrmath::Vec3& point, int screenW,
                                   int screenH) const;

private:
  // The screen's right and up directions in the world.
  kyrmath::Vec3 Right() const;
  kyrmath::Vec3 ScreenUp() const;

  int mProjectionType = kOrthographic;
  float mFovX = 40.0f;
  float mFovY = 30.0f;
  float mNear = 0.1f;
  float mFar = 100.0f;
  kyrmath::Vec3 mPosition{0.0f, 50.0f, 0.0f};
  kyrmath::Vec3 mDirection{0.0f, -1.0f, 0.0f};
  kyrmath::Vec3 mUp{0.0f, 0.0f, 1.0f};
  kyrmath::Mat4 mView;
  kyrmath::Mat4 mProjection;
};

}  // namespace kyrgame
