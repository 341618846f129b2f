#include "render/FrameRecord.h"

#include <cstring>

namespace kyrcore {

namespace {

// Bitwise, so that a value compares equal to itself whatever it holds.
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameSeting(const SRenderSeting& a, const SRenderSeting& b) {
  return a.Blend == b.Blend && a.SrcBlend == b.SrcBlend && a.DestBlend == b.DestBlend &&
         a.DepthTest == b.DepthTest && a.DepthWrite == b.DepthWrite && a.DepthFunc == b.DepthFunc &&
         a.AlphaTest == b.AlphaTest && a.AlphaRef == b.AlphaRef && a.AlphaFunc == b.AlphaFunc &&
         a.Lighting == b.Lighting && a.ColorOp == b.ColorOp && a.AlphaOp == b.AlphaOp;
}

bool SameDeclaration(const SVertexDeclaration& a, const SVertexDeclaration& b) {
  return a.Stride == b.Stride && a.Position == b.Position && a.Normal == b.Normal && a.Diffuse == b.Diffuse &&
         a.TexCoord == b.TexCoord;
}

bool SameSource(const SDrawSource& a, const SDrawSource& b) {
  return a.Offset == b.Offset && a.Stride == b.Stride && a.VertexCount == b.VertexCount;
}

}  // namespace

bool SamePipeline(const SPipelineState& a, const SPipelineState& b) {
  return SameBits(a.World, b.World) && SameBits(a.View, b.View) && SameBits(a.Projection, b.Projection) &&
         a.TextureTransform == b.TextureTransform && (!a.TextureTransform || SameBits(a.Texture0, b.Texture0)) &&
         SameSeting(a.Seting, b.Seting) && SameDeclaration(a.Declaration, b.Declaration) &&
         a.LightEnabled == b.LightEnabled && (!a.LightEnabled || SameBits(a.Light, b.Light)) &&
         SameBits(a.Material, b.Material) && SameBits(a.GlobalAmbient, b.GlobalAmbient) &&
         SameBits(a.Tint, b.Tint) && a.Interface == b.Interface && a.InterfaceDepth == b.InterfaceDepth;
}

void CFrameRecord::Clear() {
  mCommands.clear();
  mBytes.clear();
}

const void* CFrameRecord::BytesOf(const SCommand& command) const {
  return command.ByteCount ? mBytes.data() + command.Bytes : nullptr;
}

void CFrameRecord::Add(const SCommand& command, const void* data, std::size_t bytes) {
  mCommands.push_back(command);
  SCommand& added = mCommands.back();
  added.Source.Memory = nullptr;
  added.Bytes = mBytes.size();
  added.ByteCount = data ? bytes : 0;
  if (added.ByteCount) {
    const auto* first = static_cast<const unsigned char*>(data);
    mBytes.insert(mBytes.end(), first, first + bytes);
  }
}

bool CFrameRecord::Same(std::size_t i, const CFrameRecord& other, std::size_t j) const {
  if (i >= Size() || j >= other.Size()) return false;
  const SCommand& a = mCommands[i];
  const SCommand& b = other.mCommands[j];
  if (a.Kind != b.Kind || a.ByteCount != b.ByteCount) return false;
  if (a.ByteCount && std::memcmp(BytesOf(a), other.BytesOf(b), a.ByteCount) != 0) return false;
  switch (a.Kind) {
    case EKind::Clear: return a.Colour == b.Colour;
    case EKind::Refill: return a.BufferSerial == b.BufferSerial;
    case EKind::Draw:
      return a.Type == b.Type && a.BufferSerial == b.BufferSerial && a.BufferVersion == b.BufferVersion &&
             a.TextureSerial == b.TextureSerial && SameSource(a.Source, b.Source) &&
             SamePipeline(a.State, b.State);
  }
  return false;
}

}  // namespace kyrcore
