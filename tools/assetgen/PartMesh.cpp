#include "assetgen/PartMesh.h"

#include <algorithm>
#include <map>
#include <utility>

namespace assetgen {
namespace {

void AddVertex(MeshData& mesh, const Vec3d& p, const Vec3d& n, double u, double v) {
  mesh.positions.insert(mesh.positions.end(), {float(p[0]), float(p[1]), float(p[2])});
  mesh.normals.insert(mesh.normals.end(), {float(n[0]), float(n[1]), float(n[2])});
  mesh.uvs.insert(mesh.uvs.end(), {float(u), float(v)});
}

Vec3d CrossProduct(const Vec3d& a, const Vec3d& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The whole image on each face; on the face toward the camera it reads upright, +Z up.
void AddBoxFace(MeshData& mesh, const PartPlan& part, const Vec3d& n, const Vec3d& u, const Vec3d& v) {
  const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const uint32_t first = static_cast<uint32_t>(mesh.VertexCount());
  for (const auto& corner : corners) {
    Vec3d p;
    for (int axis = 0; axis < 3; ++axis) {
      double unit = n[axis] + corner[0] * u[axis] + corner[1] * v[axis];
      p[axis] = part.offset[axis] + 0.5 * part.size[axis] * unit;
    }
    AddVertex(mesh, p, n, (corner[0] + 1.0) * 0.5, (1.0 - corner[1]) * 0.5);
  }
  Vec3d turn = CrossProduct(u, v);
  bool outward = turn[0] * n[0] + turn[1] * n[1] + turn[2] * n[2] > 0.0;
  if (outward) {
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  } else {
    mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
  }
}

// The game's camera looks down -Y, and the blended render settings write no depth, so the face drawn
// last shows: the faces go from the bottom up, the top one last.
MeshData BuildBox(const PartPlan& part) {
  MeshData mesh;
  AddBoxFace(mesh, part, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1});
  AddBoxFace(mesh, part, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
  AddBoxFace(mesh, part, {0, 0, -1}, {1, 0, 0}, {0, -1, 0});
  AddBoxFace(mesh, part, {1, 0, 0}, {0, 0, -1}, {0, 1, 0});
  AddBoxFace(mesh, part, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  AddBoxFace(mesh, part, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
  return mesh;
}

MeshData BuildFlat(const PartPlan& part) {
  MeshData mesh;
  std::map<std::pair<double, double>, uint32_t> shared;
  std::vector<Point2> triangles = part.shape.Triangles(0.5 * std::max(part.size[0], part.size[2]));
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    // Counter-clockwise in the (x, z) plane would face -Y, so each triangle is walked backwards.
    for (size_t k : {t, t + 2, t + 1}) {
      const Point2& p = triangles[k];
      auto found = shared.find({p.x, p.y});
      if (found == shared.end()) {
        found = shared.emplace(std::make_pair(p.x, p.y), static_cast<uint32_t>(mesh.VertexCount())).first;
        Vec3d position{part.offset[0] + p.x * part.size[0], part.offset[1], part.offset[2] + p.y * part.size[2]};
        // A strip's mesh shows its first frame: the image's first column or, run down, its top row.
        const double across = part.stripDown ? 1.0 : part.strip, down = part.stripDown ? part.strip : 1.0;
        AddVertex(mesh, position, {0, 1, 0}, (p.x + 0.5) / across, (0.5 - p.y) / down);
      }
      mesh.indices.push_back(found->second);
    }
  }
  return mesh;
}

}  // namespace

MeshData BuildPartMesh(const PartPlan& part) { return part.shape.IsBox() ? BuildBox(part) : BuildFlat(part); }

}  // namespace assetgen
