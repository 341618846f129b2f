#pragma once
// The box a figure's mesh covers on the floor (x and z) where it stands: how tests tell whether one
// thing on screen lies over another.
#include "game/StaticObject3D.h"
#include "math/KyrMath.h"
#include "render/MeshGeometry.h"

#include <algorithm>
#include <cstddef>
#include <vector>

struct SFloorBox {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  float Area() const { return std::max(0.0f, right - left) * std::max(0.0f, top - bottom); }
  // The middle half of the box each way: where a figure's body is, without its tail or ears.
  SFloorBox Middle() const {
    const float w = (right - left) * 0.25f, h = (top - bottom) * 0.25f;
    return {left + w, right - w, bottom + h, top - h};
  }
  float Overlap(const SFloorBox& o) const {
    const float w = std::min(right, o.right) - std::max(left, o.left);
    const float h = std::min(top, o.top) - std::max(bottom, o.bottom);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
  }
  bool Meets(const SFloorBox& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

// What the figure's mesh covers standing at `at`; an empty box (meeting nothing) without geometry.
inline SFloorBox FloorBoxOf(const kyrgame::CStaticObject3D& figure, const kyrmath::Vec3& at) {
  SFloorBox box;
  const auto& geometry = figure.GetMesh().GetGeometry();
  if (!geometry) return box;
  std::vector<kyrcore::SMeshVertex> vertices;
  for (std::size_t part = 0; part < geometry->Parts.size(); ++part) {
    if (!geometry->Expand || !geometry->Expand(part, vertices)) continue;
    for (const kyrcore::SMeshVertex& v : vertices) {
      box.left = std::min(box.left, at.x + v.Position[0]);
      box.right = std::max(box.right, at.x + v.Position[0]);
      box.bottom = std::min(box.bottom, at.z + v.Position[2]);
      box.top = std::max(box.top, at.z + v.Position[2]);
    }
  }
  return box;
}
