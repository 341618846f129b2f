/*
 * Reads glTF text into flat tables and answers queries by node index with drawable models, pick
 * triangles or point sets. Parse comes first: it lifts the inline buffers out, lets tinygltf read
 * the rest, and keeps only the tables needed. The queries then go from node to mesh to primitives,
 * and fetch vertex data through a reader that checks each range. All queries on one file draw on a
 * single expansion budget. Drawable models are measured and cached at first request, and their
 * vertices are built later, when the geometry's Expand function is called.
 */
#include "render/MeshFile.h"

#include "render/InlineBuffers.h"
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

// The tables of a glTF file that the queries read, copied out of the reader's tree.
struct SMeshFileData {
  struct SAccessor {
    int bufferView = -1;
    std::size_t byteOffset = 0;
    int componentType = 0;
    int components = 0;  // per element (VEC3 3...), 0 when unknown
    std::size_t count = 0;
    bool sparse = false;
  };
  struct SBufferView {
    int buffer = -1;
    std::size_t byteOffset = 0;
    std::size_t byteLength = 0;
    // Zero means tightly packed; Locate then steps by the element size.
    std::size_t byteStride = 0;
  };
  struct SPrimitive {
    int mode = 0;
    int indices = -1;
    int material = -1;
    int position = -1, normal = -1, uv = -1, colour = -1;  // accessors, -1 for none
  };
  struct SMaterial {
    std::string name;
    std::vector<double> baseColorFactor;
    // Checked against the image list when the tables are built, so ReadMaterial can index images
    // with it directly.
    int texture = -1;  // the image named by the base colour texture, -1 for none
    // Kept as a flag rather than failing Parse: only a model that uses the material is refused.
    bool badTexture = false;
    std::string renderSeting;
  };
  struct SNode {
    std::string name;
    int mesh = -1;
    SMeshPlacement placement;
  };

  std::vector<SAccessor> accessors;
  std::vector<SBufferView> bufferViews;
  std::vector<std::vector<unsigned char>> buffers;
  std::vector<std::vector<SPrimitive>> meshes;
  std::vector<SMaterial> materials;
  std::vector<std::string> images;  // their names
  std::vector<SNode> nodes;
};

namespace {

// Primitive modes as glTF numbers them. The line modes 1 to 3 have no constant, since the queries
// pass over them.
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

// The file system is never asked for anything: the buffers were lifted out of the text before the
// reader saw it, and texture images are looked up by the texture manager, so an image naming a file is
// kept as a bare name. Only the lifted buffers "exist", and only they are read.
bool InlineBufferExists(const std::string& path, void* buffers) {
  return static_cast<const CInlineBuffers*>(buffers)->Has(path);
}
std::string SamePath(const std::string& path, void*) { return path; }
// Take moves the bytes out, so each lifted buffer can be read once; a second request for the same
// name ends in the error below, like a request for a real file.
bool ReadInlineBuffer(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* buffers) {
  if (static_cast<CInlineBuffers*>(buffers)->Take(path, *out)) return true;
  if (err) *err += "external file \"" + path + "\" is not read\n";
  return false;
}
bool NoWriteFile(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }
// Reports success without decoding anything, because a false here would make the reader reject the
// whole file over an image whose pixels are not used.
bool NoImageLoad(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
                 void*) {
  return true;
}

// Reads an accessor as float (components per element) or as unsigned integers (indices), checking every
// index and size against the buffers so that a damaged file cannot make us read outside them.
class CAccessorReader {
public:
  // Keeps references only: the model and the error string must outlive the reader. A failed read
  // leaves its reason in that string.
  CAccessorReader(const SMeshFileData& model, std::string& error) : mModel(model), mError(error) {}

  bool Floats(int index, int components, std::vector<float>& out) {
    const unsigned char* data = nullptr;
    std::size_t count = 0, stride = 0;
    if (!Locate(index, components, TINYGLTF_COMPONENT_TYPE_FLOAT, data, count, stride)) return false;
    out.resize(count * components);
    // Copies element by element because the source may be interleaved, and with memcpy because it
    // may not be aligned for float. With a stride of 32, three-component element 2 is the 12 bytes
    // starting at data + 64, and lands in out[6] to out[8].
    for (std::size_t i = 0; i < count; ++i)
      std::memcpy(&out[i * components], data + i * stride, sizeof(float) * components);
    return true;
  }

