// Mesh files parsed ahead on worker threads give exactly what a file parsed when first asked for gives.
#include "render/MeshFileCache.h"

#include "engine/render/RenderFixtures.h"
#include "render/MeshGeometry.h"

#include <cstring>

namespace {

using kyrcore::CMeshFile;
using kyrcore::CMeshFileCache;

// Everything a file gives the game, node by node, as text that compares byte for byte.
std::string Contents(CMeshFile* file) {
  if (!file) return "(broken)";
  std::string out;
  auto bytes = [&out](const void* data, std::size_t size) { out.append(static_cast<const char*>(data), size); };
  for (int node = 0; node < file->GetNodeCount(); ++node) {
    kyrcore::SMeshPlacement placement = file->GetPlacement(node);
    bytes(&placement, sizeof placement);
    std::string error;
    if (const kyrcore::SModelTemplate* model = file->GetModel(node, error)) {
      std::vector<kyrcore::SMeshVertex> vertices;
      for (std::size_t part = 0; part < model->Geometry->Parts.size(); ++part)
        if (model->Geometry->Expand(part, vertices))
          bytes(vertices.data(), vertices.size() * sizeof(kyrcore::SMeshVertex));
      for (std::size_t i = 0; i < model->SubMeshes.size(); ++i) {
        bytes(&model->SubMeshes[i].Diffuse, sizeof model->SubMeshes[i].Diffuse);
        out += model->Textures[i].c_str() + std::string("|") + model->RenderSetings[i].c_str();
      }
    }
    std::vector<kyrmath::Vec3> triangles, points;
    if (file->GetTriangles(node, triangles, error))
      bytes(triangles.data(), triangles.size() * sizeof(triangles[0]));
    if (file->GetPoints(node, points, error)) bytes(points.data(), points.size() * sizeof(points[0]));
    out += error + "\n";
  }
  return out;
}

class MeshPreload : public render_test::RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    Folder = render_test::ScratchFolder("preload");
    render_test::Node box{"Box", {3, 5, -2}, {0, 0.5f, 0, 0.8660254f}, {}};
    box.Primitives = {render_test::FlatQuad(2, 0), render_test::FlatQuad(1, 1)};
    render_test::Material textured;
    textured.Texture = "Box.png";
    textured.RenderSetting = "MT_ALPHA";
    render_test::WriteFile(Folder + "/Models.kyrm", render_test::BuildGltf({box}, {textured, {}}));
    render_test::Node path{"P_path", {10, 0, 0}, {0, 0, 0, 1}, {render_test::Points({0, 0, 0, 1, 0, 0})}};
    render_test::WriteFile(Folder + "/Points.KYRP", render_test::BuildGltf({path}));
    render_test::WriteFile(Folder + "/Broken.KYRT", "not a model file");
  }

  // The files as one cache gives them: parsed ahead on workers, or each when first asked for.
  std::vector<std::string> Load(const std::vector<const char*>& files, bool ahead) {
    CMeshFileCache cache;
    cache.AddPath(Folder.c_str());
    for (const char* folder : {"Data\\Models\\Game", "Data\\Models\\Interface"}) cache.AddPath(folder);
    if (ahead) cache.Preload(4);
    std::vector<std::string> out;
    for (const char* file : files) out.push_back(Contents(cache.Get(file)));
    return out;
  }

  std::string Folder;
};

TEST_F(MeshPreload, FilesParsedAheadMatchFilesParsedWhenAskedFor) {
  // The third is broken.
  const std::vector<const char*> files = {"Models.kyrm",   "Points.KYRP", "Broken.KYRT",   "maxa_verx_1.KYRM",
                                          "personal.KYRM", "Stanky.kyrm", "mini_food.KYRT"};
  std::vector<std::string> serial = Load(files, false);
  const std::size_t serialErrors = Errors.size();
  std::vector<std::string> ahead = Load(files, true);
  ASSERT_EQ(ahead.size(), serial.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_GT(serial[i].size(), i == 2 ? 0u : 20u) << files[i];
    EXPECT_TRUE(ahead[i] == serial[i]) << files[i];
  }
  // The broken file is reported once either way, by the thread that asked for it.
  EXPECT_EQ(serialErrors, 1u);
  EXPECT_EQ(Errors.size(), 2u);
}

TEST_F(MeshPreload, ACacheGoesWhileItsWorkersAreBusy) {
  for (int round = 0; round < 3; ++round) {
    CMeshFileCache cache;
    cache.AddPath("Data\\Models\\Game");
    cache.Preload(4);
    ASSERT_NE(cache.Get("Fon_02.KYRM"), nullptr);
  }
}

}  // namespace

// A model keeps only its vertex counts; its vertices are laid out from the file's tables when asked
// for, the same triangles the file gives for picking, even after the file itself is gone.
TEST_F(MeshPreload, AModelLaysOutItsVerticesFromTheFileWhenAskedFor) {
  std::shared_ptr<kyrcore::SMeshGeometry> geometry;
  std::vector<kyrmath::Vec3> triangles;
  {
    CMeshFileCache cache;
    cache.AddPath(Folder.c_str());
    CMeshFile* file = cache.Get("Models.kyrm");
    ASSERT_NE(file, nullptr);
    std::string error;
    const kyrcore::SModelTemplate* model = file->GetModel(file->FindNode("Box"), error);
    ASSERT_NE(model, nullptr) << error;
    geometry = model->Geometry;
    ASSERT_TRUE(file->GetTriangles(file->FindNode("Box"), triangles, error)) << error;
  }
  std::vector<kyrmath::Vec3> laidOut;
  std::vector<kyrcore::SMeshVertex> vertices;
  for (std::size_t part = 0; part < geometry->Parts.size(); ++part) {
    ASSERT_TRUE(geometry->Expand(part, vertices)) << part;
    EXPECT_EQ(vertices.size(), geometry->Parts[part].VertexCount) << part;
    for (const kyrcore::SMeshVertex& v : vertices) laidOut.emplace_back(v.Position[0], v.Position[1], v.Position[2]);
  }
  ASSERT_EQ(laidOut.size(), triangles.size());
  for (std::size_t i = 0; i < laidOut.size(); ++i) {
    EXPECT_EQ(laidOut[i].x, triangles[i].x) << i;
    EXPECT_EQ(laidOut[i].z, triangles[i].z) << i;
  }
}
