// The TV quizzes' art, as the build draws it: the footprints, the silhouettes and the pets on stage carry
// no writing (the player tells them by their look alone), and no two footprints or silhouettes share an
// outline.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <tiny_gltf.h>

namespace {

// QUORVALE_BUILD_DIR has to be a string the build passes in; the tests read the built data under
// it, so that data must exist before they run.
const std::string kData = std::string(QUORVALE_BUILD_DIR) + "/Data/";
const std::string kQuizModels = kData + "Models/Interface/mini_food.KYRM";

tinygltf::Model LoadModels(const std::string& path) {
  tinygltf::TinyGLTF loader;
  // The stub accepts every picture without decoding it. The tests need only each image's uri from
  // the model; HoldsWriting opens the picture files itself.
  loader.SetImageLoader([](tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*,
                           int, void*) { return true; },
                        nullptr);
  tinygltf::Model model;
  std::string error, warning;
  // A failed load is recorded but doesn't stop the test; the caller still gets the model and trips
  // over its own checks on the nodes.
  EXPECT_TRUE(loader.LoadASCIIFromFile(&model, &error, &warning, path)) << path << ": " << error;
  return model;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// never scanned.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The nodes whose names begin so.
std::vector<const tinygltf::Node*> NodesNamed(const tinygltf::Model& model, const std::string& start) {
  // The pointers lead into model.nodes, so the model must outlive them and its node list must not
  // change.
  std::vector<const tinygltf::Node*> found;
  for (const tinygltf::Node& node : model.nodes)
    if (StartsWith(node.name, start)) found.push_back(&node);
  return found;
}

// Whether a picture holds writing: a row of its opaque pixels in more than one colour. The pictures
// are lit from the top, so each row has its own shade; letters change it within a row.
bool HoldsWriting(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels gives RGBA whatever the file holds, which is why the pixel step below is
  // 4 and not channels.
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  EXPECT_NE(pixels, nullptr) << path;
  // An unreadable picture counts as written on, so it can't pass the caller's check.
  if (!pixels) return true;
  bool writing = false;
  for (int y = 0; y < height && !writing; ++y) {
    const unsigned char* first = nullptr;
    for (int x = 0; x < width && !writing; ++x) {
      const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
      // Soft edges are blended and vary in colour within a row, so only nearly opaque pixels are
      // compared.
      if (p[3] < 250) continue;
      if (!first) first = p;
      // Each pixel is held against the row's first opaque one, not its neighbour. A channel at 200
      // there allows 198 to 202; 203 counts as writing.
      for (int c = 0; c < 3; ++c) writing = writing || std::abs(p[c] - first[c]) > 2;
    }
  }
  // The loops end through the flag rather than a return, so the pixels are freed whether or not
  // writing was found.
  stbi_image_free(pixels);
  return writing;
}

TEST(QuizArt, TheFootprintsTheSilhouettesAndThePetsOnStageCarryNoWriting) {
  const tinygltf::Model model = LoadModels(kQuizModels);
  std::vector<const tinygltf::Node*> nodes = NodesNamed(model, "S_sled_");
  EXPECT_EQ(nodes.size(), 12u);
  const std::vector<const tinygltf::Node*> silhouettes = NodesNamed(model, "S_siluet_");
  EXPECT_EQ(silhouettes.size(), 25u);
  nodes.insert(nodes.end(), silhouettes.begin(), silhouettes.end());
  for (const char* pet : {"SX_WZ", "TO_MZ", "YA_MZ", "YA_WZ", "CH_MZ", "BI_MZ", "SX_MZ", "CH_WZ", "GR_WZ", "BI_WZ"}) {
    const std::vector<const tinygltf::Node*> found = NodesNamed(model, pet);
    // Must be an ASSERT: found[0] is read next, and a prefix matching two nodes would leave it
    // unclear which is the pet.
    ASSERT_EQ(found.size(), 1u) << pet;
    nodes.push_back(found[0]);
  }
  for (const tinygltf::Node* node : nodes) {
    // A node without a mesh has index -1, which the cast turns into a huge number; at() then
    // throws and the test fails instead of reading out of bounds.
    for (const tinygltf::Primitive& primitive : model.meshes.at(static_cast<size_t>(node->mesh)).primitives) {
      const int texture =
          model.materials.at(static_cast<size_t>(primitive.material)).pbrMetallicRoughness.baseColorTexture.index;
      // The index is -1 when the material has no base colour texture, so there is no picture to
      // look at.
      if (texture < 0) continue;
      const std::string& image =
          model.images.at(static_cast<size_t>(model.textures.at(static_cast<size_t>(texture)).source)).uri;
      EXPECT_FALSE(HoldsWriting(kData + "Textures/Interface/" + image)) << node->name << ": " << image;
    }
  }
}

// Copies the vertices as packed float triples, 12 bytes each, so the positions must not be
// interleaved with other attributes.
std::vector<std::array<float, 3>> Positions(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
  const tinygltf::Accessor& accessor = model.accessors.at(static_cast<size_t>(primitive.attributes.at("POSITION")));
  const tinygltf::BufferView& view = model.bufferViews.at(static_cast<size_t>(accessor.bufferView));
  std::vector<std::array<float, 3>> out(accessor.count);
  std::memcpy(out.data(),
              model.buffers.at(static_cast<size_t>(view.buffer)).data.data() + view.byteOffset + accessor.byteOffset,
              accessor.count * sizeof(out[0]));
  return out;
}

// Reads the indices as 16-bit values, so the models must store them in that width.
std::vector<uint16_t> Indices(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
  const tinygltf::Accessor& accessor = model.accessors.at(static_cast<size_t>(primitive.indices));
  const tinygltf::BufferView& view = model.bufferViews.at(static_cast<size_t>(accessor.bufferView));
  std::vector<uint16_t> out(accessor.count);
  std::memcpy(out.data(),
              model.buffers.at(static_cast<size_t>(view.buffer)).data.data() + view.byteOffset + accessor.byteOffset,
              accessor.count * sizeof(uint16_t));
  return out;
}

// What a node covers of a TV screen (7 x 5.4 around its middle), on a grid of cells: a cell is covered
// when its middle lies in one of the node's triangles.
constexpr int kColumns = 70;
// At 0.1 a cell, 70 by 54 cells make 7 by 5.4. The 0.1, 3.5 and 2.7 in Outline must change along
// with these counts.
constexpr int kRows = 54;
std::vector<bool> Outline(const tinygltf::Model& model, const tinygltf::Node& node) {
  std::vector<bool> covered(kColumns * kRows, false);
  for (const tinygltf::Primitive& primitive : model.meshes.at(static_cast<size_t>(node.mesh)).primitives) {
    const std::vector<std::array<float, 3>> at = Positions(model, primitive);
    const std::vector<uint16_t> index = Indices(model, primitive);
    for (size_t t = 0; t + 2 < index.size(); t += 3) {
      const std::array<float, 3>& a = at[index[t]];
      const std::array<float, 3>& b = at[index[t + 1]];
      const std::array<float, 3>& c = at[index[t + 2]];
      // The sign tells on which side of the line from p to q the point lies. Only x and z count;
      // depth along y is ignored.
      auto side = [](const std::array<float, 3>& p, const std::array<float, 3>& q, float x, float z) {
        return (q[0] - p[0]) * (z - p[2]) - (q[2] - p[2]) * (x - p[0]);
      };
      for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
          // Cell middles run from x = -3.45 to 3.45 and from z = 2.65 down to -2.65, so row 0 is
          // the top.
          const float x = -3.5f + (column + 0.5f) * 0.1f, z = 2.7f - (row + 0.5f) * 0.1f;
          const float s1 = side(a, b, x, z), s2 = side(b, c, x, z), s3 = side(c, a, x, z);
          // Either sign will do as long as all three agree, so the triangle's winding doesn't
          // matter. Zero counts as inside, which leaves no gap along an edge two triangles share.
          if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
            covered[static_cast<size_t>(row * kColumns + column)] = true;
        }
    }
  }
  return covered;
}

TEST(QuizArt, NoTwoFootprintsOrSilhouettesShareAnOutline) {
  const tinygltf::Model model = LoadModels(kQuizModels);
  for (const char* kind : {"S_sled_", "S_siluet_"}) {
    const std::vector<const tinygltf::Node*> nodes = NodesNamed(model, kind);
    // With no nodes the loops below would compare nothing and the test would pass.
    ASSERT_FALSE(nodes.empty()) << kind;
    std::vector<std::vector<bool>> outlines;
    for (const tinygltf::Node* node : nodes) {
      outlines.push_back(Outline(model, *node));
      const long covered = std::count(outlines.back().begin(), outlines.back().end(), true);
      // A figure on the screen, not a speck and not the whole screen.
      EXPECT_GT(covered, kColumns * kRows / 20) << node->name;
      // Of the 3780 cells, a figure must cover more than 189 and fewer than 2835.
      EXPECT_LT(covered, kColumns * kRows * 3 / 4) << node->name;
    }
    // Starting b after a takes each pair once and never sets an outline against itself. Outlines
    // and nodes share their order, so the same index names both.
    for (size_t a = 0; a < outlines.size(); ++a)
      for (size_t b = a + 1; b < outlines.size(); ++b) {
        int differ = 0, either = 0;
        for (size_t i = 0; i < outlines[a].size(); ++i) {
          differ += outlines[a][i] != outlines[b][i];
          either += outlines[a][i] || outlines[b][i];
        }
        // The cells covered by just one of the two must exceed a third of those covered by either.
        // With 900 in either, 300 differing cells fail and 301 pass.
        EXPECT_GT(differ * 3, either) << nodes[a]->name << " and " << nodes[b]->name << " look alike";
      }
  }
}

}  // namespace
