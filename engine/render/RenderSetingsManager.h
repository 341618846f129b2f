#pragma once
// CRenderSetingsManager: the named render settings and vertex declarations of "BaseSetings.xml".
// A render setting says how a draw blends, tests depth and alpha, and combines texture and colour;
// a declaration says which parts a vertex has and where they lie in it.
#include "core/MString.h"

#include <cstdint>
#include <vector>

namespace kyrcore {

struct SRenderSeting {
  MString Name;
  bool Blend = false;
  uint32_t SrcBlend = 5;   // BLEND_SRCALPHA
  uint32_t DestBlend = 6;  // BLEND_INVSRCALPHA
  bool DepthTest = true;
  bool DepthWrite = true;
  uint32_t DepthFunc = 4;  // CMP_LESSEQUAL
  bool AlphaTest = false;
  uint32_t AlphaRef = 0;   // 0..255
  uint32_t AlphaFunc = 5;  // CMP_GREATER
  bool Lighting = false;
  uint32_t ColorOp = 4;  // TOP_MODULATE
  uint32_t AlphaOp = 4;  // TOP_MODULATE
};

// Byte offsets of the vertex parts; -1 where a part is absent. Position is three floats, normal three
// floats, diffuse one ARGB u32, the texture coordinate two floats.
struct SVertexDeclaration {
  MString Name;
  int Stride = 0;
  int Position = -1;
  int Normal = -1;
  int Diffuse = -1;
  int TexCoord = -1;
};

class CRenderSetingsManager {
public:
  // replace non-zero: the file's entries replace every loaded one; else they are added (a name
  // already known is overwritten). Negative for a missing or malformed file, or a bad entry.
  long LoadSetingsFromXml(const char* file, int replace = 1);

  int GetRenderSetingID(const char* name) const;
  int GetDeclarationID(const char* name) const;
  // Null for an unknown id.
  const SRenderSeting* GetRenderSeting(int id) const;
  const SVertexDeclaration* GetDeclaration(int id) const;
  int GetRenderSetingCount() const { return static_cast<int>(mSetings.size()); }

private:
  std::vector<SRenderSeting> mSetings;
  std::vector<SVertexDeclaration> mDeclarations;
};

}  // namespace kyrcore
