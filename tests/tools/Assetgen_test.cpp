// The placeholder art pipeline: the build's generated Data tree holds the sample objects, textures and
// sounds other features rely on, in the formats the engine reads; bad manifests stop the build.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <tiny_gltf.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

const std::string kData = std::string(QUORVALE_BUILD_DIR) + "/Data/";

// Images are checked on their own; the model loader only needs to accept the names.
bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
                 void*) {
  // Returning false here would make the whole model load fail. The pixels are left undecoded, but
  // the image's uri stays in the model, where ImageOf reads it.
  return true;
}

// A failed load is recorded but does not stop the test, because a function that returns a value
// cannot use ASSERT. The caller then gets an incomplete model, so it checks FindNode's result or
// reads through at(), which throws.
tinygltf::Model LoadGltf(const std::string& path) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(IgnoreImage, nullptr);
  tinygltf::Model model;
  std::string error, warning;
  EXPECT_TRUE(loader.LoadASCIIFromFile(&model, &error, &warning, path)) << path << ": " << error;
  // Checked apart from the return value, so an error message on a load that reported success fails
  // the test too. Warnings are collected but not tested.
  EXPECT_EQ(error, "");
  return model;
}

// Returns the first node with that name, or null when there is none. The pointer goes into
// model.nodes, so it is valid only while that model lives and its node list is unchanged.
const tinygltf::Node* FindNode(const tinygltf::Model& model, const std::string& name) {
  for (const tinygltf::Node& node : model.nodes) {
    if (node.name == name) return &node;
  }
  return nullptr;
}

// Finds the data by adding the view's offset and the accessor's offset to the start of the buffer,
// then copies it in one block. This takes the vectors to be tightly packed, 12 bytes each: 4
// vertices are 48 bytes.
std::vector<std::array<float, 3>> ReadVec3(const tinygltf::Model& model, int accessorIndex) {
  const tinygltf::Accessor& accessor = model.accessors.at(accessorIndex);
  const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
  const unsigned char* data = model.buffers.at(view.buffer).data.data() + view.byteOffset + accessor.byteOffset;
  EXPECT_EQ(accessor.componentType, TINYGLTF_COMPONENT_TYPE_FLOAT);
  EXPECT_EQ(accessor.type, TINYGLTF_TYPE_VEC3);
  std::vector<std::array<float, 3>> out(accessor.count);
  std::memcpy(out.data(), data, accessor.count * sizeof(out[0]));
  return out;
}

// Follows the same path from accessor to view to buffer as ReadVec3, for 16-bit indices of 2 bytes
// each, so 36 indices are a block of 72 bytes.
std::vector<uint16_t> ReadIndices(const tinygltf::Model& model, int accessorIndex) {
  const tinygltf::Accessor& accessor = model.accessors.at(accessorIndex);
  const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
  EXPECT_EQ(accessor.componentType, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
  std::vector<uint16_t> out(accessor.count);
  std::memcpy(out.data(), model.buffers.at(view.buffer).data.data() + view.byteOffset + accessor.byteOffset,
              accessor.count * sizeof(uint16_t));
  return out;
}

// The triangles of a primitive, as corner positions.
std::vector<std::array<std::array<float, 3>, 3>> Triangles(const tinygltf::Model& model,
                                                           const tinygltf::Primitive& primitive) {
  // Indices are resolved into positions here, so the tests can reason about corners alone. An
  // index beyond the vertices makes at() throw instead of reading past the end.
  auto positions = ReadVec3(model, primitive.attributes.at("POSITION"));
  auto indices = ReadIndices(model, primitive.indices);
  std::vector<std::array<std::array<float, 3>, 3>> out;
  // Writing the bound as i + 2 < size() avoids subtracting from an unsigned size, which would wrap
  // round for an empty list. An incomplete last group is dropped: 7 indices give two triangles.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    out.push_back({positions.at(indices[i]), positions.at(indices[i + 1]), positions.at(indices[i + 2])});
  }
  return out;
}

// The cross product of the two edges that leave the first corner. It is not normalised: its length
// is twice the triangle's area, which the area sums below rely on, and its direction follows the
// order of the corners. For (0,0,0), (0,0,1), (1,0,0) it is (0,1,0), facing up, and half its
// length is the area 0.5.
std::array<float, 3> FaceNormal(const std::array<std::array<float, 3>, 3>& t) {
  float ux = t[1][0] - t[0][0], uy = t[1][1] - t[0][1], uz = t[1][2] - t[0][2];
  float vx = t[2][0] - t[0][0], vy = t[2][1] - t[0][1], vz = t[2][2] - t[0][2];
  return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

// Follows the chain from material to base colour texture to image and returns the file name. A
// material without such a texture has index -1, which makes at() throw.
std::string ImageOf(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
  const tinygltf::Material& material = model.materials.at(primitive.material);
  int texture = material.pbrMetallicRoughness.baseColorTexture.index;
  return model.images.at(model.textures.at(texture).source).uri;
}

// glTF has no field for the engine's render setting, so the name is read from the material's
// extras.
std::string RenderSettingOf(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
  return model.materials.at(primitive.material).extras.Get("render_setting").Get<std::string>();
}

// stb_vorbis returns the number of samples per channel, or a negative number on failure, so the
// buffer holds count * channels values. On failure the result is empty. The library allocates the
// buffer with malloc and leaves it to the caller to free; if the file does not open it stays null,
// which free accepts.
std::vector<short> DecodeOgg(const std::string& path, int& channels, int& rate) {
  short* samples = nullptr;
  int count = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &samples);
  std::vector<short> out;
  if (count > 0) out.assign(samples, samples + count * channels);
  std::free(samples);
  return out;
}

