// Feeds arbitrary bytes to the model loader as a model file, then asks it for everything the game
// asks of a model file: each node's placement, model, triangles and points, twice (the second time
// from what the file keeps), and checks that every built vertex stays inside what was read.
#include "render/MeshFile.h"
#include "render/MeshGeometry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

void UseModel(const kyrcore::SModelTemplate& model) {
  Require(model.Geometry != nullptr);
  Require(model.Geometry->Parts.size() == model.SubMeshes.size());
  Require(model.Textures.size() == model.SubMeshes.size());
  std::vector<kyrcore::SMeshVertex> vertices;
  for (std::size_t part = 0; part < model.Geometry->Parts.size(); ++part) {
    Require(model.Geometry->Expand(part, vertices));
    Require(vertices.size() == model.Geometry->Parts[part].VertexCount && vertices.size() % 3 == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kyrcore::CMeshFile file;
  std::string error;
  if (!file.Parse(std::string(reinterpret_cast<const char*>(data), size), error)) return 0;
  const int nodes = file.GetNodeCount();
  for (int pass = 0; pass < 2; ++pass) {
    for (int node = -1; node <= nodes && node < 64; ++node) {
      (void)file.GetPlacement(node);
      if (const kyrcore::SModelTemplate* model = file.GetModel(node, error)) UseModel(*model);
      std::vector<kyrmath::Vec3> points;
      if (file.GetTriangles(node, points, error)) Require(points.size() % 3 == 0);
      (void)file.GetPoints(node, points, error);
    }
  }
  (void)file.FindNode("Window");
  return 0;
}