  bool Indices(int index, std::vector<uint32_t>& out) {
    // This check must come before the component type is read; the one inside Locate would be too
    // late.
    if (!InRange(index, mModel.accessors.size(), "accessor")) return false;
    int type = mModel.accessors[index].componentType;
    if (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
      return Fail("indices are not unsigned integers");
    const unsigned char* data = nullptr;
    std::size_t count = 0, stride = 0;
    // The accessor's own type is passed as the expected one, so after the check above Locate has
    // only the element type, size and position left to judge.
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
    // An absent attribute is -1 and so gives 0 here, which lets BuildPart ask before it knows
    // whether there are colours.
    if (index < 0 || index >= static_cast<int>(mModel.accessors.size())) return 0;
    return mModel.accessors[index].components;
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

  // Finds where an accessor's elements start, how many there are and how far apart, following
  // accessor to view to buffer. Each index is checked before it is used. On success, count
  // elements of the requested type, stride bytes apart, lie wholly inside the buffer, and callers
  // read on that promise without checks of their own.
  bool Locate(int index, int components, int componentType, const unsigned char*& data, std::size_t& count,
              std::size_t& stride) {
    if (!InRange(index, mModel.accessors.size(), "accessor")) return false;
    const SMeshFileData::SAccessor& a = mModel.accessors[index];
    if (a.sparse) return Fail("sparse accessors are not supported");
    if (a.componentType != componentType)
      return Fail("unexpected component type of accessor " + std::to_string(index));
    if (a.components != components)
      return Fail("unexpected element type of accessor " + std::to_string(index));
    if (!InRange(a.bufferView, mModel.bufferViews.size(), "buffer view")) return false;
    const SMeshFileData::SBufferView& view = mModel.bufferViews[a.bufferView];
    if (!InRange(view.buffer, mModel.buffers.size(), "buffer")) return false;
    const std::vector<unsigned char>& bytes = mModel.buffers[view.buffer];
    std::size_t element = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(componentType)) * components;
    stride = view.byteStride ? view.byteStride : element;
    count = a.count;
    // Refusing a zero count keeps count - 1 below from wrapping. The limits on count and stride
    // together hold the product (count - 1) * stride under 2^34, which a 64-bit size_t takes
    // easily.
    if (count == 0 || count > kMaxElements || stride < element || stride > 1024) return Fail("bad accessor size");
    std::size_t viewEnd = view.byteOffset + view.byteLength;
    std::size_t start = view.byteOffset + a.byteOffset;
    // The order of these tests matters, as each one keeps the next subtraction from wrapping. The
    // view must fit the buffer and the accessor must start within the view before viewEnd - start
    // means anything. For a view of 120 bytes, an accessor offset of 12, a stride of 32 and
    // 12-byte elements, 108 bytes remain: four elements need 3 * 32 + 12 = 108 and fit, while five
    // need 140 and are refused.
    if (view.byteLength > bytes.size() || view.byteOffset > bytes.size() - view.byteLength ||
        a.byteOffset > view.byteLength || (count - 1) * stride + element > viewEnd - start)
      return Fail("accessor " + std::to_string(index) + " lies outside its buffer");
    data = bytes.data() + start;
    return true;
  }

  const SMeshFileData& mModel;
  std::string& mError;
};

}  // namespace

// The bytes a file's models, triangles and points may still take.
class CExpandBudget {
public:
  // The allowance is 64 times the file size, held between 4 MB and 512 MB. A 10 KB file would get
  // 640 KB and is raised to 4 MB, a 1 MB file gets 64 MB, and a 16 MB file would get 1 GB and is
  // cut to 512 MB.
  explicit CExpandBudget(std::size_t fileSize)
      : mLeft(std::min(kMaxExpandBytes, std::max(kMinExpandBytes, fileSize * kExpandPerFileByte))) {}

