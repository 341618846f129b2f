#pragma once
// CStaticObject3D: one model of a model file, placed in the world. It keeps the model's position,
// facing and scale and draws the mesh with them. A "2D" model is drawn with the interface world's
// fixed 40 x 30 projection (the one screen-to-world conversions assume); a 3D model with the camera's
// projection, which a wide screen widens.
#include "math/KyrMath.h"
#include "render/Mesh.h"

namespace kyrcore {
class CCore;
}

namespace kyrgame {

class CStaticObject3D {
public:
  explicit CStaticObject3D(kyrcore::CCore* core);

  // Loads the object named modelName. On success the position, facing and scale are the object's in
  // the file; on failure (negative) the object is left as it was. The first three load values go to
  // the loader, which accepts them as the game passes them.
  long LoadModel(const char* file, const char* modelName, int a, int b, int c, int d);
  void SetRender2D(int render2D) { mRender2D = render2D != 0; }
  int GetRender2D() const { return mRender2D ? 1 : 0; }
  long Render();

  void SetPosition(const kyrmath::Vec3& position) { mPosition = position; }
  const kyrmath::Vec3& GetPosition() const { return mPosition; }
  // The model's local +Z turns to direction and +Y as near to up as it can; an up along the direction
  // is refused (logged) and the facing kept. Up (0, -1, 0) with a level direction mirrors the model
  // as seen from above.
  void SetOrientation(const kyrmath::Vec3& direction, const kyrmath::Vec3& up);
  const kyrmath::Vec3& GetDirection() const { return mDirection; }
  // Turns the facing about the world Y axis; positive angles turn +Z towards +X.
  void RotateAxisY(float radians);
  void SetScale(const kyrmath::Vec3& scale) { mScale = scale; }
  const kyrmath::Vec3& GetScale() const { return mScale; }
  // Scale, then facing, then position (row vectors).
  kyrmath::Mat4 GetWorldMatrix() const;

  // Game code copies other meshes in and changes colours and opacity through it.
  kyrcore::CMesh& GetMesh() { return mMesh; }
  const kyrcore::CMesh& GetMesh() const { return mMesh; }
  long LoadTextureMesh() { return mMesh.LoadTexture(); }
  void UnLoadTextureMesh() { mMesh.UnLoadTexture(); }

private:
  kyrcore::CCore* mCore;
  kyrcore::CMesh mMesh;
  bool mRender2D = false;
  kyrmath::Vec3 mPosition{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 mScale{1.0f, 1.0f, 1.0f};
  // The facing as an orthonormal basis: local +X, +Y and +Z in the world.
  kyrmath::Vec3 mRight{1.0f, 0.0f, 0.0f};
  kyrmath::Vec3 mUp{0.0f, 1.0f, 0.0f};
  kyrmath::Vec3 mDirection{0.0f, 0.0f, 1.0f};
};

}  // namespace kyrgame
