#pragma once
// CTriangleObject3D: a pick mesh placed in the world. It answers whether the vertical line through a
// point (seen straight from above) meets one of its triangles, and at what depth (world y).
#include "math/KyrMath.h"
#include "render/Mesh.h"

namespace kyrcore {
class CCore;
}

namespace kyrgame {

class CTriangleObject3D {
public:
  explicit CTriangleObject3D(kyrcore::CCore* core);

  // Loads the pick mesh named name; on success the position is the object's in the file, on failure
  // (negative) the object is left as it was. The load values go to the loader.
  long LoadModel(const char* file, const char* name, int a, int b);
  void SetPosition(const kyrmath::Vec3& position) { mPosition = position; }
  const kyrmath::Vec3& GetPosition() const { return mPosition; }

  // 1 when the line parallel to Y through point's x and z meets a triangle (edges included), with
  // depth set to the largest y met, i.e. the hit nearest the camera; 0 and depth untouched on a miss.
  // The triangles keep the file's facing and scale and are moved to the position.
  int PickOrthoPointY(const kyrmath::Vec3& point, float& depth) const;

  // Game code copies other pick meshes in.
  kyrcore::CMeshTri& GetMesh() { return mMesh; }
  const kyrcore::CMeshTri& GetMesh() const { return mMesh; }

private:
  kyrcore::CCore* mCore;
  kyrcore::CMeshTri mMesh;
  kyrmath::Vec3 mPosition{0.0f, 0.0f, 0.0f};
};

}  // namespace kyrgame