// An exitCode of -1 means that the generator could not be started or did not exit by itself. It
// equals neither the 0 nor the 1 the tests expect, so neither kind of test passes by accident.
struct RunResult {
  int exitCode = -1;
  std::string output;
};

// Runs the generator the build uses on a manifest folder of the test's own.
RunResult RunAssetgen(const std::string& manifests, const std::string& dataDir) {
  // The arguments are the manifest folder, the output folder and the font, which comes from the
  // build's own Data tree. The quotes keep a path with blanks in one piece, and 2>&1 puts the
  // error messages into the output that the tests search.
  std::string command = std::string("'") + QUORVALE_BUILD_DIR + "/tools/assetgen' '" + manifests + "' '" +
                        dataDir + "' '" + kData + "Font/DejaVuSans.ttf' 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (std::fgets(buffer, sizeof(buffer), pipe)) result.output += buffer;
  // The output has been read to its end before this wait. Waiting first could hang, with the
  // generator blocked on a full pipe. pclose gives a wait status, not an exit code, so the next
  // line unpacks it.
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Owns a new folder under /tmp for one scope. Its destructor also runs when a failed ASSERT
// returns early from a test, so failing tests clean up as well.
class TempFolder {
public:
  TempFolder() {
    // This is an array and not a pointer to a literal because mkdtemp writes the final name into
    // it.
    char pattern[] = "/tmp/quorvale-assetgen-XXXXXX";
    mPath = mkdtemp(pattern) ? pattern : "";
  }
  ~TempFolder() {
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::filesystem::remove_all(mPath, ec);
  }
  const std::string& Path() const { return mPath; }
  void Write(const std::string& name, const std::string& text) const {
    // Lets a name carry a folder: "more/b.txt" first creates "more".
    std::filesystem::create_directories(std::filesystem::path(mPath + "/" + name).parent_path());
    // The stream is a temporary, so it is closed at the end of this statement and the text is on
    // disk before the generator runs.
    std::ofstream(mPath + "/" + name) << text;
  }

private:
  std::string mPath;
};

}  // namespace

TEST(Assetgen, SampleModelsHaveTheirNodesMaterialsAndTextures) {
  tinygltf::Model model = LoadGltf(kData + "Models/Samples.KYRM");
  ASSERT_EQ(model.scenes.size(), 1u);
  // The scene has to list as many nodes as the model holds, so an object nested under another one,
  // which a scene does not list, would fail here.
  EXPECT_EQ(model.scenes[0].nodes.size(), model.nodes.size());

  struct Expected {
    const char* name;
    std::array<double, 3> at;
    size_t parts;
    const char* image;
    const char* renderSetting;
  };
  const Expected table[] = {
      {"SampleBox", {0, 0, 0}, 1, "SampleBox.png", "MT_ALPHA"},
      {"SampleQuad", {5, 1, 0}, 1, "SampleQuad.png", "MT_INTERFACE_TALPHA_3"},
      {"SampleAnim_01_01", {0, 0, 5}, 1, "SampleAnim_01_01.png", "MT_ALPHA"},
      {"SampleAnim_01_02", {0, 0, 5}, 1, "SampleAnim_01_02.png", "MT_ALPHA"},
      {"SampleAnim_01_03", {0, 0, 5}, 1, "SampleAnim_01_03.png", "MT_ALPHA"},
      {"SampleAnim_01_04", {0, 0, 5}, 1, "SampleAnim_01_04.png", "MT_ALPHA"},
      {"SampleTwoParts", {-5, 0, 0}, 2, "SampleTwoParts.png", "MT_ALPHA"},
  };
  for (const Expected& expected : table) {
    SCOPED_TRACE(expected.name);
    const tinygltf::Node* node = FindNode(model, expected.name);
    ASSERT_NE(node, nullptr);
    // tinygltf leaves the translation empty when a node does not write one, so even SampleBox at
    // the origin must state its three zeros. The check also has to be fatal, because the next line
    // indexes the vector.
    ASSERT_EQ(node->translation.size(), 3u);
    for (int axis = 0; axis < 3; ++axis) EXPECT_DOUBLE_EQ(node->translation[axis], expected.at[axis]);
    const tinygltf::Mesh& mesh = model.meshes.at(node->mesh);
    ASSERT_EQ(mesh.primitives.size(), expected.parts);
    const tinygltf::Primitive& first = mesh.primitives[0];
    EXPECT_EQ(first.mode, TINYGLTF_MODE_TRIANGLES);
    for (const char* attribute : {"POSITION", "NORMAL", "TEXCOORD_0"})
      EXPECT_EQ(first.attributes.count(attribute), 1u);
    EXPECT_EQ(ImageOf(model, first), expected.image);
    EXPECT_EQ(RenderSettingOf(model, first), expected.renderSetting);
    // IgnoreImage accepts names without looking at the pictures, so the file's existence needs a
    // check of its own.
    EXPECT_TRUE(std::filesystem::exists(kData + "Textures/Game/" + expected.image));
  }
  const tinygltf::Mesh& twoParts = model.meshes.at(FindNode(model, "SampleTwoParts")->mesh);
  // The table looks only at the first part of each object; this shows that the second part has a
  // picture of its own.
  EXPECT_NE(ImageOf(model, twoParts.primitives[0]), ImageOf(model, twoParts.primitives[1]));
}