  // A refused request takes nothing, so a smaller one may still succeed afterwards. The message
  // gives what is left, rounded down to whole megabytes.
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

// Triangle-list corner order of a primitive's vertices (indexed or not).
bool TriangleCorners(const SMeshFileData& model, const SMeshFileData::SPrimitive& p, std::size_t vertexCount,
                     std::vector<uint32_t>& corners, std::string& error) {
  std::vector<uint32_t> order;
  if (p.indices >= 0) {
    if (!CAccessorReader(model, error).Indices(p.indices, order)) return false;
    // Checking every index once here lets the callers use the corners on their vertex arrays
    // without further tests.
    for (uint32_t i : order) {
      if (i >= vertexCount) {
        error = "index outside the vertices";
        return false;
      }
    }
  } else {
    // Without an index list the vertices are used in stored order, as if the indices were 0, 1, 2
    // and so on.
    order.resize(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) order[i] = static_cast<uint32_t>(i);
  }
  corners.clear();
  if (p.mode == kModeTriangles) {
    // Drops an incomplete last triangle: 8 indices give 8 / 3 * 3 = 6 corners.
    corners.assign(order.begin(), order.begin() + order.size() / 3 * 3);
  } else {
    // In strips and fans each vertex from the third on adds one triangle, so fewer than three
    // vertices give none. For the order 0, 1, 2, 3 a fan gives (0, 1, 2) and (0, 2, 3); a strip
    // gives (0, 1, 2) and then (2, 1, 3), its second triangle being swapped so that both face the
    // same way.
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

// Callers filter with this before TriangleCorners, which treats any mode other than list or fan as
// a strip.
bool IsTriangles(const SMeshFileData::SPrimitive& p) {
  return p.mode == kModeTriangles || p.mode == kModeTriangleStrip || p.mode == kModeTriangleFan;
}

// An empty list passes, so a primitive without colours is not held up by this test.
bool AllFinite(const std::vector<float>& values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A double of the file as a float: NaN becomes 0 and the infinities and values past the float range
// its ends, so that no conversion of a hostile file is undefined.
float FileFloat(double value) {
  // NaN has to be caught first: it compares false with both limits, so clamp would hand it through
  // unchanged.
  if (std::isnan(value)) return 0.0f;
  return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// Packs to 0xAARRGGBB, with alpha 255 when there are only three components. Each channel is held
// to 0..1 and rounded to the nearest step: (1, 0.5, 0) gives 255, 128 and 0, so 0xFFFF8000.
uint32_t PackColour(const float* c, int components) {
  auto byte = [](float v) {
    v = v > 0 ? (v > 1 ? 1 : v) : 0;  // NaN too ends at 0
    return static_cast<uint32_t>(v * 255.0f + 0.5f);
  };
  uint32_t a = components == 4 ? byte(c[3]) : 255;
  return (a << 24) | (byte(c[0]) << 16) | (byte(c[1]) << 8) | byte(c[2]);
}

// The vertices of one triangle primitive, in our layout; with no budget the part was measured before.
bool BuildPart(const SMeshFileData& model, const SMeshFileData::SPrimitive& p, CExpandBudget* budget,
               std::vector<SMeshVertex>* vertices, std::size_t& count, std::string& error) {
  // Serves two passes. GetModel calls it with a budget and no vertex list, to validate and count;
  // Expand later calls it with a list and no budget, to fill it. Both go through the same checks,
  // so a part that was measured successfully can be built from the same tables.
  CAccessorReader reader(model, error);
  std::vector<float> positions, normals, uvs, colours;
  const int position = p.position;
  if (position < 0) {
    error = "a primitive without POSITION";
    return false;
  }
  if (!reader.Floats(position, 3, positions)) return false;
  // For now this is the number of stored vertices, against which the other attributes are
  // compared; further down it becomes the number of expanded corners, which is what the caller
  // receives.
  count = positions.size() / 3;
  const int normal = p.normal, uv = p.uv, colour = p.colour;
  int colourComponents = reader.Components(colour);
  if (colour >= 0 && colourComponents != 3 && colourComponents != 4) {
    error = "COLOR_0 is neither VEC3 nor VEC4";
    return false;
  }
  if ((normal >= 0 && !reader.Floats(normal, 3, normals)) || (uv >= 0 && !reader.Floats(uv, 2, uvs)) ||
      (colour >= 0 && !reader.Floats(colour, colourComponents, colours)))
    return false;
  // Equal lengths are what allow one corner index, checked only against the position count, to be
  // used on normals, texture coordinates and colours as well.
  if ((normal >= 0 && normals.size() != count * 3) || (uv >= 0 && uvs.size() != count * 2) ||
      (colour >= 0 && colours.size() != count * colourComponents)) {
    error = "attributes of different lengths";
    return false;
  }
  if (!AllFinite(colours)) {
    error = "COLOR_0 holds values that are not numbers";
    return false;
  }
  // The budget is charged for the expanded size before any vertex memory is reserved, so an
  // oversized part is refused without allocating its vertices.
  std::vector<uint32_t> corners;
  if (!TriangleCorners(model, p, count, corners, error) ||
      (budget && !budget->Take(corners.size() * sizeof(SMeshVertex), error)))
    return false;
  count = corners.size();
  // The measuring pass ends here, with the count known and no vertices built.
  if (!vertices) return true;
  vertices->resize(corners.size());
  // Writes one full vertex per corner, so a vertex shared by several triangles is repeated.
  // Missing attributes get defaults: a normal pointing up +Y, opaque white, and texture
  // coordinates 0, 0.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    std::size_t v = corners[i];
    SMeshVertex& out = (*vertices)[i];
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
bool ReadMaterial(const SMeshFileData& model, int index, CSubMesh& sub, std::string& texture, std::string& seting,
                  std::string& error) {
  // A primitive without a material is valid: the caller's defaults stay, which are white colours,
  // no texture and no render-setting name.
  if (index < 0) return true;
  if (index >= static_cast<int>(model.materials.size())) {
    error = "bad material index";
    return false;
  }
  const SMeshFileData::SMaterial& m = model.materials[index];
  const std::vector<double>& c = m.baseColorFactor;
  if (c.size() == 4) {
    // Infinities and NaN are refused here, so FileFloat only has to bring finite values beyond the
    // float range back to its ends.
    if (!std::all_of(c.begin(), c.end(), [](double v) { return std::isfinite(v); })) {
      error = "the base colour of material \"" + m.name + "\" holds values that are not numbers";
      return false;
    }
    sub.Diffuse = kyrmath::Vec4(FileFloat(c[0]), FileFloat(c[1]), FileFloat(c[2]), FileFloat(c[3]));
    sub.Ambient = sub.Diffuse;
  }
  if (m.badTexture) {
    error = "bad texture of material " + m.name;
    return false;
  }
  if (m.texture >= 0) texture = model.images[m.texture];
  seting = m.renderSeting;
  return true;
}

// Starts from the default placement and replaces only the parts that have the right number of
// values, so a node that leaves out its scale keeps 1, 1, 1. The values are the node's own; no
// other node is consulted.
SMeshPlacement Placement(const tinygltf::Node& n) {
  SMeshPlacement placement;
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

// Gives the accessor index, or -1 when the primitive lacks the attribute; the value is not
// range-checked until an accessor reader uses it.
int AttributeOf(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

SMeshFileData::SMaterial MaterialOf(const tinygltf::Model& model, const tinygltf::Material& m) {
  SMeshFileData::SMaterial out;
  out.name = m.name;
  out.baseColorFactor = m.pbrMetallicRoughness.baseColorFactor;
  // The material names a texture and the texture names an image, so two indices have to hold. If
  // either is out of range the material is marked bad; a negative texture index simply means there
  // is none.
  const int t = m.pbrMetallicRoughness.baseColorTexture.index;
  if (t >= 0) {
    const int source = t < static_cast<int>(model.textures.size()) ? model.textures[t].source : -1;
    out.badTexture = source < 0 || source >= static_cast<int>(model.images.size());
    if (!out.badTexture) out.texture = source;
  }
  // The tests run from the outside in, so the value is fetched only once it is known to be a
  // string. Otherwise the name stays empty.
  if (m.extras.IsObject() && m.extras.Has("render_setting") && m.extras.Get("render_setting").IsString())
    out.renderSeting = m.extras.Get("render_setting").Get<std::string>();
  return out;
}

// The tables the queries read; the buffers are moved out of the reader's tree.
std::unique_ptr<SMeshFileData> TakeTables(tinygltf::Model& model) {
  // Each table keeps the order of the file, because the entries refer to one another by position;
  // skipping one would shift every later index. The braced lists below fill the structs by field
  // order, so reordering fields in SMeshFileData means changing them too.
  auto data = std::make_unique<SMeshFileData>();
  for (const tinygltf::Accessor& a : model.accessors) {
    // The reader gives a negative number for an unknown type. It is stored as 0, which matches no
    // component count the queries ask for, so Locate refuses such an accessor.
    const int components = tinygltf::GetNumComponentsInType(a.type);
    data->accessors.push_back({a.bufferView, a.byteOffset, a.componentType, components > 0 ? components : 0,
                               a.count, a.sparse.isSparse});
  }
  for (const tinygltf::BufferView& v : model.bufferViews)
    data->bufferViews.push_back({v.buffer, v.byteOffset, v.byteLength, v.byteStride});
  // Moved rather than copied, which leaves the reader's tree without its buffer data; the tree is
  // not used again after this function.
  for (tinygltf::Buffer& b : model.buffers) data->buffers.push_back(std::move(b.data));
  for (const tinygltf::Mesh& mesh : model.meshes) {
    std::vector<SMeshFileData::SPrimitive>& primitives = data->meshes.emplace_back();
    for (const tinygltf::Primitive& p : mesh.primitives)
      primitives.push_back({p.mode, p.indices, p.material, AttributeOf(p, "POSITION"), AttributeOf(p, "NORMAL"),
                            AttributeOf(p, "TEXCOORD_0"), AttributeOf(p, "COLOR_0")});
  }
  for (const tinygltf::Material& m : model.materials) data->materials.push_back(MaterialOf(model, m));
  for (const tinygltf::Image& image : model.images) data->images.push_back(image.uri);
  for (const tinygltf::Node& n : model.nodes) data->nodes.push_back({n.name, n.mesh, Placement(n)});
  return data;
}

}  // namespace

CMeshFile::CMeshFile() = default;
CMeshFile::~CMeshFile() = default;

bool CMeshFile::Parse(const std::string& text, std::string& error) {
  auto model = std::make_unique<tinygltf::Model>();
  // Must live until loading is finished, since the callbacks receive its address and take the
  // buffers from it.
  CInlineBuffers buffers;
  const std::string lifted = buffers.Lift(text);
  tinygltf::TinyGLTF loader;
  loader.SetFsCallbacks({&InlineBufferExists, &SamePath, &ReadInlineBuffer, &NoWriteFile, &buffers});
  loader.SetImageLoader(&NoImageLoad, nullptr);
  std::string warn;
  bool read = false;
  // The loader takes the length as an unsigned int. Longer text is not passed at all, as the cast
  // would cut its length, and it ends as a read failure below.
  if (lifted.size() <= 0xffffffffu)
    read = loader.LoadASCIIFromString(model.get(), &error, &warn, lifted.data(),
                                      static_cast<unsigned>(lifted.size()), "");
  if (!read) {
    if (error.empty()) error = "not a glTF file";
    return false;
  }
  // Reached only after a successful read, so a failed Parse leaves the previous tables, cache and
  // budget as they were. The cache has to go with the old tables because its keys are their node
  // indices. The new budget is based on the original text, not on the shorter lifted one.
  mModel = TakeTables(*model);
  mModels.clear();
  mBudget = std::make_unique<CExpandBudget>(text.size());
  return true;
}

int CMeshFile::GetNodeCount() const { return mModel ? static_cast<int>(mModel->nodes.size()) : 0; }

// Looks for an exact match among all nodes before trying again without regard to case, so with
// both "door" and "Door" in a file each can be reached by its own spelling. Among equal names the
// first wins; -1 means no match, no name or no parsed file.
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
  if (node < 0 || node >= GetNodeCount()) return SMeshPlacement();
  return mModel->nodes[node].placement;
}

// Returns a mesh index that is valid for the tables, or -1. Before a successful Parse the node
// count is 0, so a result of 0 or more also tells the queries that mModel is set.
int CMeshFile::MeshOf(int node) const {
  if (node < 0 || node >= GetNodeCount()) return -1;
  const int mesh = mModel->nodes[node].mesh;
  return mesh >= 0 && mesh < static_cast<int>(mModel->meshes.size()) ? mesh : -1;
}

const SModelTemplate* CMeshFile::GetModel(int node, std::string& error) {
  // A cached model is returned without measuring it or charging the budget again. The pointer
  // refers to an entry of mModels, which the next successful Parse clears.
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
  std::vector<const SMeshFileData::SPrimitive*> primitives;
  // Parts, sub-meshes, textures, render settings and the primitives list gain one entry each per
  // triangle primitive, so one index serves them all. Primitives of other modes are skipped and
  // take no index. If any triangle primitive fails, the whole model is refused and nothing is
  // cached.
  for (const SMeshFileData::SPrimitive& p : mModel->meshes[mesh]) {
    if (!IsTriangles(p)) continue;
    std::size_t count = 0;
    CSubMesh sub;
    std::string texture, seting;
    if (!BuildPart(*mModel, p, mBudget.get(), nullptr, count, error) ||
        !ReadMaterial(*mModel, p.material, sub, texture, seting, error))
      return nullptr;
    model.Geometry->Parts.emplace_back().VertexCount = static_cast<uint32_t>(count);
    primitives.push_back(&p);
    model.SubMeshes.push_back(sub);
    model.Textures.push_back(texture);
    model.RenderSetings.push_back(seting);
  }
  if (model.SubMeshes.empty()) {
    error = "the object has no triangles";
    return nullptr;
  }
  // The closure holds its own copy of mModel, which keeps the tables behind the raw primitive
  // pointers alive even after Parse has replaced them or this object is gone. It passes no budget
  // because the measuring above already paid for these vertices.
  model.Geometry->Expand = [data = mModel, primitives](std::size_t part, std::vector<SMeshVertex>& out) {
    std::size_t count = 0;
    std::string ignored;
    return part < primitives.size() && BuildPart(*data, *primitives[part], nullptr, &out, count, ignored);
  };
  return &mModels.emplace(node, std::move(model)).first->second;
}

// Collects the corners of all triangle primitives of the node's mesh, three positions per
// triangle, local to the node. Nothing is cached, so each call charges the budget anew. On failure
// out may already hold triangles of earlier primitives, so the return value decides.
bool CMeshFile::GetTriangles(int node, std::vector<Vec3>& out, std::string& error) const {
  out.clear();
  const int mesh = MeshOf(node);
  if (mesh < 0) {
    error = "the object has no mesh";
    return false;
  }
  CAccessorReader reader(*mModel, error);
  for (const SMeshFileData::SPrimitive& p : mModel->meshes[mesh]) {
    if (!IsTriangles(p)) continue;
    std::vector<float> positions;
    std::vector<uint32_t> corners;
    const int position = p.position;
    if (position < 0 || !reader.Floats(position, 3, positions) ||
        !TriangleCorners(*mModel, p, positions.size() / 3, corners, error) ||
        !mBudget->Take(corners.size() * sizeof(Vec3), error)) {
      // The other failures set their own message, so with a string that came in empty, an empty
      // one here means the position accessor was missing.
      if (error.empty()) error = "a primitive without POSITION";
      return false;
    }
    for (uint32_t c : corners) out.emplace_back(positions[c * 3], positions[c * 3 + 1], positions[c * 3 + 2]);
  }
  if (out.empty()) error = "the object has no triangles";
  return !out.empty();
}

// Works like GetTriangles but takes only point primitives and keeps the positions in the order
// they are stored, primitive after primitive.
bool CMeshFile::GetPoints(int node, std::vector<Vec3>& out, std::string& error) const {
  out.clear();
  const int mesh = MeshOf(node);
  if (mesh < 0) {
    error = "the object has no mesh";
    return false;
  }
  CAccessorReader reader(*mModel, error);
  for (const SMeshFileData::SPrimitive& p : mModel->meshes[mesh]) {
    if (p.mode != kModePoints) continue;
    std::vector<float> positions;
    const int position = p.position;
    // Charged by the floats read: 100 points are 300 floats, or 1200 bytes.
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
