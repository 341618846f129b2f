#pragma once
// Writes one object file: binary glTF 2.0 (the JSON and the buffer in one container, so that loading
// decodes no base64), one node per object (all in the default scene), named after the object, placed
// by its translation and turned by its rotation.
// A file holds hundreds of small sub-meshes, so its JSON is kept lean: all vertices of a kind share one
// buffer view, and sub-meshes with the same positions, normals, texture coordinates or indices share
// the accessor (a colour layer and its outline layer are the same quad).
#include "assetgen/AssetPlan.h"
#include "assetgen/PartMesh.h"

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace assetgen {

struct GltfPrimitive {
  enum class Kind { Surface, PickTriangles, Points };
  Kind kind = Kind::Surface;
  MeshData mesh;      // points use only the positions, in order
  Rgba color;         // base colour of a surface
  std::string image;  // texture file name of a surface; empty for none
  std::string renderSetting;
  bool doubleSided = false;
};

class CGltfWriter {
public:
  bool AddNode(const ObjectPlan& object, const std::vector<GltfPrimitive>& primitives, std::string& error);
  bool Save(const std::string& path, std::string& error) const;

private:
  // The shared views: 3-float and 2-float vertex attributes, and 16-bit indices.
  enum View { kVec3View, kVec2View, kIndexView, kViewCount };
  struct ViewData {
    int index = -1;  // in the file's view table, given on first use
    std::vector<unsigned char> bytes;
  };

  // The accessor of these bytes in a view, made on first use; the accessor's other fields in extra.
  int AddAccessor(View view, const void* data, size_t bytes, size_t count, nlohmann::ordered_json extra);
  int AddFloats(const std::vector<float>& values, int components, bool withBounds);
  int AddIndices(const std::vector<uint32_t>& indices);
  int AddMaterial(const GltfPrimitive& primitive);
  int AddTexture(const std::string& image);

  nlohmann::ordered_json mNodes = nlohmann::ordered_json::array();
  nlohmann::ordered_json mMeshes = nlohmann::ordered_json::array();
  nlohmann::ordered_json mAccessors = nlohmann::ordered_json::array();
  nlohmann::ordered_json mMaterials = nlohmann::ordered_json::array();
  nlohmann::ordered_json mTextures = nlohmann::ordered_json::array();
  nlohmann::ordered_json mImages = nlohmann::ordered_json::array();
  std::map<std::string, int> mMaterialIndex;
  std::map<std::string, int> mTextureIndex;
  ViewData mViewData[kViewCount];
  int mViewCount = 0;
  std::map<std::string, int> mAccessorIndex;  // by view, bounds and bytes
};

}  // namespace assetgen
