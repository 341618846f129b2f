/*
 * Holds the working parts of the mesh value types: turning a node placement into directions and a
 * matrix, changing sub-meshes by index, and loading or dropping textures on demand. Assign and Add
 * fill the objects, and the getters then read what was stored. Index getters check their range and
 * answer with a failure code, null, an empty string or the origin. Geometry is held through a
 * shared pointer, while colours and textures belong to each copy of a mesh.
 */
#include "render/Mesh.h"

#include "core/Status.h"
#include "render/MeshGeometry.h"
#include "render/RenderDevice.h"
#include "render/ResourcePath.h"
#include "render/TextureManager.h"

#include <cstddef>

namespace kyrcore {

using kyrmath::Mat4;
using kyrmath::Vec3;
using kyrmath::Vec4;

namespace {

// Turns v by the quaternion q without building a matrix: with u the vector part, t is twice u x v,
// and the result is v + w*t + u x t. This is a pure rotation only for a unit quaternion, as
// nothing is normalised here. A quarter turn about Y, q = (0, 0.707, 0, 0.707), takes (0, 0, 1) to
// (1, 0, 0): t is (1.414, 0, 0), w*t adds (1, 0, 0) and u x t adds (0, 0, -1).
Vec3 Rotate(const Vec4& q, const Vec3& v) {
  Vec3 u(q.x, q.y, q.z);
  Vec3 t = kyrmath::Vec3Cross(u, v) * 2.0f;
  return v + t * q.w + kyrmath::Vec3Cross(u, t);
}

}  // namespace

const SVertexDeclaration& SMeshGeometry::Declaration() {
  static const SVertexDeclaration declaration = [] {
    SVertexDeclaration d;
    d.Stride = sizeof(SMeshVertex);
    d.Position = offsetof(SMeshVertex, Position);
    d.Normal = offsetof(SMeshVertex, Normal);
    d.Diffuse = offsetof(SMeshVertex, Diffuse);
    d.TexCoord = offsetof(SMeshVertex, TexCoord);
    return d;
  }();
  return declaration;
}

Vec3 SMeshPlacement::GetDirection() const { return Rotate(Rotation, Vec3(0, 0, 1)); }
Vec3 SMeshPlacement::GetUp() const { return Rotate(Rotation, Vec3(0, 1, 0)); }

// Each row is a local axis, turned and then scaled, so v x M scales first, rotates next and moves
// last. Elements 3, 7, 11 and 15 are not written here and keep what default construction gives
// them.
Mat4 SMeshPlacement::GetMatrix() const {
  const Vec3 rows[3] = {Rotate(Rotation, Vec3(1, 0, 0)) * Scale.x, Rotate(Rotation, Vec3(0, 1, 0)) * Scale.y,
                        Rotate(Rotation, Vec3(0, 0, 1)) * Scale.z};
  Mat4 m;
  for (int r = 0; r < 3; ++r) {
    m[r * 4 + 0] = rows[r].x;
    m[r * 4 + 1] = rows[r].y;
    m[r * 4 + 2] = rows[r].z;
  }
  m[12] = Position.x;
  m[13] = Position.y;
  m[14] = Position.z;
  return m;
}

CMesh::CMesh() = default;
CMesh::~CMesh() = default;
CMesh::CMesh(const CMesh& other) = default;
CMesh& CMesh::operator=(const CMesh& other) = default;

long CMesh::GetSubMesh(int index, CSubMesh& out) const {
  if (index < 0 || index >= GetSubMeshCount()) return E_FAIL;
  out = mSubMeshes[index];
  return S_OK;
}

long CMesh::SetSubMesh(int index, const CSubMesh& in) {
  if (index < 0 || index >= GetSubMeshCount()) return E_FAIL;
  mSubMeshes[index] = in;
  return S_OK;
}

void CMesh::SetAlphaAll(float alpha) {
  for (CSubMesh& s : mSubMeshes) s.Diffuse.w = alpha;
}

long CMesh::LoadTexture() {
  auto source = mTextureSource.lock();
  long result = S_OK;
  for (STexture& t : mTextures) {
    // Skips entries with no name and those already loaded, so a repeated call only tries the
    // textures that are still empty.
    if (t.Name.empty() || !t.Texture.IsEmpty()) continue;
    // A failure is remembered but does not stop the loop, so the remaining textures still load.
    // The name is checked before the manager is asked for the file, and a manager that is gone
    // counts as a failure.
    if (!source || !IsDataFileName(t.Name.c_str(), "A model's texture") ||
        FAILED(source->Load(t.Name.c_str(), t.Texture)))
      result = E_FAIL;
  }
  return result;
}

void CMesh::UnLoadTexture() {
  for (STexture& t : mTextures) t.Texture.Release();
}

const char* CMesh::GetTextureName(int index) const {
  return index >= 0 && index < static_cast<int>(mTextures.size()) ? mTextures[index].Name.c_str() : "";
}

const CTexture* CMesh::GetTexture(int index) const {
  if (index < 0 || index >= static_cast<int>(mTextures.size())) return nullptr;
  return mTextures[index].Texture.IsEmpty() ? nullptr : &mTextures[index].Texture;
}

// Drops only this copy's hold on the geometry; other copies keep it alive.
void CMesh::Release() { *this = CMesh(); }

void CMesh::Assign(const MString& name, std::shared_ptr<SMeshGeometry> geometry, std::vector<CSubMesh> subMeshes,
                   std::vector<STexture> textures, const SMeshPlacement& placement,
                   std::weak_ptr<CTextureManager> textureSource) {
  mName = name;
  mGeometry = std::move(geometry);
  mSubMeshes = std::move(subMeshes);
  mTextures = std::move(textures);
  mPlacement = placement;
  mTextureSource = std::move(textureSource);
}

void CMeshTri::Assign(std::vector<Vec3> vertices, const SMeshPlacement& placement) {
  mVertices = std::move(vertices);
  mPlacement = placement;
}

Vec3 CMeshPoint::GetPoint(int index, int inFileSpace) const {
  if (index < 0 || index >= GetCountPoint()) return Vec3(0, 0, 0);
  return inFileSpace ? mWorld[index] : mLocal[index];
}

// The two lists must grow together: GetCountPoint counts mWorld, and GetPoint uses that count as
// the bound for mLocal too.
void CMeshPoint::Add(const Vec3& local, const Vec3& world) {
  mLocal.push_back(local);
  mWorld.push_back(world);
}

}  // namespace kyrcore
