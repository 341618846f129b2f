#pragma once
// Meshes read from the game's model files: CMesh (a drawable model made of sub-meshes), CMeshTri (a
// pick mesh: bare triangles) and CMeshPoint (an ordered point set). All three are filled by
// CRenderSystem::LoadMesh and are plain values: copying one is cheap (geometry is shared) and safe.
#include "core/MString.h"
#include "math/KyrMath.h"
#include "render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace kyrcore {

struct SMeshGeometry;
class CTextureManager;

// Where an object stands in its file: the node's translation, rotation (quaternion x, y, z, w) and
// scale. Vertices are local to it.
struct SMeshPlacement {
  kyrmath::Vec3 Position{0, 0, 0};
  kyrmath::Vec4 Rotation{0, 0, 0, 1};
  kyrmath::Vec3 Scale{1, 1, 1};

  // The facing: local +Z turned by the rotation; Up is local +Y turned by it.
  kyrmath::Vec3 GetDirection() const;
  kyrmath::Vec3 GetUp() const;
  // Scale, then rotation, then translation (row vectors: v x M).
  kyrmath::Mat4 GetMatrix() const;
};

// The changeable part of one sub-mesh: its render setting and two colour blocks (r, g, b, a).
struct CSubMesh {
  int RenderSetingID = -1;
  kyrmath::Vec4 Diffuse{1, 1, 1, 1};
  kyrmath::Vec4 Ambient{1, 1, 1, 1};
};

// A drawable model: geometry shared between copies, materials and textures per copy.
class CMesh {
public:
  CMesh();
  ~CMesh();
  CMesh(const CMesh& other);
  CMesh& operator=(const CMesh& other);

  bool IsEmpty() const { return !mGeometry; }
  const char* GetName() const { return mName.c_str(); }
  int GetSubMeshCount() const { return static_cast<int>(mSubMeshes.size()); }
  // Negative for an index outside 0 .. count - 1.
  long GetSubMesh(int index, CSubMesh& out) const;
  long SetSubMesh(int index, const CSubMesh& in);
  // Opacity of every sub-mesh (the alpha of its diffuse block).
  void SetAlphaAll(float alpha);

  // (Re)loads or drops the textures of every sub-mesh; drawing without a texture shows the colours only.
  long LoadTexture();
  void UnLoadTexture();
  // The texture file a sub-mesh names ("" when none) and the loaded texture (empty when unloaded).
  const char* GetTextureName(int index) const;
  const CTexture* GetTexture(int index) const;

  const SMeshPlacement& GetPlacement() const { return mPlacement; }
  const kyrmath::Vec3& GetFilePosition() const { return mPlacement.Position; }
  kyrmath::Vec3 GetFileDirection() const { return mPlacement.GetDirection(); }

  void Release();

  // Used by the render system's loader and drawing.
  struct STexture {
    std::string Name;
    CTexture Texture;
  };
  void Assign(const MString& name, std::shared_ptr<SMeshGeometry> geometry, std::vector<CSubMesh> subMeshes,
              std::vector<STexture> textures, const SMeshPlacement& placement,
              std::weak_ptr<CTextureManager> textureSource);
  const std::shared_ptr<SMeshGeometry>& GetGeometry() const { return mGeometry; }

private:
  MString mName;
  std::shared_ptr<SMeshGeometry> mGeometry;
  std::vector<CSubMesh> mSubMeshes;
  std::vector<STexture> mTextures;
  SMeshPlacement mPlacement;
  std::weak_ptr<CTextureManager> mTextureSource;
};

// A pick mesh: triangles (three positions each, local to the node) and the node's placement.
class CMeshTri {
public:
  bool IsEmpty() const { return mVertices.empty(); }
  int GetCountTri() const { return static_cast<int>(mVertices.size() / 3); }
  // Corner 0..2 of triangle index, local to the node.
  const kyrmath::Vec3& GetVertex(int triangle, int corner) const { return mVertices[triangle * 3 + corner]; }
  const std::vector<kyrmath::Vec3>& GetVertices() const { return mVertices; }
  const SMeshPlacement& GetPlacement() const { return mPlacement; }
  const kyrmath::Vec3& GetFilePosition() const { return mPlacement.Position; }
  void Release() {
    mVertices.clear();
    mPlacement = SMeshPlacement();
  }

  void Assign(std::vector<kyrmath::Vec3> vertices, const SMeshPlacement& placement);

private:
  std::vector<kyrmath::Vec3> mVertices;
  SMeshPlacement mPlacement;
};

// An ordered point set. GetPoint (index, 1) gives the point in file space (node transform applied),
// GetPoint (index, 0) as stored, local to its node.
class CMeshPoint {
public:
  int GetCountPoint() const { return static_cast<int>(mWorld.size()); }
  // An index outside the set gives the origin.
  kyrmath::Vec3 GetPoint(int index, int inFileSpace) const;
  void Release(int = 0) {
    mLocal.clear();
    mWorld.clear();
  }

  void Add(const kyrmath::Vec3& local, const kyrmath::Vec3& world);

private:
  std::vector<kyrmath::Vec3> mLocal;
  std::vector<kyrmath::Vec3> mWorld;
};

}  // namespace kyrcore
