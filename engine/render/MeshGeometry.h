#pragma once
// SMeshGeometry: the vertices of a loaded model, one part per sub-mesh, shared by every copy of the
// model. Parts are triangle lists in one fixed vertex layout; the device copy is made when first drawn.
#include "render/RenderSetingsManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kyrcore {

class CDeviceBuffer;

struct SMeshVertex {
  float Position[3];
  float Normal[3];
  uint32_t Diffuse;  // ARGB
  float TexCoord[2];
};

struct SMeshPart {
  std::vector<SMeshVertex> Vertices;
  std::unique_ptr<CDeviceBuffer> Device;
};

struct SMeshGeometry {
  std::vector<SMeshPart> Parts;

  // The layout of SMeshVertex.
  static const SVertexDeclaration& Declaration();
};

}  // namespace kyrcore
