#include "game/TriangleObject3D.h"

#include "core/Core.h"
#include "core/Status.h"
#include "render/RenderSystem.h"

#include <cmath>

namespace kyrgame {

using kyrmath::Vec3;

namespace {

// Barycentric weights may fall this far outside 0..1 so that a point on an edge shared by two
// triangles is never lost to rounding.
constexpr float kEdgeTolerance = 1e-6f;

// The y where the vertical line through (x, z) meets triangle abc, or false when it misses it or the
// triangle stands edge-on to the line.
bool VerticalHit(const Vec3& a, const Vec3& b, const Vec3& c, float x, float z, float& y) {
  const float abx = b.x - a.x, abz = b.z - a.z;
  const float acx = c.x - a.x, acz = c.z - a.z;
  const float apx = x - a.x, apz = z - a.z;
  const float area = abx * acz - acx * abz;
  if (std::fabs(area) <= 1e-12f) return false;
  const float wb = (apx * acz - acx * apz) / area;
  const float wc = (abx * apz - apx * abz) / area;
  const float wa = 1.0f - wb - wc;
  if (wa < -kEdgeTolerance || wb < -kEdgeTolerance || wc < -kEdgeTolerance) return false;
  y = wa * a.y + wb * b.y + wc * c.y;
  return true;
}

}  // namespace

CTriangleObject3D::CTriangleObject3D(kyrcore::CCore* core) : mCore(core) {}

long CTriangleObject3D::LoadModel(const char* file, const char* name, int a, int b) {
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  if (!render) return E_FAIL;
  kyrcore::CMeshTri loaded;
  const long result = render->LoadMesh(file, loaded, name, a, b);
  if (FAILED(result)) return result;
  mMesh = loaded;
  mPosition = mMesh.GetFilePosition();
  return result;
}

int CTriangleObject3D::PickOrthoPointY(const Vec3& point, float& depth) const {
  // The file's facing and scale without its translation: the object's position takes its place.
  kyrmath::Mat4 shape = mMesh.GetPlacement().GetMatrix();
  shape[12] = shape[13] = shape[14] = 0.0f;
  bool hit = false;
  float best = 0.0f;
  for (int t = 0; t < mMesh.GetCountTri(); ++t) {
    Vec3 corner[3];
    for (int k = 0; k < 3; ++k) {
      kyrmath::Vec3TransformCoord(corner[k], mMesh.GetVertex(t, k), shape);
      corner[k] += mPosition;
    }
    float y;
    if (VerticalHit(corner[0], corner[1], corner[2], point.x, point.z, y) && (!hit || y > best)) {
      best = y;
      hit = true;
    }
  }
  if (hit) depth = best;
  return hit ? 1 : 0;
}

}  // namespace kyrgame
