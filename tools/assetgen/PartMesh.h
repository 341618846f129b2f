#pragma once
// The triangles of one sub-mesh: a flat shape lying in the X/Z plane facing +Y (the camera looks down
// -Y with +Z up on screen), or a box with its depth along Y. Vertices are local to the object.
#include "assetgen/AssetPlan.h"

#include <cstdint>
#include <vector>

namespace assetgen {

struct MeshData {
  std::vector<float> positions;   // x, y, z per vertex
  std::vector<float> normals;     // x, y, z per vertex
  std::vector<float> uvs;         // u, v per vertex; v = 0 is the top row of the image
  std::vector<uint32_t> indices;  // counter-clockwise seen from outside

  size_t VertexCount() const { return positions.size() / 3; }
};

MeshData BuildPartMesh(const PartPlan& part);

}  // namespace assetgen
