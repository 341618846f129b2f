/*
 * Gathers nodes, meshes, materials and vertex data in memory and writes them out as one binary
 * glTF file. AddNode is called once per object and sends each primitive's arrays through AddFloats
 * and AddIndices to AddAccessor, which appends the bytes to one of three shared views; Save then
 * joins the views into a single buffer and wraps it with the JSON. The tables refer to each other
 * by array position, so entries are appended and never moved. Accessors, materials and textures
 * are looked up by content first, so a repeat reuses the earlier index.
 */
#include "assetgen/GltfWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

namespace assetgen {
namespace {

// glTF writes buffer targets, component types, modes, filters and wrapping as OpenGL enum values,
// so these must not be renumbered.
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
constexpr int kFloat = 5126;
constexpr int kUnsignedShort = 5123;
constexpr int kModePoints = 0;
constexpr int kModeTriangles = 4;
constexpr int kLinear = 9729;
constexpr int kRepeat = 10497;

// glTF containers are little-endian, so the low byte goes first on any machine: kMagic comes out
// as the bytes 67 6C 54 46, which read "glTF".
void PutWord(std::string& out, uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((word >> shift) & 0xFF);
}

// A binary glTF container: the header, the JSON chunk padded with blanks and the buffer chunk padded
// with zeros, each to a 4-byte boundary.
std::string Container(std::string json, std::vector<unsigned char> buffer) {
  constexpr uint32_t kMagic = 0x46546C67;  // "glTF"
  constexpr uint32_t kJsonChunk = 0x4E4F534A;
  constexpr uint32_t kBinChunk = 0x004E4942;
  json.resize((json.size() + 3) & ~size_t(3), ' ');
  buffer.resize((buffer.size() + 3) & ~size_t(3), 0);
  std::string out;
  PutWord(out, kMagic);
  PutWord(out, 2);
  // The total counts the 12-byte header and both 8-byte chunk headers, and must use the padded
  // sizes: 5 bytes of JSON and 6 of buffer each grow to 8, giving 12 + 8 + 8 + 8 + 8 = 44.
  PutWord(out, static_cast<uint32_t>(12 + 8 + json.size() + 8 + buffer.size()));
  PutWord(out, static_cast<uint32_t>(json.size()));
  PutWord(out, kJsonChunk);
  out += json;
  PutWord(out, static_cast<uint32_t>(buffer.size()));
  PutWord(out, kBinChunk);
  out.append(buffer.begin(), buffer.end());
  return out;
}

const char* TypeName(int components) { return components == 2 ? "VEC2" : components == 3 ? "VEC3" : "SCALAR"; }

std::string Stem(const std::string& file) { return file.substr(0, file.rfind('.')); }

}  // namespace

int CGltfWriter::AddAccessor(View view, const void* data, size_t bytes, size_t count,
                             nlohmann::ordered_json extra) {
  // The key joins the view, the fields and the raw bytes. The dump escapes line breaks inside
  // strings, so the first one marks where the bytes begin and different inputs cannot make the
  // same key.
  std::string key = std::to_string(view) + extra.dump() + '\n';
  key.append(static_cast<const char*>(data), bytes);
  auto found = mAccessorIndex.find(key);
  if (found != mAccessorIndex.end()) return found->second;
  ViewData& shared = mViewData[view];
  if (shared.index < 0) shared.index = mViewCount++;
  // Every accessor starts on a 4-byte boundary, as float accessors require.
  shared.bytes.resize((shared.bytes.size() + 3) & ~size_t(3), 0);
  // Offsets count from the start of the view, not of the buffer, because Save places the views
  // later.
  size_t offset = shared.bytes.size();
  shared.bytes.resize(offset + bytes);
  std::memcpy(shared.bytes.data() + offset, data, bytes);
  nlohmann::ordered_json accessor = {{"bufferView", shared.index}, {"byteOffset", offset}, {"count", count}};
  accessor.update(extra);
  mAccessors.push_back(accessor);
  int index = static_cast<int>(mAccessors.size()) - 1;
  mAccessorIndex[key] = index;
  return index;
}

int CGltfWriter::AddFloats(const std::vector<float>& values, int components, bool withBounds) {
  nlohmann::ordered_json extra = {{"componentType", kFloat}, {"type", TypeName(components)}};
  // glTF requires min and max on POSITION. They sit in extra and so in the accessor key, which
  // keeps positions apart from normals that have the same bytes.
  if (withBounds) {
    std::vector<float> low(components, std::numeric_limits<float>::max());
    std::vector<float> high(components, std::numeric_limits<float>::lowest());
    for (size_t i = 0; i < values.size(); ++i) {
      low[i % components] = std::min(low[i % components], values[i]);
      high[i % components] = std::max(high[i % components], values[i]);
    }
    extra["min"] = low;
    extra["max"] = high;
  }
  return AddAccessor(components == 2 ? kVec2View : kVec3View, values.data(), values.size() * sizeof(float),
                     values.size() / components, extra);
}

int CGltfWriter::AddIndices(const std::vector<uint32_t>& indices) {
  // Narrowing loses nothing as long as each index is below the vertex count, because AddNode has
  // already turned away meshes of more than 65535 vertices.
  std::vector<uint16_t> shorts(indices.begin(), indices.end());
  return AddAccessor(kIndexView, shorts.data(), shorts.size() * sizeof(uint16_t), shorts.size(),
                     {{"componentType", kUnsignedShort}, {"type", "SCALAR"}});
}

int CGltfWriter::AddTexture(const std::string& image) {
  auto found = mTextureIndex.find(image);
  if (found != mTextureIndex.end()) return found->second;
  mImages.push_back({{"uri", image}});
  // Images and textures grow in step, so an entry has the same index in both. Sampler 0 is the
  // single one that Save writes.
  mTextures.push_back({{"sampler", 0}, {"source", mImages.size() - 1}});
  int index = static_cast<int>(mTextures.size()) - 1;
  mTextureIndex[image] = index;
  return index;
}

int CGltfWriter::AddMaterial(const GltfPrimitive& primitive) {
  // A textured surface takes its colours from the image; the factor then stays white.
  Rgba factor = primitive.image.empty() ? primitive.color : Rgba{};
  nlohmann::ordered_json pbr = {{"baseColorFactor", {factor.r, factor.g, factor.b, factor.a}},
                                {"metallicFactor", 0.0},
                                {"roughnessFactor", 1.0}};
  if (!primitive.image.empty()) pbr["baseColorTexture"] = {{"index", AddTexture(primitive.image)}};
  nlohmann::ordered_json material = {
      {"name", primitive.image.empty() ? std::string("Plain") : Stem(primitive.image)},
      {"pbrMetallicRoughness", pbr},
      {"doubleSided", primitive.doubleSided},
      {"extras", {{"render_setting", primitive.renderSetting}}}};
  // The whole material is the key. Two parts with the same image, render setting and sidedness
  // share one even if their plan colours differ, since the factor is white for both.
  std::string key = material.dump();
  auto found = mMaterialIndex.find(key);
  if (found != mMaterialIndex.end()) return found->second;
  mMaterials.push_back(material);
  int index = static_cast<int>(mMaterials.size()) - 1;
  mMaterialIndex[key] = index;
  return index;
}

bool CGltfWriter::AddNode(const ObjectPlan& object, const std::vector<GltfPrimitive>& primitives,
                          std::string& error) {
  nlohmann::ordered_json meshPrimitives = nlohmann::ordered_json::array();
  for (const GltfPrimitive& primitive : primitives) {
    // 65535 vertices need indices 0 to 65534, which leaves out 65535, a value glTF forbids as a
    // 16-bit index because it can mean primitive restart.
    if (primitive.mesh.VertexCount() > std::numeric_limits<uint16_t>::max()) {
      error = "'" + object.name + "' has more vertices than 16-bit indices reach";
      return false;
    }
    nlohmann::ordered_json attributes = {{"POSITION", AddFloats(primitive.mesh.positions, 3, true)}};
    nlohmann::ordered_json entry;
    if (primitive.kind == GltfPrimitive::Kind::Surface) {
      attributes["NORMAL"] = AddFloats(primitive.mesh.normals, 3, false);
      attributes["TEXCOORD_0"] = AddFloats(primitive.mesh.uvs, 2, false);
    }
    entry["attributes"] = attributes;
    if (primitive.kind != GltfPrimitive::Kind::Points) entry["indices"] = AddIndices(primitive.mesh.indices);
    if (primitive.kind == GltfPrimitive::Kind::Surface) entry["material"] = AddMaterial(primitive);
    entry["mode"] = primitive.kind == GltfPrimitive::Kind::Points ? kModePoints : kModeTriangles;
    meshPrimitives.push_back(entry);
  }
  mMeshes.push_back({{"name", object.name}, {"primitives", meshPrimitives}});
  nlohmann::ordered_json node = {{"name", object.name}, {"mesh", mMeshes.size() - 1}, {"translation", object.at}};
  if (object.rotated) node["rotation"] = object.rotation;
  mNodes.push_back(node);
  return true;
}

bool CGltfWriter::Save(const std::string& path, std::string& error) const {
  using Json = nlohmann::ordered_json;
  Json scene = {{"nodes", Json::array()}};
  for (size_t i = 0; i < mNodes.size(); ++i) scene["nodes"].push_back(i);
  Json root = {{"asset", {{"version", "2.0"}, {"generator", "Quorvale assetgen"}}}, {"scene", 0}};
  root["scenes"] = Json::array();
  root["scenes"].push_back(scene);
  root["nodes"] = mNodes;
  root["meshes"] = mMeshes;
  // glTF allows no empty arrays, so the texture tables appear only when something is textured.
  if (!mMaterials.empty()) root["materials"] = mMaterials;
  if (!mTextures.empty()) {
    root["textures"] = mTextures;
    root["images"] = mImages;
    root["samplers"] = Json::array();
    root["samplers"].push_back(
        {{"magFilter", kLinear}, {"minFilter", kLinear}, {"wrapS", kRepeat}, {"wrapT", kRepeat}});
  }
  // The views in the order they were first used, one after another in the buffer.
  Json views = Json::array();
  std::vector<unsigned char> buffer;
  // View numbers were given on first use and accessors already store them, so the table must come
  // out in that order. If only positions and indices were added, kVec3View is 0, kIndexView is 1,
  // and kVec2View never matches because its index is still -1.
  for (int index = 0; index < mViewCount; ++index) {
    for (int view = 0; view < kViewCount; ++view) {
      const ViewData& shared = mViewData[view];
      if (shared.index != index) continue;
      buffer.resize((buffer.size() + 3) & ~size_t(3), 0);
      Json entry = {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", shared.bytes.size()}};
      // glTF requires a stride when several accessors share a vertex view: 2 or 3 floats of 4
      // bytes. An index view has none, as its values are tightly packed.
      if (view != kIndexView) entry["byteStride"] = view == kVec2View ? 8 : 12;
      entry["target"] = view == kIndexView ? kElementArrayBuffer : kArrayBuffer;
      views.push_back(entry);
      buffer.insert(buffer.end(), shared.bytes.begin(), shared.bytes.end());
    }
  }
  root["accessors"] = mAccessors;
  root["bufferViews"] = views;
  root["buffers"] = Json::array();
  // This length is taken before Container pads the chunk, which may end up to 3 bytes longer, as
  // glTF allows.
  root["buffers"].push_back({{"byteLength", buffer.size()}});
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << Container(root.dump(), std::move(buffer));
  if (!out) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace assetgen
