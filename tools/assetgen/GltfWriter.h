#pragma once
// Writes one object file: glTF 2.0 JSON with the buffer embedded as base64, one node per object (all in
// the default scene), named after the object, placed by its translation and turned by its rotation.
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
  int AddView(const void* data, size_t bytes, int target);
  int AddFloats(const std::vector<float>& values, int components, bool withBounds);
  int AddIndices(const std::vector<uint32_t>& indices);
  int AddMaterial(const GltfPrimitive& primitive);
  int AddTexture(const std::string& image);

  nlohmann::ordered_json mNodes = nlohmann::ordered_json::array();
  nlohmann::ordered_json mMeshes = nlohmann::ordered_json::array();
  nlohmann::ordered_json mAccessors = nlohmann::ordered_json::array();
  nlohmann::ordered_json mViews = nlohmann::ordered_json::array();
  nlohmann::ordered_json mMaterials = nlohmann::ordered_json::array();
  nlohmann::ordered_json mTextures = nlohmann::ordered_json::array();
  nlohmann::ordered_json mImages = nlohmann::ordered_json::array();
  std::map<std::string, int> mMaterialIndex;
  std::map<std::string, int> mTextureIndex;
  std::vector<unsigned char> mBuffer;
};

}  // namespace assetgen