TEST(Assetgen, BoxAndQuadHaveTheirSizeAndFaceOutwards) {
  tinygltf::Model model = LoadGltf(kData + "Models/Samples.KYRM");
  const tinygltf::Primitive& box = model.meshes.at(FindNode(model, "SampleBox")->mesh).primitives.at(0);
  // The bounds are the ones the file declares for the accessor. Minus 1 to 1 on each axis is a box
  // 2 units wide, centred on its node.
  const tinygltf::Accessor& boxPositions = model.accessors.at(box.attributes.at("POSITION"));
  EXPECT_EQ(boxPositions.minValues, (std::vector<double>{-1, -1, -1}));
  EXPECT_EQ(boxPositions.maxValues, (std::vector<double>{1, 1, 1}));
  auto boxTriangles = Triangles(model, box);
  // Six faces of two triangles each.
  EXPECT_EQ(boxTriangles.size(), 12u);
  for (const auto& triangle : boxTriangles) {
    // Seen from outside every face turns counter-clockwise: its normal points away from the centre.
    std::array<float, 3> n = FaceNormal(triangle);
    // The sum of the corners is three times the triangle's centre, which is enough since only the
    // sign of the product counts. It works because the box is centred on the origin. For the top
    // triangle (-1,1,-1), (-1,1,1), (1,1,1) the normal is (0,4,0) and the sum is (-1,3,1), so the
    // product is 12: outwards.
    float centreX = triangle[0][0] + triangle[1][0] + triangle[2][0];
    float centreY = triangle[0][1] + triangle[1][1] + triangle[2][1];
    float centreZ = triangle[0][2] + triangle[1][2] + triangle[2][2];
    EXPECT_GT(n[0] * centreX + n[1] * centreY + n[2] * centreZ, 0.0f);
  }
  // Blended settings write no depth: the face toward the camera above is drawn last, so it shows.
  for (std::size_t t = boxTriangles.size() - 2; t < boxTriangles.size(); ++t)
    EXPECT_GT(FaceNormal(boxTriangles[t])[1], 0.0f) << "triangle " << t;

  const tinygltf::Primitive& quad = model.meshes.at(FindNode(model, "SampleQuad")->mesh).primitives.at(0);
  const tinygltf::Accessor& quadPositions = model.accessors.at(quad.attributes.at("POSITION"));
  EXPECT_EQ(quadPositions.minValues, (std::vector<double>{-2, 0, -1.5}));
  EXPECT_EQ(quadPositions.maxValues, (std::vector<double>{2, 0, 1.5}));
  for (const auto& normal : ReadVec3(model, quad.attributes.at("NORMAL"))) {
    EXPECT_EQ(normal, (std::array<float, 3>{0, 1, 0}));
  }
  // The stored normals and the order of the corners are independent data. The loop above checks
  // the first; this checks that the triangles themselves also turn upwards.
  for (const auto& triangle : Triangles(model, quad)) EXPECT_GT(FaceNormal(triangle)[1], 0.0f);
}

TEST(Assetgen, PickMeshesAreSquaresAtTheirDepth) {
  tinygltf::Model model = LoadGltf(kData + "Models/Samples.KYRT");
  struct Expected {
    const char* name;
    float y, centreX;
  };
  for (const Expected& expected :
       {Expected{"SampleBox_click", 1.0f, 0.0f}, Expected{"SampleBox_click_high", 3.0f, 0.5f}}) {
    SCOPED_TRACE(expected.name);
    const tinygltf::Node* node = FindNode(model, expected.name);
    ASSERT_NE(node, nullptr);
    // The node must not move the mesh: place and height are in the vertices, so the corner checks
    // below can compare them directly with the table.
    for (double t : node->translation) EXPECT_EQ(t, 0.0);
    const tinygltf::Primitive& primitive = model.meshes.at(node->mesh).primitives.at(0);
    EXPECT_EQ(primitive.mode, TINYGLTF_MODE_TRIANGLES);
    // Positions are the one attribute allowed here, with no normals or texture coordinates.
    EXPECT_EQ(primitive.attributes.size(), 1u);
    auto triangles = Triangles(model, primitive);
    ASSERT_EQ(triangles.size(), 2u);
    float area = 0.0f;
    for (const auto& triangle : triangles) {
      // Each corner lies 1 unit from the centre on both axes, which a triangle collapsed to a line
      // could also satisfy. The area rules that out: each half of the 2 x 2 square has a normal of
      // length 4, so it adds 2, and the total is 4. The absolute value accepts either turning
      // direction.
      area += std::fabs(FaceNormal(triangle)[1]) * 0.5f;
      for (const auto& corner : triangle) {
        EXPECT_FLOAT_EQ(corner[1], expected.y);
        EXPECT_FLOAT_EQ(std::fabs(corner[0] - expected.centreX), 1.0f);
        EXPECT_FLOAT_EQ(std::fabs(corner[2]), 1.0f);
      }
    }
    EXPECT_FLOAT_EQ(area, 4.0f);
  }
}

