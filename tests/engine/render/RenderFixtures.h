#pragma once
// Test fixtures of the render system: glTF files with embedded buffers written the way the game's model,
// pick-mesh and point-set files are, image files, and font descriptions, all under one scratch folder
// of the build's start directory.
#include "core/FileSystem.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include <stb_image_write.h>

namespace render_test {

struct Primitive {
  std::vector<float> Positions;  // x, y, z per vertex
  std::vector<float> Normals;
  std::vector<float> TexCoords;
  std::vector<float> Colours;  // r, g, b, a per vertex
  std::vector<uint16_t> Indices;
  int Mode = 4;
  int Material = -1;
};

struct Material {
  float Colour[4] = {1, 1, 1, 1};
  std::string Texture;  // image file name, looked up in the texture folders
  std::string RenderSetting;
};

struct Node {
  std::string Name;
  float Translation[3] = {0, 0, 0};
  float Rotation[4] = {0, 0, 0, 1};
  std::vector<Primitive> Primitives;
};

inline std::string Base64(const std::string& bytes) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
    for (int s : {18, 12, 6, 0}) out += table[(v >> s) & 63];
  }
  if (i + 1 == bytes.size()) {
    uint32_t v = uint8_t(bytes[i]) << 16;
    out += table[(v >> 18) & 63];
    out += table[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8);
    for (int s : {18, 12, 6}) out += table[(v >> s) & 63];
    out += '=';
  }
  return out;
}

// Builds the JSON text of a glTF file holding the nodes (one mesh each) and materials.
inline std::string BuildGltf(const std::vector<Node>& nodes, const std::vector<Material>& materials = {}) {
  std::string buffer;
  std::ostringstream views, accessors, meshes, nodeList, materialList, textures, images;
  int viewCount = 0;
  auto addAccessor = [&](const void* data, std::size_t bytes, std::size_t count, const char* type,
                         int componentType) {
    while (buffer.size() % 4) buffer += '\0';
    views << (viewCount ? "," : "") << "{\"buffer\":0,\"byteOffset\":" << buffer.size()
          << ",\"byteLength\":" << bytes << "}";
    buffer.append(static_cast<const char*>(data), bytes);
    accessors << (viewCount ? "," : "") << "{\"bufferView\":" << viewCount
              << ",\"componentType\":" << componentType << ",\"count\":" << count << ",\"type\":\"" << type
              << "\"}";
    return viewCount++;
  };
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    const Node& node = nodes[n];
    meshes << (n ? "," : "") << "{\"primitives\":[";
    for (std::size_t p = 0; p < node.Primitives.size(); ++p) {
      const Primitive& prim = node.Primitives[p];
      meshes << (p ? "," : "") << "{\"mode\":" << prim.Mode << ",\"attributes\":{\"POSITION\":"
             << addAccessor(prim.Positions.data(), prim.Positions.size() * 4, prim.Positions.size() / 3, "VEC3",
                            5126);
      if (!prim.Normals.empty())
        meshes << ",\"NORMAL\":"
               << addAccessor(prim.Normals.data(), prim.Normals.size() * 4, prim.Normals.size() / 3, "VEC3",
                              5126);
      if (!prim.TexCoords.empty())
        meshes << ",\"TEXCOORD_0\":"
               << addAccessor(prim.TexCoords.data(), prim.TexCoords.size() * 4, prim.TexCoords.size() / 2, "VEC2",
                              5126);
      if (!prim.Colours.empty())
        meshes << ",\"COLOR_0\":"
               << addAccessor(prim.Colours.data(), prim.Colours.size() * 4, prim.Colours.size() / 4, "VEC4",
                              5126);
      meshes << "}";
      if (!prim.Indices.empty())
        meshes << ",\"indices\":"
               << addAccessor(prim.Indices.data(), prim.Indices.size() * 2, prim.Indices.size(), "SCALAR", 5123);
      if (prim.Material >= 0) meshes << ",\"material\":" << prim.Material;
      meshes << "}";
    }
    meshes << "]}";
    nodeList << (n ? "," : "") << "{\"name\":\"" << node.Name << "\",\"mesh\":" << n << ",\"translation\":["
             << node.Translation[0] << "," << node.Translation[1] << "," << node.Translation[2]
             << "],\"rotation\":[" << node.Rotation[0] << "," << node.Rotation[1] << "," << node.Rotation[2]
             << "," << node.Rotation[3] << "]}";
  }
  int textureCount = 0;
  for (std::size_t m = 0; m < materials.size(); ++m) {
    const Material& mat = materials[m];
    materialList << (m ? "," : "") << "{\"pbrMetallicRoughness\":{\"baseColorFactor\":[" << mat.Colour[0] << ","
                 << mat.Colour[1] << "," << mat.Colour[2] << "," << mat.Colour[3] << "]";
    if (!mat.Texture.empty()) {
      materialList << ",\"baseColorTexture\":{\"index\":" << textureCount << "}";
      textures << (textureCount ? "," : "") << "{\"source\":" << textureCount << "}";
      images << (textureCount ? "," : "") << "{\"uri\":\"" << mat.Texture << "\"}";
      ++textureCount;
    }
    materialList << "}";
    if (!mat.RenderSetting.empty())
      materialList << ",\"extras\":{\"render_setting\":\"" << mat.RenderSetting << "\"}";
    materialList << "}";
  }
  std::ostringstream out;
  out << "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[";
  for (std::size_t n = 0; n < nodes.size(); ++n) out << (n ? "," : "") << n;
  out << "]}],\"nodes\":[" << nodeList.str() << "],\"meshes\":[" << meshes.str() << "]";
  if (!materials.empty()) out << ",\"materials\":[" << materialList.str() << "]";
  if (textureCount) out << ",\"textures\":[" << textures.str() << "],\"images\":[" << images.str() << "]";
  out << ",\"accessors\":[" << accessors.str() << "],\"bufferViews\":[" << views.str() << "]"
      << ",\"buffers\":[{\"byteLength\":" << buffer.size() << ",\"uri\":\"data:application/octet-stream;base64,"
      << Base64(buffer) << "\"}]}";
  return out.str();
}

