/*
 * Loads a mesh with its placement and draws it through a world matrix built from scale, facing and
 * position. The facing is held as three axes that SetOrientation derives and RotateAxisY turns;
 * GetWorldMatrix puts them together afresh at each Render. Render leaves its world matrix set in
 * the render system, but puts back the projection it replaces for a 2D model.
 */
#include "game/StaticObject3D.h"

#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"

namespace kyrgame {

using kyrmath::Mat4;
using kyrmath::Vec3;

CStaticObject3D::CStaticObject3D(kyrcore::CCore* core) : mCore(core) {}

long CStaticObject3D::LoadModel(const char* file, const char* modelName, int a, int b, int c, int) {
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  if (!render) return E_FAIL;
  // Loading into a local mesh keeps the current one intact if the load fails.
  kyrcore::CMesh loaded;
  const long result = render->LoadMesh(file, loaded, modelName, a, b, c);
  if (FAILED(result)) return result;
  mMesh = loaded;
  const kyrcore::SMeshPlacement& placement = mMesh.GetPlacement();
  mPosition = placement.Position;
  mScale = placement.Scale;
  SetOrientation(placement.GetDirection(), placement.GetUp());
  return result;
}

void CStaticObject3D::SetOrientation(const Vec3& direction, const Vec3& up) {
  Vec3 forward = direction;
  forward.Normalize();
  Vec3 right = Vec3Cross(up, forward);
  // The cross product is zero when up is zero or parallel to forward, and then there is no
  // sideways axis to build on. The test comes before any member is written, so the old facing
  // stays whole.
  if (Vec3Dot(right, right) == 0.0f || Vec3Dot(forward, forward) == 0.0f) {
    kyrcore::InitError("Degenerate orientation (%g, %g, %g) up (%g, %g, %g)", direction.x, direction.y,
                       direction.z, up.x, up.y, up.z);
    kyrcore::ErrorAddFileAndLine("Source\\StaticObject3D", __LINE__);
    kyrcore::AddDebugWarning();
    return;
  }
  right.Normalize();
  mRight = right;
  mDirection = forward;
  // Up is derived again because the one passed in need not be perpendicular to the direction.
  // Direction (0, 0, 1) with up (0, 1, 1) gives right (1, 0, 0) and up (0, 1, 0).
  mUp = Vec3Cross(forward, right);
}

void CStaticObject3D::RotateAxisY(float radians) {
  Mat4 turn;
  kyrmath::Mat4RotationY(turn, radians);
  // All three axes take the same turn, which keeps them perpendicular to each other.
  kyrmath::Vec3TransformNormal(mRight, mRight, turn);
  kyrmath::Vec3TransformNormal(mUp, mUp, turn);
  kyrmath::Vec3TransformNormal(mDirection, mDirection, turn);
}

Mat4 CStaticObject3D::GetWorldMatrix() const {
  Mat4 facing;
  // With row vectors, each row is where a local axis ends up: +X in the first, +Y in the second,
  // +Z in the third.
  const Vec3 rows[3] = {mRight, mUp, mDirection};
  for (int r = 0; r < 3; ++r) {
    facing[r * 4 + 0] = rows[r].x;
    facing[r * 4 + 1] = rows[r].y;
    facing[r * 4 + 2] = rows[r].z;
  }
  Mat4 scale, move;
  kyrmath::Mat4Scaling(scale, mScale.x, mScale.y, mScale.z);
  kyrmath::Mat4Translation(move, mPosition.x, mPosition.y, mPosition.z);
  return scale * facing * move;
}

long CStaticObject3D::Render() {
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  if (!render || mMesh.IsEmpty()) return S_OK;
  render->SetTransform(kyrcore::TS_WORLD, GetWorldMatrix());
  if (!mRender2D) return render->RenderMesh(mMesh);
  // Same view and depth range as the camera, but the interface world's width and height.
  Mat4 projection;
  render->GetTransform(kyrcore::TS_PROJECTION, projection);
  Mat4 flat = projection;
  // Elements 0 and 5 scale x and y to the -1..1 clip range. A width of 40 gives 0.05, so x = 20
  // lands on the right edge.
  flat[0] = 2.0f / render->Get2DOrthoWidth();
  flat[5] = 2.0f / render->Get2DOrthoHeight();
  render->SetTransform(kyrcore::TS_PROJECTION, flat);
  const long result = render->RenderMesh(mMesh);
  // Restored even if the draw failed, so that later draws get the camera's projection.
  render->SetTransform(kyrcore::TS_PROJECTION, projection);
  return result;
}

}  // namespace kyrgame
