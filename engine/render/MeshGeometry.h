#pragma once
// SMeshGeometry: the vertices of a loaded model, one part per sub-mesh, shared by every copy of the
// model. Parts are triangle lists in one fixed vertex layout. They are laid out from the mesh file's
// own (indexed) buffers only when the device copy is made, at the first draw and again after the device
// was re-initialised, and are not kept: a game loads many more models than one screen draws.
#include "render/RenderSetingsManager.h"

#include <cstdint>
#include <functional>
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
  uint32_t VertexCount = 0;
  std::unique_ptr<CDeviceBuffer> Device;
};

struct SMeshGeometry {
  // Lays out the vertices of one part; false when it cannot.
  using Expander = std::function<bool(std::size_t part, std::vector<SMeshVertex>& out)>;

  std::vector<SMeshPart> Parts;
  Expander Expand;

  // The layout of SMeshVertex.
  static const SVertexDeclaration& Declaration();
};

}  // namespace kyrcore
