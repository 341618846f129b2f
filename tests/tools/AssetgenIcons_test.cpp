// The salon's icon art: the shipped procedure icons are silhouettes that differ from one another, gauge
// strips fill (or, for wear, drain) frame by frame, the leaflet cards turn over, and a strip model shows one
// frame of its image.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <tiny_gltf.h>

namespace {

const std::string kData = std::string(QUORVALE_BUILD_DIR) + "/Data/";

// The opaque mask (alpha above half) of an image, row by row; empty when it does not load.
std::vector<bool> Mask(const std::string& path, int& width, int& height) {
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  std::vector<bool> mask;
  if (!pixels) return mask;
  for (int i = 0; i < width * height; ++i) mask.push_back(pixels[i * 4 + 3] > 128);
  stbi_image_free(pixels);
  return mask;
}

TEST(AssetgenIcons, TheSixProcedureIconsAreSilhouettesAPlayerTellsApart) {
  const char* const icons[] = {"Icon_Haircut", "Icon_Massage", "Icon_Wash",
                               "Icon_Vet",     "Icon_Style",   "Icon_Bowl"};
  std::vector<std::vector<bool>> masks;
  for (const char* icon : icons) {
    int width = 0, height = 0;
    masks.push_back(Mask(kData + "Textures/Game/" + icon + ".png", width, height));
    ASSERT_EQ(masks.back().size(), 96u * 96u) << icon;
    int covered = 0;
    for (bool opaque : masks.back()) covered += opaque;
    // A shape, not a filled square nor a speck.
    EXPECT_GT(covered, 96 * 96 / 8) << icon;
    EXPECT_LT(covered, 96 * 96 * 3 / 4) << icon;
  }
  for (size_t a = 0; a < masks.size(); ++a) {
    for (size_t b = a + 1; b < masks.size(); ++b) {
      int differ = 0, either = 0;
      for (size_t i = 0; i < masks[a].size(); ++i) {
        differ += masks[a][i] != masks[b][i];
        either += masks[a][i] || masks[b][i];
      }
      EXPECT_GT(differ * 4, either) << icons[a] << " and " << icons[b] << " look alike";
    }
  }
}

// The share of frame `frame` of a strip (square frames of `side` pixels) whose pixels are opaque.
double OpaqueShare(const std::vector<bool>& mask, int stripWidth, int side, int frame, int x0, int x1, int y0,
                   int y1) {
  int opaque = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++all) opaque += mask[static_cast<size_t>(y) * stripWidth + frame * side + x];
  return static_cast<double>(opaque) / all;
}

TEST(AssetgenIcons, TheCleaningClockFillsRoundFromTwelveOClock) {
  int width = 0, height = 0;
  const std::vector<bool> mask = Mask(kData + "Textures/Game/Clean_Clock.png", width, height);
  ASSERT_EQ(width, 32 * height);
  const int side = height, half = side / 2;
  // Frame 8 of 32 is a quarter turn: the top-right quarter is full, the bottom-left one faint.
  EXPECT_GT(OpaqueShare(mask, width, side, 7, half + 4, side - 8, 8, half - 4), 0.9);
  EXPECT_EQ(OpaqueShare(mask, width, side, 7, 8, half - 4, half + 4, side - 8), 0.0);
  EXPECT_GT(OpaqueShare(mask, width, side, 31, 8, half - 4, half + 4, side - 8), 0.9);
}

TEST(AssetgenIcons, TheThinkGaugeFillsFromTheLeft) {
  int width = 0, height = 0;
  const std::vector<bool> mask = Mask(kData + "Textures/Game/Think_Gauge.png", width, height);
  const int frameWidth = width / 32;
  ASSERT_EQ(frameWidth, 64);
  auto filled = [&](int frame, int x0, int x1) {
    int opaque = 0;
    for (int x = x0; x < x1; ++x)
      opaque += mask[static_cast<size_t>(height / 2) * width + frame * frameWidth + x];
    return opaque;
  };
  EXPECT_GT(filled(15, 4, 28), 20);
  EXPECT_EQ(filled(15, 36, 60), 0);
  EXPECT_GT(filled(31, 36, 60), 20);
}

TEST(AssetgenIcons, TheWearGaugesDrainFrameByFrameDownTheirStrips) {
  for (const char* gauge : {"Stan_gradient_kluch", "Stan_gradient_kluch2"}) {
    SCOPED_TRACE(gauge);
    int width = 0, height = 0;
    const std::vector<bool> mask = Mask(kData + "Textures/Game/" + gauge + ".png", width, height);
    ASSERT_EQ(height, 32 * 12);
    // The bar across the middle row of each frame: full when new, one step shorter per frame, gone when worn out.
    int previous = width + 1;
    for (int frame = 0; frame < 32; ++frame) {
      int bar = 0;
      for (int x = 0; x < width; ++x) bar += mask[static_cast<size_t>(frame * 12 + 6) * width + x];
      if (frame == 0) {
        EXPECT_GT(bar, width * 9 / 10);
      }
      EXPECT_LT(bar, previous) << "frame " << frame;
      previous = bar;
    }
    EXPECT_EQ(previous, 0);
  }
}