TEST(Assetgen, PointSetsKeepTheirOrder) {
  tinygltf::Model model = LoadGltf(kData + "Models/Samples.KYRP");
  using Points = std::vector<std::array<float, 3>>;
  const std::pair<const char*, Points> table[] = {
      {"SamplePoints", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
      {"SamplePath", {{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}},
  };
  for (const auto& [name, points] : table) {
    SCOPED_TRACE(name);
    const tinygltf::Node* node = FindNode(model, name);
    ASSERT_NE(node, nullptr);
    const tinygltf::Primitive& primitive = model.meshes.at(node->mesh).primitives.at(0);
    EXPECT_EQ(primitive.mode, TINYGLTF_MODE_POINTS);
    // Comparing whole vectors checks the number of points, their values and their order together.
    // SamplePath's points would fail if they were sorted or merged.
    EXPECT_EQ(ReadVec3(model, primitive.attributes.at("POSITION")), points);
  }
}

TEST(Assetgen, FrameStripFramesDifferAndTexturesCarryALabel) {
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels =
      stbi_load((kData + "Textures/Game/SampleStrip.png").c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  // Four square frames side by side.
  EXPECT_EQ(width, 4 * height);
  // The colour at the same spot of each frame (off the label): every frame has its own.
  std::set<std::array<unsigned char, 3>> colours;
  for (int frame = 0; frame < 4; ++frame) {
    // Takes the row a sixth of the way down and the middle column of each frame. With a height of
    // 60 that is row 10 and columns 30, 90, 150 and 210.
    const unsigned char* p = pixels + (static_cast<size_t>(height / 6) * width + frame * height + height / 2) * 4;
    colours.insert({p[0], p[1], p[2]});
  }
  // The set drops duplicates, so a size of 4 means that no two frames share the colour.
  EXPECT_EQ(colours.size(), 4u);
  stbi_image_free(pixels);

  // The label is white text with a dark outline over the red fill.
  pixels = stbi_load((kData + "Textures/Game/SampleBox.png").c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  int white = 0, dark = 0;
  for (int i = 0; i < width * height; ++i) {
    const unsigned char* p = pixels + i * 4;
    if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++white;
    if (p[0] < 40 && p[1] < 40 && p[2] < 40) ++dark;
  }
  // The label must cover enough of the picture to be seen: over 2% of the pixels nearly white and
  // over 1% nearly black.
  EXPECT_GT(white, width * height / 50);
  EXPECT_GT(dark, width * height / 100);
  // An eighth in from the top left, clear of the label: the plain fill, which must be reddish and
  // fully opaque.
  const unsigned char* corner = pixels + (static_cast<size_t>(height / 8) * width + width / 8) * 4;
  EXPECT_GT(corner[0], 100);
  EXPECT_LT(corner[1], 100);
  EXPECT_EQ(corner[3], 255);
  stbi_image_free(pixels);
}

// The smallest rectangle holding every pixel more than half opaque: x0, y0, x1, y1 (inclusive).
std::array<int, 4> OpaqueBounds(const std::string& path, int& width, int& height) {
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  EXPECT_NE(pixels, nullptr) << path;
  // The rectangle starts inside out, so the first opaque pixel sets all four sides. A picture with
  // no opaque pixel keeps {width, height, -1, -1}, which matches no expected rectangle.
  std::array<int, 4> bounds{width, height, -1, -1};
  for (int y = 0; pixels && y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // stbi_load was asked for 4 channels, so the stride is 4 and alpha is the fourth byte
      // whatever the file stores.
      if (pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] <= 128) continue;
      bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x), std::max(bounds[3], y)};
    }
  }
  stbi_image_free(pixels);
  return bounds;
}

TEST(Assetgen, AreaAndAnchorPlaceTheShapeInTheFrame) {
  struct Case {
    const char* keys;
    std::array<int, 4> bounds;
  };
  // The sides are inclusive, in a 64-pixel frame. A 16-pixel area at the bottom right starts at 64
  // - 16 = 48 and ends at 63. An axis the anchor does not name is centred: 16 wide under "top"
  // starts at (64 - 16) / 2 = 24. Without an anchor both axes are centred, and without an area the
  // shape fills the frame.
  const Case table[] = {
      {"area=16 anchor=topleft", {0, 0, 15, 15}},
      {"area=16 anchor=bottomright", {48, 48, 63, 63}},
      {"area=16,8 anchor=top", {24, 0, 39, 7}},
      {"area=10,20 anchor=left", {0, 22, 9, 41}},
      {"area=20", {22, 22, 41, 41}},
      {"", {0, 0, 63, 63}},
  };
  TempFolder manifests, data;
  std::string text;
  // All cases go into one manifest, so the generator runs once. The index in the file name ties
  // each picture to its row in the second loop.
  for (size_t i = 0; i < std::size(table); ++i) {
    text += "texture Textures/Game/Placed" + std::to_string(i) + ".png px=64 shape=quad label=\"\" " +
            table[i].keys + "\n";
  }
  manifests.Write("placed.txt", text);
  RunResult run = RunAssetgen(manifests.Path(), data.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (size_t i = 0; i < std::size(table); ++i) {
    SCOPED_TRACE(table[i].keys);
    int width = 0, height = 0;
    EXPECT_EQ(OpaqueBounds(data.Path() + "/Textures/Game/Placed" + std::to_string(i) + ".png", width, height),
              table[i].bounds);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 64);
  }
}

