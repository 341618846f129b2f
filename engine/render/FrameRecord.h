#pragma once
// CFrameRecord: what one frame asked of the device, in order (clears, buffer refills, draws), kept so
// that a frame can be compared with the one last shown. A frame equal to it would show the same
// picture, so the device need not draw or show it. Textures and buffers are named by serial numbers
// that are never handed out twice, with a buffer's refill count, so that a new object at an old
// address never passes for the old one. Vertices from caller memory and refill bytes are copied.
// Each command carries the pixels it may change, so that only the part of the screen where two frames
// differ need be drawn again.
#include "render/RenderDevice.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kyrcore {

// A rectangle of drawable pixels, rows counted from the bottom as GL counts them; Right and Top are
// one past the last pixel.
struct SPixelRect {
  int Left = 0;
  int Bottom = 0;
  int Right = 0;
  int Top = 0;

  bool IsEmpty() const { return Right <= Left || Top <= Bottom; }
  long long Area() const;
  bool Touches(const SPixelRect& other) const;
  // The smallest rectangle holding both; an empty one adds nothing.
  SPixelRect Joined(const SPixelRect& other) const;
  SPixelRect Within(const SPixelRect& bounds) const;
  bool operator==(const SPixelRect& other) const;
};

// A few rectangles of pixels that do not overlap. One added over others is joined with them; past the
// capacity the two whose joining adds the fewest pixels become one.
class CPixelRegion {
public:
  // A busy salon changes a dozen things apart from one another in a frame; with fewer rectangles they
  // would be joined over the floor between them, and it drawn again for nothing.
  static constexpr std::size_t kMaxRects = 16;

  void Clear() { mCount = 0; }
  void Add(const SPixelRect& rect);
  void Add(const CPixelRegion& region);
  const SPixelRect* begin() const { return mRects; }
  const SPixelRect* end() const { return mRects + mCount; }
  std::size_t Count() const { return mCount; }
  bool IsEmpty() const { return mCount == 0; }
  long long Area() const;
  bool Touches(const SPixelRect& rect) const;

private:
  void Remove(std::size_t i);

  SPixelRect mRects[kMaxRects];
  std::size_t mCount = 0;
};

// The pixels a draw may change in the viewport: the boxes around its triangles as they land there,
// widened for rounding. The whole viewport when that cannot be told: no vertices at hand (vertices
// null, or fewer bytes than the draw reads), no positions, or a vertex not in front of the eye.
CPixelRegion DrawArea(const SPipelineState& state, int type, const SDrawSource& source, const void* vertices,
                      std::size_t bytes, const SPixelRect& viewport);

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
    CPixelRegion Area;  // what the command may change: empty for a refill
  };

  void Clear();
  std::size_t Size() const { return mCommands.size(); }
  const SCommand& operator[](std::size_t i) const { return mCommands[i]; }
  // The copied bytes of a command (its vertices or refill), null when it has none.
  const void* BytesOf(const SCommand& command) const;

  // The command is added; data (bytes long) is copied with it.
  void Add(const SCommand& command, const void* data, std::size_t bytes);
  void SetArea(std::size_t i, const CPixelRegion& area) { mCommands[i].Area = area; }
  // Whether command i of this record equals command j of other, bytes included.
  bool Same(std::size_t i, const CFrameRecord& other, std::size_t j) const;
  // Where this frame's picture may differ from the one shown's: the areas of the commands of either
  // that the other does not have in its place. Commands are matched in order, from the back and then
  // from the front; where the two part, the next match is looked for a little way ahead in each, so
  // draws put in or left out in several places (particles born and gone) shift none of the others.
  void FindDamage(const CFrameRecord& shown, CPixelRegion& damage) const;

private:
  // How far ahead a command is looked for where two frames part; past it both count as changed.
  static constexpr std::size_t kRealignReach = 16;
  // Commands of this frame and of the shown one to pass over before the two match again.
  struct SStep {
    std::size_t Frame = 0;
    std::size_t Shown = 0;
  };
  SStep Realign(const CFrameRecord& shown, std::size_t i, std::size_t end, std::size_t j,
                std::size_t shownEnd) const;

  std::vector<SCommand> mCommands;
  std::vector<unsigned char> mBytes;
};

// Whether two draws' states give the same picture (the texture compared by the caller).
bool SamePipeline(const SPipelineState& a, const SPipelineState& b);

}  // namespace kyrcore
