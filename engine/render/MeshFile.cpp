#include "render/MeshFile.h"

#include "render/MeshGeometry.h"
#include "render/RenderDevice.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <strings.h>

#include <tiny_gltf.h>

namespace kyrcore {

using kyrmath::Vec3;

namespace {

constexpr int kModePoints = 0;
constexpr int kModeTriangles = 4;
constexpr int kModeTriangleStrip = 5;
constexpr int kModeTriangleFan = 6;
// Far above any model of the game; guards the size arithmetic against absurd counts.
constexpr std::size_t kMaxElements = 1u << 24;
// What the models, triangles and points built from one file may add up to: many primitives sharing
// one large index list can make a small file expand without end. A file of the game's own art
// expands to a few times its size; the floor lets tiny files hold a real object.
constexpr std::size_t kExpandPerFileByte = 64;
constexpr std::size_t kMinExpandBytes = 4u << 20;
constexpr std::size_t kMaxExpandBytes = 512u << 20;

// The file system is never asked for anything: buffers are embedded and texture images are looked up
// by the texture manager, so an image naming a file is kept as a bare name.
bool NoFileExists(const std::string&, void*) { return false; }
std::string SamePath(const std::string& path, void*) { return path; }
bool NoReadFile(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
  if (err) *err += "external file \"" + path + "\" is not read\n";
  return false;
}
bool NoWriteFile(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }
bool NoImageLoad(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
                 void*) {
  return true;
}

// Reads an accessor as float (components per element) or as unsigned integers (indices), checking every
// index and size against the buffers so that a damaged file cannot make us read outside them.
class CAccessorReader {
public:
  CAccessorReader(const tinygltf::Model& model, std::string& error) : mModel(model), mError(error) {}

  bool Floats(int index, int components, std::vector<float>& out) {
    const unsigned char* data = nullptr;
    std::size_t count = 0, stride = 0;
    if (!Locate(index, components, TINYGLTF_COMPONENT_TYPE_FLOAT, data, count, stride)) return false;
    out.resize(count * components);
    for (std::size_t i = 0; i < count; ++i)
      std::memcpy(&out[i * components], data + i * stride, sizeof(float) * components);
    return true;
  }

  bool Indices(int index, std::vector<uint32_t>& out) {
    if (!InRange(index, mModel.accessors.size(), "accessor")) return false;
    int type = mModel.accessors[index].componentType;
    if (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
      return Fail("indices are not unsigned integers");
    const unsigned char* data = nullptr;
    std::size_t count = 0, stride = 0;
    if (!Locate(index, 1, type, data, count, stride)) return false;
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const unsigned char* p = data + i * stride;
      if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
        out[i] = *p;
      } else if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
        uint16_t v;
        std::memcpy(&v, p, 2);
        out[i] = v;
      } else {
        std::memcpy(&out[i], p, 4);
      }
    }
    return true;
  }

  // Component count of an accessor's type (VEC3 3...), 0 when unknown.
  int Components(int index) const {
    if (index < 0 || index >= static_cast<int>(mModel.accessors.size())) return 0;
    int c = tinygltf::GetNumComponentsInType(mModel.accessors[index].type);
    return c > 0 ? c : 0;
  }

private:
  bool Fail(const std::string& why) {
    mError = why;
    return false;
  }

  bool InRange(int index, std::size_t size, const char* what) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return true;
    return Fail(std::string("bad ") + what + " index " + std::to_string(index));
  }

  bool Locate(int index, int components, int componentType, const unsigned char*& data, std::size_t& count,
              std::size_t& stride) {
    if (!InRange(index, mModel.accessors.size(), "accessor")) return false;
    const tinygltf::Accessor& a = mModel.accessors[index];
    if (a.sparse.isSparse) return Fail("sparse accessors are not supported");
    if (a.componentType != componentType)
      return Fail("unexpected component type of accessor " + std::to_string(index));
    if (tinygltf::GetNumComponentsInType(a.type) != components)
      return Fail("unexpected element type of accessor " + std::to_string(index));
    if (!InRange(a.bufferView, mModel.bufferViews.size(), "buffer view")) return false;
    const tinygltf::BufferView& view = mModel.bufferViews[a.bufferView];
    if (!InRange(view.buffer, mModel.buffers.size(), "buffer")) return false;
    const std::vector<unsigned char>& bytes = mModel.buffers[view.buffer].data;
    std::size_t element = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(componentType)) * components;
    stride = view.byteStride ? view.byteStride : element;
    count = a.count;
    if (count == 0 || count > kMaxElements || stride < element || stride > 1024) return Fail("bad accessor size");
    std::size_t viewEnd = view.byteOffset + view.byteLength;
    std::size_t start = view.byteOffset + a.byteOffset;
    if (view.byteLength > bytes.size() || view.byteOffset > bytes.size() - view.byteLength ||
        a.byteOffset > view.byteLength || (count - 1) * stride + element > viewEnd - start)
      return Fail("accessor " + std::to_string(index) + " lies outside its buffer");
    data = bytes.data() + start;
    return true;
  }

  const tinygltf::Model& mModel;
  std::string& mError;
};

}  // namespace

