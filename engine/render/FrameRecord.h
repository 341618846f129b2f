#pragma once
// CFrameRecord: what one frame asked of the device, in order (clears, buffer refills, draws), kept so
// that a frame can be compared with the one last shown. A frame equal to it would show the same
// picture, so the device need not draw or show it. Textures and buffers are named by serial numbers
// that are never handed out twice, with a buffer's refill count, so that a new object at an old
// address never passes for the old one. Vertices from caller memory and refill bytes are copied.
#include "render/RenderDevice.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kyrcore {

class CFrameRecord {
public:
  enum class EKind { Clear, Refill, Draw };
  struct SCommand {
    EKind Kind = EKind::Clear;
    uint32_t Colour = 0;
    SPipelineState State;
    int Type = 0;
    SDrawSource Source;               // Memory is null; the vertices are the record's bytes at Bytes
    CDeviceBuffer* Buffer = nullptr;  // what a refill fills
    uint64_t BufferSerial = 0;
    uint64_t BufferVersion = 0;
    uint64_t TextureSerial = 0;
    std::size_t Bytes = 0;  // offset of the copied bytes in the record
    std::size_t ByteCount = 0;
  };

  void Clear();
  std::size_t Size() const { return mCommands.size(); }
  const SCommand& operator[](std::size_t i) const { return mCommands[i]; }
  // The copied bytes of a command (its vertices or refill), null when it has none.
  const void* BytesOf(const SCommand& command) const;

  // The command is added; data (bytes long) is copied with it.
  void Add(const SCommand& command, const void* data, std::size_t bytes);
  // Whether command i of this record equals command j of other, bytes included.
  bool Same(std::size_t i, const CFrameRecord& other, std::size_t j) const;

private:
  std::vector<SCommand> mCommands;
  std::vector<unsigned char> mBytes;
};

// Whether two draws' states give the same picture (the texture compared by the caller).
bool SamePipeline(const SPipelineState& a, const SPipelineState& b);

}  // namespace kyrcore