// The largest u of the first primitive of the named node of a model file.
float LargestU(const std::string& file, const std::string& node) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader([](tinygltf::Image*, const int, std::string*, std::string*, int, int,
                           const unsigned char*, int, void*) { return true; },
                        nullptr);
  tinygltf::Model model;
  std::string error, warning;
  EXPECT_TRUE(loader.LoadASCIIFromFile(&model, &error, &warning, file)) << error;
  for (const tinygltf::Node& n : model.nodes) {
    if (n.name != node) continue;
    const tinygltf::Primitive& primitive = model.meshes[static_cast<size_t>(n.mesh)].primitives[0];
    const tinygltf::Accessor& uvs = model.accessors[static_cast<size_t>(primitive.attributes.at("TEXCOORD_0"))];
    const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(uvs.bufferView)];
    const unsigned char* data =
        model.buffers[static_cast<size_t>(view.buffer)].data.data() + view.byteOffset + uvs.byteOffset;
    float largest = 0.0f;
    for (size_t i = 0; i < uvs.count; ++i) {
      float u = 0.0f;
      std::memcpy(&u, data + i * 8, sizeof u);
      largest = std::max(largest, u);
    }
    return largest;
  }
  ADD_FAILURE() << node << " not in " << file;
  return 0.0f;
}

// The widest run of opaque pixels in a row of frame `frame` of a strip of frames `frameWidth` wide.
int OpaqueSpan(const std::vector<bool>& mask, int stripWidth, int frameWidth, int frame, int y) {
  int first = frameWidth, last = -1;
  for (int x = 0; x < frameWidth; ++x) {
    if (!mask[static_cast<size_t>(y) * stripWidth + frame * frameWidth + x]) continue;
    first = std::min(first, x);
    last = x;
  }
  return last < first ? 0 : last - first + 1;
}

TEST(AssetgenIcons, TheLeafletCardsTurnOverAndFaceThePlayerInFrameSeven) {
  for (const char* card : {"mini_rekl_str", "mini_rekl_mas", "mini_rekl_kupi", "mini_rekl_dok", "mini_rekl_stil",
                           "mini_rekl_miska_1"}) {
    SCOPED_TRACE(card);
    int width = 0, height = 0;
    const std::vector<bool> mask = Mask(kData + "Textures/Interface/" + card + ".png", width, height);
    ASSERT_EQ(width % 16, 0);
    const int frameWidth = width / 16;
    // Across the picture's widest rows: the picture widens frame by frame up to its face and narrows after.
    int face = 0, row = 0;
    for (int y = 0; y < height; ++y) {
      const int span = OpaqueSpan(mask, width, frameWidth, 7, y);
      if (span <= face) continue;
      face = span;
      row = y;
    }
    ASSERT_GT(face, frameWidth / 3);
    for (int frame = 4; frame < 7; ++frame)
      EXPECT_LT(OpaqueSpan(mask, width, frameWidth, frame, row), OpaqueSpan(mask, width, frameWidth, frame + 1, row))
          << frame;
    for (int frame = 8; frame < 11; ++frame)
      EXPECT_LT(OpaqueSpan(mask, width, frameWidth, frame, row), OpaqueSpan(mask, width, frameWidth, frame - 1, row))
          << frame;
    // Its back, faint, has no opaque pixel.
    for (int frame : {12, 13, 14, 15, 0, 1, 2}) {
      int opaque = 0;
      for (int y = 0; y < height; ++y) opaque += OpaqueSpan(mask, width, frameWidth, frame, y);
      EXPECT_EQ(opaque, 0) << frame;
    }
  }
}

TEST(AssetgenIcons, AStripModelShowsOneFrameOfItsImage) {
  EXPECT_FLOAT_EQ(LargestU(kData + "Models/Game/Think.kyrm", "Think_01"), 1.0f / 32.0f);
  EXPECT_FLOAT_EQ(LargestU(kData + "Models/Game/Schetka.KYRM", "Schetka_01"), 1.0f / 8.0f);
  EXPECT_FLOAT_EQ(LargestU(kData + "Models/Game/Combo.kyrm", "BonusCombo_text"), 1.0f);
}

}  // namespace