// The bytes a file's models, triangles and points may still take.
class CExpandBudget {
public:
  explicit CExpandBudget(std::size_t fileSize)
      : mLeft(std::min(kMaxExpandBytes, std::max(kMinExpandBytes, fileSize * kExpandPerFileByte))) {}

  bool Take(std::size_t bytes, std::string& error) {
    if (bytes <= mLeft) {
      mLeft -= bytes;
      return true;
    }
    error = "the file would expand to more than " + std::to_string(mLeft >> 20) + " MB more of vertices";
    return false;
  }

private:
  std::size_t mLeft;
};

namespace {

int Attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

// Triangle-list corner order of a primitive's vertices (indexed or not).
bool TriangleCorners(const tinygltf::Model& model, const tinygltf::Primitive& p, std::size_t vertexCount,
                     std::vector<uint32_t>& corners, std::string& error) {
  std::vector<uint32_t> order;
  if (p.indices >= 0) {
    if (!CAccessorReader(model, error).Indices(p.indices, order)) return false;
    for (uint32_t i : order) {
      if (i >= vertexCount) {
        error = "index outside the vertices";
        return false;
      }
    }
  } else {
    order.resize(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) order[i] = static_cast<uint32_t>(i);
  }
  corners.clear();
  if (p.mode == kModeTriangles) {
    corners.assign(order.begin(), order.begin() + order.size() / 3 * 3);
  } else {
    for (std::size_t i = 2; i < order.size(); ++i) {
      bool fan = p.mode == kModeTriangleFan;
      uint32_t a = fan ? order[0] : order[i - 2];
      uint32_t b = order[i - 1];
      if (!fan && (i % 2) == 1) std::swap(a, b);  // keep the strip's winding
      corners.insert(corners.end(), {a, b, order[i]});
    }
  }
  return true;
}

bool IsTriangles(const tinygltf::Primitive& p) {
  return p.mode == kModeTriangles || p.mode == kModeTriangleStrip || p.mode == kModeTriangleFan;
}

bool AllFinite(const std::vector<float>& values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A double of the file as a float: NaN becomes 0 and the infinities and values past the float range
// its ends, so that no conversion of a hostile file is undefined.
float FileFloat(double value) {
  if (std::isnan(value)) return 0.0f;
  return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

uint32_t PackColour(const float* c, int components) {
  auto byte = [](float v) {
    v = v > 0 ? (v > 1 ? 1 : v) : 0;  // NaN too ends at 0
    return static_cast<uint32_t>(v * 255.0f + 0.5f);
  };
  uint32_t a = components == 4 ? byte(c[3]) : 255;
  return (a << 24) | (byte(c[0]) << 16) | (byte(c[1]) << 8) | byte(c[2]);
}

// The vertices of one triangle primitive, in our layout.
bool BuildPart(const tinygltf::Model& model, const tinygltf::Primitive& p, CExpandBudget& budget, SMeshPart& part,
               std::string& error) {
  CAccessorReader reader(model, error);
  std::vector<float> positions, normals, uvs, colours;
  int position = Attribute(p, "POSITION");
  if (position < 0) {
    error = "a primitive without POSITION";
    return false;
  }
  if (!reader.Floats(position, 3, positions)) return false;
  std::size_t count = positions.size() / 3;
  int normal = Attribute(p, "NORMAL"), uv = Attribute(p, "TEXCOORD_0"), colour = Attribute(p, "COLOR_0");
  int colourComponents = reader.Components(colour);
  if (colour >= 0 && colourComponents != 3 && colourComponents != 4) {
    error = "COLOR_0 is neither VEC3 nor VEC4";
    return false;
  }
  if ((normal >= 0 && !reader.Floats(normal, 3, normals)) || (uv >= 0 && !reader.Floats(uv, 2, uvs)) ||
      (colour >= 0 && !reader.Floats(colour, colourComponents, colours)))
    return false;
  if ((normal >= 0 && normals.size() != count * 3) || (uv >= 0 && uvs.size() != count * 2) ||
      (colour >= 0 && colours.size() != count * colourComponents)) {
    error = "attributes of different lengths";
    return false;
  }
  if (!AllFinite(colours)) {
    error = "COLOR_0 holds values that are not numbers";
    return false;
  }
  std::vector<uint32_t> corners;
  if (!TriangleCorners(model, p, count, corners, error) ||
      !budget.Take(corners.size() * sizeof(SMeshVertex), error))
    return false;
  part.Vertices.resize(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    std::size_t v = corners[i];
    SMeshVertex& out = part.Vertices[i];
    std::memcpy(out.Position, &positions[v * 3], sizeof(out.Position));
    const float up[3] = {0, 1, 0};
    std::memcpy(out.Normal, normals.empty() ? up : &normals[v * 3], sizeof(out.Normal));
    out.Diffuse = colours.empty() ? 0xFFFFFFFFu : PackColour(&colours[v * colourComponents], colourComponents);
    out.TexCoord[0] = uvs.empty() ? 0.0f : uvs[v * 2];
    out.TexCoord[1] = uvs.empty() ? 0.0f : uvs[v * 2 + 1];
  }
  return true;
}

// Colours, texture file and render-setting name of a primitive's material.
bool ReadMaterial(const tinygltf::Model& model, int index, CSubMesh& sub, MString& texture, MString& seting,
                  std::string& error) {
  if (index < 0) return true;
  if (index >= static_cast<int>(model.materials.size())) {
    error = "bad material index";
    return false;
  }
  const tinygltf::Material& m = model.materials[index];
  const std::vector<double>& c = m.pbrMetallicRoughness.baseColorFactor;
  if (c.size() == 4) {
    if (!std::all_of(c.begin(), c.end(), [](double v) { return std::isfinite(v); })) {
      error = "the base colour of material \"" + m.name + "\" holds values that are not numbers";
      return false;
    }
    sub.Diffuse = kyrmath::Vec4(FileFloat(c[0]), FileFloat(c[1]), FileFloat(c[2]), FileFloat(c[3]));
    sub.Ambient = sub.Diffuse;
  }
  int t = m.pbrMetallicRoughness.baseColorTexture.index;
  if (t >= 0) {
    int source = t < static_cast<int>(model.textures.size()) ? model.textures[t].source : -1;
    if (source < 0 || source >= static_cast<int>(model.images.size())) {
      error = "bad texture of material " + m.name;
      return false;
    }
    texture = model.images[source].uri.c_str();
  }
  if (m.extras.IsObject() && m.extras.Has("render_setting") && m.extras.Get("render_setting").IsString())
    seting = m.extras.Get("render_setting").Get<std::string>().c_str();
  return true;
}

}  // namespace

CMeshFile::CMeshFile() = default;
CMeshFile::~CMeshFile() = default;

bool CMeshFile::Parse(const std::string& text, std::string& error) {
  auto model = std::make_unique<tinygltf::Model>();
  tinygltf::TinyGLTF loader;
  loader.SetFsCallbacks({&NoFileExists, &SamePath, &NoReadFile, &NoWriteFile, nullptr});
  loader.SetImageLoader(&NoImageLoad, nullptr);
  std::string warn;
  bool read = false;
  if (text.size() <= 0xffffffffu)
    read = loader.LoadASCIIFromString(model.get(), &error, &warn, text.data(), static_cast<unsigned>(text.size()),
                                      "");
  if (!read) {
    if (error.empty()) error = "not a glTF file";
    return false;
  }
  mModel = std::move(model);
  mModels.clear();
  mBudget = std::make_unique<CExpandBudget>(text.size());
  return true;
}

int CMeshFile::GetNodeCount() const { return mModel ? static_cast<int>(mModel->nodes.size()) : 0; }

int CMeshFile::FindNode(const char* name) const {
  if (!mModel || !name) return -1;
  const auto& nodes = mModel->nodes;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == name) return static_cast<int>(i);
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (strcasecmp(nodes[i].name.c_str(), name) == 0) return static_cast<int>(i);
  return -1;
}

SMeshPlacement CMeshFile::GetPlacement(int node) const {
  SMeshPlacement placement;
  if (node < 0 || node >= GetNodeCount()) return placement;
  const tinygltf::Node& n = mModel->nodes[node];
  if (n.translation.size() == 3)
    placement.Position =
        Vec3(FileFloat(n.translation[0]), FileFloat(n.translation[1]), FileFloat(n.translation[2]));
  if (n.rotation.size() == 4)
    placement.Rotation = kyrmath::Vec4(FileFloat(n.rotation[0]), FileFloat(n.rotation[1]),
                                       FileFloat(n.rotation[2]), FileFloat(n.rotation[3]));
  if (n.scale.size() == 3)
    placement.Scale = Vec3(FileFloat(n.scale[0]), FileFloat(n.scale[1]), FileFloat(n.scale[2]));
  return placement;
}

int CMeshFile::MeshOf(int node) const {
  if (node < 0 || node >= GetNodeCount()) return -1;
  const int mesh = mModel->nodes[node].mesh;
  return mesh >= 0 && mesh < static_cast<int>(mModel->meshes.size()) ? mesh : -1;
}

const SModelTemplate* CMeshFile::GetModel(int node, std::string& error) {
  auto cached = mModels.find(node);
  if (cached != mModels.end()) return &cached->second;
  if (node < 0 || node >= GetNodeCount()) return nullptr;
  const int mesh = MeshOf(node);
  if (mesh < 0) {
    error = "the object has no mesh";
    return nullptr;
  }
  SModelTemplate model;
  model.Geometry = std::make_shared<SMeshGeometry>();
  for (const tinygltf::Primitive& p : mModel->meshes[mesh].primitives) {
    if (!IsTriangles(p)) continue;
    SMeshPart part;
    CSubMesh sub;
    MString texture, seting;
    if (!BuildPart(*mModel, p, *mBudget, part, error) ||
        !ReadMaterial(*mModel, p.material, sub, texture, seting, error))
      return nullptr;
    model.Geometry->Parts.push_back(std::move(part));
    model.SubMeshes.push_back(sub);
    model.Textures.push_back(texture);
    model.RenderSetings.push_back(seting);
  }
  if (model.SubMeshes.empty()) {
    error = "the object has no triangles";
    return nullptr;
  }
  return &mModels.emplace(node, std::move(model)).first->second;
}

bool CMeshFile::GetTriangles(int node, std::vector<Vec3>& out, std::string& error) const {
  out.clear();
  const int mesh = MeshOf(node);
  if (mesh < 0) {
    error = "the object has no mesh";
    return false;
  }
  CAccessorReader reader(*mModel, error);
  for (const tinygltf::Primitive& p : mModel->meshes[mesh].primitives) {
    if (!IsTriangles(p)) continue;
    std::vector<float> positions;
    std::vector<uint32_t> corners;
    int position = Attribute(p, "POSITION");
    if (position < 0 || !reader.Floats(position, 3, positions) ||
        !TriangleCorners(*mModel, p, positions.size() / 3, corners, error) ||
        !mBudget->Take(corners.size() * sizeof(Vec3), error)) {
      if (error.empty()) error = "a primitive without POSITION";
      return false;
    }
    for (uint32_t c : corners) out.emplace_back(positions[c * 3], positions[c * 3 + 1], positions[c * 3 + 2]);
  }
  if (out.empty()) error = "the object has no triangles";
  return !out.empty();
}

bool CMeshFile::GetPoints(int node, std::vector<Vec3>& out, std::string& error) const {
  out.clear();
  const int mesh = MeshOf(node);
  if (mesh < 0) {
    error = "the object has no mesh";
    return false;
  }
  CAccessorReader reader(*mModel, error);
  for (const tinygltf::Primitive& p : mModel->meshes[mesh].primitives) {
    if (p.mode != kModePoints) continue;
    std::vector<float> positions;
    int position = Attribute(p, "POSITION");
    if (position < 0 || !reader.Floats(position, 3, positions) ||
        !mBudget->Take(positions.size() * sizeof(float), error)) {
      if (error.empty()) error = "a primitive without POSITION";
      return false;
    }
    for (std::size_t i = 0; i + 2 < positions.size(); i += 3)
      out.emplace_back(positions[i], positions[i + 1], positions[i + 2]);
  }
  if (out.empty()) error = "the object has no points";
  return !out.empty();
}

}  // namespace kyrcore
