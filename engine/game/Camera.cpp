/*
 * Turns a position, a direction and an up vector into view and projection matrices, and maps
 * pixels to world points and back. The setters only store values, so the matrices change at the
 * next Update. The two conversions use neither matrix: they work from the current position and
 * axes and from the view size passed in.
 */
#include "game/Camera.h"

#include "core/Log.h"

namespace kyrgame {

using kyrmath::Vec2;
using kyrmath::Vec3;

// Gives the matrices values from the default settings before the first frame.
CCamera::CCamera() { Update(0.0f, nullptr); }

void CCamera::SetProjectionType(int type) {
  if (type != kOrthographic) {
    kyrcore::InitError("Unsupported camera projection type %d", type);
    kyrcore::ErrorAddFileAndLine("Source\\Camera", __LINE__);
    kyrcore::AddDebugError();
    return;
  }
  mProjectionType = type;
}

void CCamera::SetDirection(const Vec3& direction, const Vec3& up) {
  mDirection = direction;
  mDirection.Normalize();
  mUp = up;
}

void CCamera::Update(float, const CMouseCursor*) {
  kyrmath::Mat4LookAtLH(mView, mPosition, mPosition + mDirection, mUp);
  kyrmath::Mat4OrthoLH(mProjection, mFovX, mFovY, mNear, mFar);
}

// The same axes as the left-handed look-at builds, so that the conversions agree with the picture.
Vec3 CCamera::Right() const {
  // With the default camera, up (0, 0, 1) cross direction (0, -1, 0) gives (1, 0, 0), so world x
  // runs to the right.
  Vec3 right = Vec3Cross(mUp, mDirection);
  right.Normalize();
  return right;
}
Vec3 CCamera::ScreenUp() const { return Vec3Cross(mDirection, Right()); }

Vec3 CCamera::OrthoScreenToWorld(float viewW, float viewH, int screenW, int screenH, const Vec2& pixel) const {
  if (screenW <= 0 || screenH <= 0) return Vec3(0.0f, 0.0f, 0.0f);
  const Vec3 right = Right();
  const Vec3 up = ScreenUp();
  // Pixel rows count downwards, hence the swapped subtraction for upward. With the default camera,
  // a 40 x 30 view and an 800 x 600 screen, pixel (600, 150) gives across 10 and upward 7.5, the
  // point (10, 0, 7.5).
  const float across = Vec3Dot(mPosition, right) + (pixel.x / screenW - 0.5f) * viewW;
  const float upward = Vec3Dot(mPosition, up) + (0.5f - pixel.y / screenH) * viewH;
  return across * right + upward * up;
}

Vec2 CCamera::WorldToOrthoScreen(float viewW, float viewH, const Vec3& point, int screenW, int screenH) const {
  // Both sizes are divisors below.
  if (viewW == 0.0f || viewH == 0.0f) return Vec2(0.0f, 0.0f);
  const Vec3 offset = point - mPosition;
  const float across = Vec3Dot(offset, Right()) / viewW;
  const float upward = Vec3Dot(offset, ScreenUp()) / viewH;
  return Vec2((across + 0.5f) * screenW, (0.5f - upward) * screenH);
}

}  // namespace kyrgame