// A quad in the X/Z plane facing +Y, size x size around the node's origin, with texture coordinates.
inline Primitive FlatQuad(float size, int material = -1) {
  float h = size / 2;
  Primitive p;
  p.Positions = {-h, 0, -h, h, 0, -h, h, 0, h, -h, 0, h};
  p.Normals = {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
  p.TexCoords = {0, 1, 1, 1, 1, 0, 0, 0};
  p.Indices = {0, 1, 2, 0, 2, 3};
  p.Material = material;
  return p;
}

inline Primitive Points(const std::vector<float>& xyz) {
  Primitive p;
  p.Positions = xyz;
  p.Mode = 0;
  return p;
}

// Removes the scratch folders of this test process when it ends, so that runs leave nothing behind.
struct SScratchCleanup {
  std::filesystem::path Folder;
  ~SScratchCleanup() {
    std::error_code ec;
    // The shared parent stays: removing it could race with another process creating its own folder.
    std::filesystem::remove_all(Folder, ec);
  }
};

// The scratch folder (game path, relative to the start directory) with an empty state. Each test
// process has its own, since CTest runs the tests of this binary in parallel processes.
inline std::string ScratchFolder(const std::string& name) {
  const std::string process = "render-fixtures/" + std::to_string(::getpid());
  static SScratchCleanup cleanup{std::filesystem::path(kyrcore::GetStartDir()) / process};
  std::string game = process + "/" + name;
  std::filesystem::path real = std::filesystem::path(kyrcore::GetStartDir()) / game;
  std::error_code ec;
  std::filesystem::remove_all(real, ec);
  std::filesystem::create_directories(real, ec);
  return game;
}

inline void WriteFile(const std::string& gamePath, const std::string& bytes) {
  std::ofstream out(std::filesystem::path(kyrcore::GetStartDir()) / gamePath, std::ios::binary);
  out << bytes;
}

// An RGBA picture: left half opaque red, right half opaque blue.
inline std::vector<uint8_t> TwoColourPixels(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      bool left = x < width / 2;
      p[0] = left ? 220 : 30;
      p[1] = 40;
      p[2] = left ? 40 : 220;
      p[3] = 255;
    }
  return rgba;
}

inline void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// Image file bytes of the given kind ("png", "tga" or "jpg").
inline std::string ImageBytes(const std::string& kind, int width, int height) {
  std::vector<uint8_t> rgba = TwoColourPixels(width, height);
  std::string out;
  if (kind == "png") stbi_write_png_to_func(AppendBytes, &out, width, height, 4, rgba.data(), width * 4);
  if (kind == "tga") stbi_write_tga_to_func(AppendBytes, &out, width, height, 4, rgba.data());
  if (kind == "jpg") stbi_write_jpg_to_func(AppendBytes, &out, width, height, 4, rgba.data(), 90);
  return out;
}

}  // namespace render_test

#include "core/Log.h"
#include "core/Status.h"
#include "render/RenderSystem.h"

#include <gtest/gtest.h>
#include <memory>

namespace render_test {

// A render system on the null device with the shipped render settings, and the log entries it writes.
class RenderTest : public ::testing::Test {
protected:
  void SetUp() override {
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& e) {
      if (e.level == kyrcore::LogLevel::Error) Errors.push_back(e.text);
    });
    Render = std::make_unique<kyrcore::CRenderSystem>();
    ASSERT_TRUE(Render->IsNullDevice());
    ASSERT_EQ(Render->LoadSetingsFromXml("BaseSetings.xml", 1), S_OK);
    ASSERT_EQ(Render->Init(nullptr, Params), S_OK);
  }
  void TearDown() override { kyrcore::SetLogCapture(nullptr); }

  kyrcore::SDevInitParams Params;
  std::unique_ptr<kyrcore::CRenderSystem> Render;
  std::vector<std::string> Errors;
};

}  // namespace render_test