// The largest u and v of a node's first primitive.
std::array<float, 2> LargestUv(const tinygltf::Model& model, const std::string& node) {
  const tinygltf::Node* found = FindNode(model, node);
  EXPECT_NE(found, nullptr) << node;
  // The check above cannot end the function, so this return avoids using a null node. The zeros do
  // not match any size the test expects.
  if (!found) return {0.0f, 0.0f};
  const tinygltf::Primitive& primitive = model.meshes.at(found->mesh).primitives.at(0);
  const tinygltf::Accessor& accessor = model.accessors.at(primitive.attributes.at("TEXCOORD_0"));
  const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
  std::vector<std::array<float, 2>> uvs(accessor.count);
  std::memcpy(uvs.data(), model.buffers.at(view.buffer).data.data() + view.byteOffset + accessor.byteOffset,
              accessor.count * sizeof(uvs[0]));
  // Starting at zero is enough because texture coordinates in a strip's first frame run from 0 up.
  std::array<float, 2> largest{0.0f, 0.0f};
  for (const auto& uv : uvs) largest = {std::max(largest[0], uv[0]), std::max(largest[1], uv[1])};
  return largest;
}

TEST(Assetgen, AStripRunDownStacksItsFramesAndItsMeshShowsTheTopOne) {
  TempFolder manifests, data;
  // The two models differ in the direction of their strip, so the mesh of each must shorten a
  // different texture axis.
  manifests.Write("strips.txt",
                  "model Models/Strips.KYRM Down size=2,1 strip=4 run=down tex=Down.png\n"
                  "model Models/Strips.KYRM Across size=2,1 strip=4 tex=Across.png\n"
                  "texture Textures/Game/Down.png px=16,8 frames=4 run=down fill=bar color=green label=\"\"\n");
  RunResult run = RunAssetgen(manifests.Path(), data.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  tinygltf::Model model = LoadGltf(data.Path() + "/Models/Strips.KYRM");
  // One frame of four is a quarter of the image: of its height when the strip runs down, of its
  // width when it runs across. In glTF v = 0 is the top edge, so 0 to 0.25 is the top frame.
  EXPECT_EQ(LargestUv(model, "Down"), (std::array<float, 2>{1.0f, 0.25f}));
  EXPECT_EQ(LargestUv(model, "Across"), (std::array<float, 2>{0.25f, 1.0f}));

  int width = 0, height = 0, channels = 0;
  unsigned char* pixels =
      stbi_load((data.Path() + "/Textures/Game/Down.png").c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 4 * 8);
  // Frame k, k rows of 8 down, fills its bar to (k + 1) / 4 from the left.
  for (int frame = 0; frame < 4; ++frame) {
    // Counts along the middle row of the frame. Frame 2 reads row 2 * 8 + 4 = 20 and expects 4 * 3
    // = 12 of the 16 pixels, give or take one at the bar's edge.
    int opaque = 0;
    for (int x = 0; x < width; ++x)
      opaque += pixels[(static_cast<size_t>(frame * 8 + 4) * width + x) * 4 + 3] > 128;
    EXPECT_NEAR(opaque, 4 * (frame + 1), 1) << "frame " << frame;
  }
  stbi_image_free(pixels);
}

TEST(Assetgen, APulseStripFadesItsShapeInAndOutOverTheFrames) {
  TempFolder manifests, data;
  manifests.Write("pulse.txt",
                  "texture Textures/Game/Pulse.png px=8,8 frames=4 run=down fill=pulse color=gold label=\"\"\n");
  RunResult run = RunAssetgen(manifests.Path(), data.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels =
      stbi_load((data.Path() + "/Textures/Game/Pulse.png").c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  ASSERT_EQ(height, 4 * 8);
  // The middle pixel of each frame: clear, half, whole, half.
  const int expected[4] = {0, 128, 255, 128};
  // Frame 3, for example, is read at column 4 of row 3 * 8 + 4 = 28. The tolerance of 3 in 255
  // leaves room for rounding the opacity.
  for (int frame = 0; frame < 4; ++frame)
    EXPECT_NEAR(pixels[(static_cast<size_t>(frame * 8 + 4) * width + 4) * 4 + 3], expected[frame], 3) << frame;
  stbi_image_free(pixels);
}

TEST(Assetgen, TheGamesArrowAndHandCursorsPointAtTheTopLeftPixel) {
  // The cursor is drawn with its picture's top-left corner on the mouse position.
  struct Case {
    const char* file;
    int areaWidth, areaHeight;
  };
  for (const Case& cursor :
       {Case{"Cursor_01.tga", 30, 48}, Case{"Cursor_02.tga", 40, 40}, Case{"Cursor_10.tga", 40, 40}}) {
    SCOPED_TRACE(cursor.file);
    int width = 0, height = 0;
    const std::string path = kData + "Textures/Cursors/" + cursor.file;
    std::array<int, 4> bounds = OpaqueBounds(path, width, height);
    EXPECT_EQ(width, 128);
    EXPECT_EQ(height, 128);
    // The bounds are the last opaque column and row, so the arrow must end by column 29 and row 47
    // of its 128-pixel picture.
    EXPECT_LT(bounds[2], cursor.areaWidth);
    EXPECT_LT(bounds[3], cursor.areaHeight);
    // The tip: the picture reaches within a pixel or two of the corner, along the diagonal.
    int channels = 0;
    // OpaqueBounds frees its pixels before it returns, so the picture is loaded again.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    // Starts above any x + y in the picture, so a corner block with no opaque pixel fails the
    // check below. A limit of 2 accepts pixels such as (0,0), (1,1) and (2,0).
    int nearest = width + height;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] > 128) nearest = std::min(nearest, x + y);
    stbi_image_free(pixels);
    EXPECT_LE(nearest, 2);
  }
}

TEST(Assetgen, SampleSoundsDecodeWithTheirLengthsAndDiffer) {
  const std::pair<const char*, double> table[] = {
      {"SampleBeep.ogg", 0.2}, {"SampleChime.ogg", 1.0}, {"SampleMusic.ogg", 4.0}};
  std::vector<std::vector<short>> decoded;
  for (const auto& [file, seconds] : table) {
    SCOPED_TRACE(file);
    int channels = 0, rate = 0;
    std::vector<short> samples = DecodeOgg(kData + "Sound/" + file, channels, rate);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(rate, 22050);
    // With one channel the number of samples over the rate is the length: 0.2 seconds is 4410
    // samples. The tolerance is about 220 samples.
    EXPECT_NEAR(samples.size() / 22050.0, seconds, 0.01);
    int peak = 0;
    for (short s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Rules out silence: samples reach 32767 at most, so the loudest one must be at about a
    // quarter of the scale.
    EXPECT_GT(peak, 8000);
    decoded.push_back(samples);
  }
  // The 4000 samples compared must stay below the length of the shortest sound, 4410 samples, or
  // the range would run past its end.
  EXPECT_NE(std::vector<short>(decoded[1].begin(), decoded[1].begin() + 4000),
            std::vector<short>(decoded[0].begin(), decoded[0].begin() + 4000));
}

TEST(Assetgen, WritesImagesByExtensionAndObjectsFromEveryManifest) {
  TempFolder manifests, data;
  // The default folder is set in this manifest only. Star, which comes from the other one, is
  // expected in Textures/Game, so defaults must not pass from one manifest to the next.
  manifests.Write("a.txt",
                  "default folder=Logo\n"
                  "model Models/Shared.KYRM Logo size=4,1 tex=Logo.jpg color=#204080 label=\"Q LOGO\"\n"
                  "texture Textures/Interface/Name.tga shape=heart px=32,16 color=#ff000080\n");
  // Adds to the same model file from a manifest in a subfolder, so the generator has to search
  // folders deeply and merge objects by file. The trailing comment must be ignored.
  manifests.Write("more/b.txt", "model Models/Shared.KYRM Star shape=star rot=0,90,0  # a comment\n");
  RunResult run = RunAssetgen(manifests.Path(), data.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  struct Expected {
    const char* file;
    int width, height;
  };
  // Neither model states a picture size. Logo's 4 to 1 shape gives 128 x 32, with the longer side
  // at 128, and Star gives a square of 128.
  for (const Expected& expected :
       {Expected{"Textures/Logo/Logo.jpg", 128, 32}, Expected{"Textures/Interface/Name.tga", 32, 16},
        Expected{"Textures/Game/Star.png", 128, 128}}) {
    SCOPED_TRACE(expected.file);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load((data.Path() + "/" + expected.file).c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, expected.width);
    EXPECT_EQ(height, expected.height);
    stbi_image_free(pixels);
  }
  tinygltf::Model model = LoadGltf(data.Path() + "/Models/Shared.KYRM");
  ASSERT_NE(FindNode(model, "Logo"), nullptr);
  const tinygltf::Node* star = FindNode(model, "Star");
  ASSERT_NE(star, nullptr);
  ASSERT_EQ(star->rotation.size(), 4u);
  // A quarter turn about y is the quaternion (0, sin 45°, 0, cos 45°). Both values are the square
  // root of a half, and glTF stores w last, at index 3.
  EXPECT_NEAR(star->rotation[1], std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(star->rotation[3], std::sqrt(0.5), 1e-9);
}

// The opacity (alpha) and red of an image's pixel (x, y).
std::array<int, 2> AlphaAndRed(const std::string& path, int x, int y) {
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  EXPECT_NE(pixels, nullptr) << path;
  // Minus 1 is a value no channel can have; the test has already failed on the line above.
  if (!pixels) return {-1, -1};
  const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
  std::array<int, 2> found{p[3], p[0]};
  stbi_image_free(pixels);
  return found;
}

TEST(Assetgen, APolyIsTheOutlineThroughItsCornersInMeshAndPicture) {
  // An L: the square without its top-right quarter, once counter-clockwise and once the other way round.
  const std::string corners = "-0.5,-0.5,0.5,-0.5,0.5,0,0,0,0,0.5,-0.5,0.5";
  // The same six corners in the opposite order. The generator has to turn the triangles itself,
  // since both meshes must face the camera.
  const std::string reversed = "-0.5,0.5,0,0.5,0,0,0.5,0,0.5,-0.5,-0.5,-0.5";
  TempFolder manifests, data;
  manifests.Write("poly.txt", "model Models/Poly.KYRM L shape=poly pts=" + corners +
                                  " size=4,4 px=64 color=#ff0000 label=\"\"\n"
                                  "model Models/Poly.KYRM Back shape=poly pts=" + reversed +
                                  " size=4,4 px=64 color=#ff0000 label=\"\"\n");
  RunResult run = RunAssetgen(manifests.Path(), data.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  tinygltf::Model model = LoadGltf(data.Path() + "/Models/Poly.KYRM");
  for (const char* name : {"L", "Back"}) {
    SCOPED_TRACE(name);
    const tinygltf::Node* node = FindNode(model, name);
    ASSERT_NE(node, nullptr);
    float area = 0.0f;
    for (const auto& triangle : Triangles(model, model.meshes.at(node->mesh).primitives.at(0))) {
      const std::array<float, 3> n = FaceNormal(triangle);
      EXPECT_GT(n[1], 0.0f) << "faces the camera";
      area += n[1] / 2.0f;
      // No triangle reaches into the missing quarter (x and z both above 0).
      float x = 0.0f, z = 0.0f;
      // The mean of the corners is the triangle's centre. A triangle wrongly laid across the
      // notch, such as (2,0), (0,2), (0,0) in x and z, has its centre at about (0.67, 0.67) and is
      // caught.
      for (const auto& corner : triangle) x += corner[0] / 3.0f, z += corner[2] / 3.0f;
      EXPECT_FALSE(x > 0.0f && z > 0.0f) << x << ", " << z;
    }
    // The full 4 x 4 square is 16 and the missing quarter is 4, which leaves 12. Overlapping
    // triangles would add up to more.
    EXPECT_NEAR(area, 12.0f, 1e-4f);
    const std::string image = data.Path() + "/Textures/Game/" + name + ".png";
    // Picture rows run down while the outline's second coordinate runs up. The point (0.25, 0.25),
    // in the middle of the notch, lies at column (0.25 + 0.5) * 64 = 48 and row (0.5 - 0.25) * 64
    // = 16.
    EXPECT_EQ(AlphaAndRed(image, 48, 16)[0], 0) << "the missing quarter is clear";
    EXPECT_EQ(AlphaAndRed(image, 16, 16)[0], 255);
    EXPECT_EQ(AlphaAndRed(image, 48, 48)[0], 255);
  }
}

// A round part's mesh has the fewest corners that keep it within a third of a pixel of its circle at
// 120 pixels a unit (the largest parts are drawn at), up to the 48 of its picture: small parts few.
TEST(Assetgen, RoundMeshesHaveTheFewestCornersTheirSizeAllows) {
  const struct {
    const char* name;
    double size;
    std::size_t corners;
    bool ring;
  } cases[] = {{"SmallDisc", 0.3, 16, false}, {"Disc", 1.0, 32, false}, {"BigDisc", 4.0, 48, false},
               {"Ring", 1.0, 32, true}};
  std::string manifest;
  for (const auto& c : cases)
    manifest += std::string("model Models/Round.KYRM ") + c.name + " shape=" + (c.ring ? "ring" : "disc") +
                " size=" + std::to_string(c.size) + "," + std::to_string(c.size) +
                " px=64 color=#ff0000 label=\"\"\n";
  TempFolder manifests, data;
  manifests.Write("round.txt", manifest);
  RunResult run = RunAssetgen(manifests.Path(), data.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  tinygltf::Model model = LoadGltf(data.Path() + "/Models/Round.KYRM");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tinygltf::Node* node = FindNode(model, c.name);
    ASSERT_NE(node, nullptr);
    // The size in the manifest is the diameter.
    const float radius = static_cast<float>(c.size / 2.0);
    const auto triangles = Triangles(model, model.meshes.at(node->mesh).primitives.at(0));
    // The corners on the rim, in turn round the circle; the middle of the line between two neighbours is
    // the rim's nearest approach to the centre.
    std::vector<float> rim;
    for (const auto& triangle : triangles)
      for (const auto& corner : triangle) {
        const float r = std::hypot(corner[0], corner[2]);
        EXPECT_LE(r, radius * 1.0001f);
        const float angle = std::atan2(corner[2], corner[0]);
        // A rim corner belongs to several triangles, so it is counted once, by its angle. The
        // radius test leaves out the ring's inner corners.
        if (std::fabs(r - radius) < radius * 1e-4f &&
            std::none_of(rim.begin(), rim.end(), [&](float a) { return std::fabs(a - angle) < 1e-4f; }))
          rim.push_back(angle);
      }
    // The step between neighbours below is a plain difference of angles, which needs them in
    // order.
    std::sort(rim.begin(), rim.end());
    EXPECT_EQ(rim.size(), c.corners);
    // A disc is cut up between its rim corners with no vertex in the centre, so 32 corners give 30
    // triangles. A ring has two triangles for each step round, so 32 corners give 64.
    EXPECT_EQ(triangles.size(), c.ring ? 2 * c.corners : c.corners - 2);
    // A part too big for that at 48 corners keeps the 48.
    for (std::size_t i = 0; i < rim.size() && c.corners < 48; ++i) {
      // The last corner's neighbour is the first one, a full turn further on.
      const float step = i + 1 < rim.size() ? rim[i + 1] - rim[i] : rim[0] + 2.0f * 3.14159265f - rim[i];
      // The gap between the circle and the middle of a side, in pixels. SmallDisc has a radius of
      // 0.15 * 120 = 18 pixels and a step of pi / 8, so the gap is 18 * (1 - cos(pi / 16)), about
      // 0.346.
      EXPECT_LE(radius * 120.0f * (1.0f - std::cos(step / 2.0f)), 0.35f) << "after corner " << i;
    }
  }
}

TEST(Assetgen, WithoutItsBorderAPictureKeepsItsFillToTheEdge) {
  TempFolder manifests, data;
  // Apart from their names the two pictures differ only in the border key, so a difference between
  // their pixels comes from the border.
  manifests.Write("border.txt", "texture Textures/Game/Rimmed.png px=32 shape=quad color=#ff0000 label=\"\"\n"
                                "texture Textures/Game/Plain.png px=32 shape=quad color=#ff0000 label=\"\" "
                                "border=none\n");
  RunResult run = RunAssetgen(manifests.Path(), data.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string rimmed = data.Path() + "/Textures/Game/Rimmed.png";
  const std::string plain = data.Path() + "/Textures/Game/Plain.png";
  // In the middle, far from the edge, both opacity and red must agree: the border may change only
  // the rim.
  EXPECT_EQ(AlphaAndRed(rimmed, 16, 16), AlphaAndRed(plain, 16, 16));
  EXPECT_GT(AlphaAndRed(plain, 16, 16)[1], 240);
  EXPECT_LT(AlphaAndRed(rimmed, 0, 16)[1], 160) << "the darker rim";
  EXPECT_GT(AlphaAndRed(plain, 0, 16)[1], 240);
}

TEST(Assetgen, BadManifestLinesFailTheRunNamingFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
    const char* where = "bad.txt:3: ";
  };
  // The poly cases cover a missing outline, a corner at 0.9 where the accepted outlines stay
  // within 0.5 of the centre, and seven numbers, which do not pair up into corners.
  const Case table[] = {
      {"model Models/X.KYRM Thing shape=blob\n", "unknown shape 'blob'"},
      {"model Models/X.KYRM Thing size=2,x\n", "'x' is not a number"},
      {"model Models/X.KYRM Thing wobble=3\n", "unknown key 'wobble'"},
      {"model Models/X.KYRM\n", "takes a file and an object name"},
      {"model Models/X.KYRM A\nmodel Models/X.KYRM A\n", "object 'A' is already in Models/X.KYRM", "bad.txt:4: "},
      {"part shape=box\n", "must follow a model"},
      {"points Models/X.KYRP Path 0,0\n", "point '0,0' is not x,y,z"},
      {"texture Textures/Game/A.bmp\n", "must end in .png .tga .jpg .jpeg"},
      {"texture Textures/Game/A.png px=32 area=40\n", "area: whole numbers from 1 to the frame's 32 x 32"},
      {"texture Textures/Game/A.png area=8 anchor=middle\n", "unknown anchor 'middle'"},
      {"model Models/X.KYRM Thing anchor=top\n", "unknown key 'anchor'"},
      {"texture Textures/Game/A.png frames=4 run=up\n", "run is across or down"},
      {"sound Sound/A.ogg kind=hum\n", "unknown sound kind 'hum'"},
      {"sound Sound/A.ogg len=0\n", "len=0: must be between"},
      {"model Models/X.KYRM Thing label=\"open\n", "unterminated quote"},
      {"model ../X.KYRM Thing\n", "must be a relative path inside Data"},
      {"widget X\n", "unknown entry 'widget'"},
      {"model Models/X.KYRM Thing shape=poly\n", "a poly takes pts="},
      {"model Models/X.KYRM Thing shape=poly pts=0,0,0.5,0.5,0.9,0\n", "a poly takes pts="},
      {"model Models/X.KYRM Thing shape=poly pts=0,0,0.5,0.5,0.5,0,0.2\n", "a poly takes pts="},
      {"model Models/X.KYRM Thing shape=disc pts=0,0,0.5,0.5,0.5,0\n", "pts belongs to shape=poly"},
      {"texture Textures/Game/A.png border=thin\n", "border is none"},
  };
  for (const Case& bad : table) {
    SCOPED_TRACE(bad.text);
    // New folders for each case, so the check for an empty output folder cannot be upset by an
    // earlier case.
    TempFolder manifests, data;
    manifests.Write("bad.txt", std::string("# first line is a comment\n\n") + bad.text);
    RunResult run = RunAssetgen(manifests.Path(), data.Path());
    // Exactly 1, not just any failure: a crash shows as -1 here, and a shell that cannot find the
    // program returns 127.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(bad.where), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(bad.message), std::string::npos) << run.output;
    // A bad manifest must stop the run before any output is written, so no half-made Data tree is
    // left behind.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
  }
}
