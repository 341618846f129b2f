/*
 * Records a frame's commands and finds the part of the screen where two records differ. DrawArea
 * projects a draw's vertices to pixel boxes, which CPixelRegion gathers into a few rectangles that
 * do not overlap. Add copies vertex and refill bytes into one shared array, so records can be
 * compared after the caller's memory has changed. FindDamage walks two records side by side with
 * Same and, where they part, Realign, and joins the areas of the commands left unmatched. Errors
 * lean towards drawing too much: what cannot be placed claims the whole viewport.
 */
#include "render/FrameRecord.h"

#include "render/RenderStates.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace kyrcore {

namespace {

// Bitwise, so that a value compares equal to itself whatever it holds.
template <typename T>
bool SameBits(const T& a, const T& b) {
  // 0.0 and -0.0 count as different here, which costs at most a needless redraw.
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

// Memory is left out: a record holds it as null and the vertices themselves are compared as bytes.
bool SameSource(const SDrawSource& a, const SDrawSource& b) {
  return a.Offset == b.Offset && a.Stride == b.Stride && a.VertexCount == b.VertexCount;
}

// Pixels added around a draw's box: rounding, and lines and points drawn a pixel wide about their vertices.
constexpr int kAreaMargin = 2;

}  // namespace

long long SPixelRect::Area() const {
  // Widened before the multiplication, so the product is not computed in int.
  return IsEmpty() ? 0 : static_cast<long long>(Right - Left) * (Top - Bottom);
}

bool SPixelRect::Touches(const SPixelRect& other) const {
  return !IsEmpty() && !other.IsEmpty() && Left < other.Right && other.Left < Right && Bottom < other.Top &&
         other.Bottom < Top;
}

// Empty rectangles are passed over first; taking the minimum with a default one would stretch the
// box to pixel (0, 0).
SPixelRect SPixelRect::Joined(const SPixelRect& other) const {
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) return other;
  return {std::min(Left, other.Left), std::min(Bottom, other.Bottom), std::max(Right, other.Right),
          std::max(Top, other.Top)};
}

SPixelRect SPixelRect::Within(const SPixelRect& bounds) const {
  SPixelRect r{std::max(Left, bounds.Left), std::max(Bottom, bounds.Bottom), std::min(Right, bounds.Right),
               std::min(Top, bounds.Top)};
  // Rectangles that lie apart give crossed sides here, which become the plain empty rectangle.
  return r.IsEmpty() ? SPixelRect() : r;
}

bool SPixelRect::operator==(const SPixelRect& other) const {
  return Left == other.Left && Bottom == other.Bottom && Right == other.Right && Top == other.Top;
}

namespace {

// Where one draw's vertices land in the viewport.
class CAreaFinder {
public:
  // The three matrices are multiplied once for the whole draw. Anything but triangles gets one
  // more pixel of margin.
  CAreaFinder(const SPipelineState& state, int type, const SPixelRect& viewport)
      : mMatrix(state.World * state.View * state.Projection), mViewport(viewport),
        mMargin(type == PT_TRIANGLELIST || type == PT_TRIANGLESTRIP || type == PT_TRIANGLEFAN ? kAreaMargin
                                                                                              : kAreaMargin + 1) {}

  // Takes in a vertex of the present group; false when it cannot be placed.
  bool Take(const unsigned char* position) {
    float p[3];
    // Copied out because a vertex in a byte buffer need not be aligned for float.
    std::memcpy(p, position, sizeof p);
    const float* m = mMatrix.m;
    // As the vertex shader places it: (x, y, z, 1) x World x View x Projection, then divided by w.
    const float w = p[0] * m[3] + p[1] * m[7] + p[2] * m[11] + m[15];
    // Behind the eye a vertex lands nowhere a box could tell.
    if (!(w > 0.0f) || !std::isfinite(w)) return false;
    // Widens the group's box in x, then y. A failure on y leaves x already widened, so after false
    // the finder's box must not be used; DrawArea gives up at once.
    for (int axis = 0; axis < 2; ++axis) {
      const float c = (p[0] * m[axis] + p[1] * m[4 + axis] + p[2] * m[8 + axis] + m[12 + axis]) / w;
      if (!std::isfinite(c)) return false;
      mLow[axis] = std::min(mLow[axis], c);
      mHigh[axis] = std::max(mHigh[axis], c);
    }
    return true;
  }

  // The present group's box, in pixels; the next group starts empty.
  SPixelRect Box() {
    const float left = static_cast<float>(mViewport.Left), bottom = static_cast<float>(mViewport.Bottom);
    const float width = static_cast<float>(mViewport.Right - mViewport.Left);
    const float height = static_cast<float>(mViewport.Top - mViewport.Bottom);
    // Far outside the viewport the box is only clipped; kept in range before it becomes pixels.
    auto pixel = [](float origin, float size, float ndc) {
      // Maps -1..1 onto the viewport: in one 800 wide starting at 0, 0.5 lands at 600. The clamp
      // to 2 either way keeps the result between -400 and 1200, so the conversion to int cannot
      // overflow.
      return origin + (std::clamp(ndc, -2.0f, 2.0f) + 1.0f) * 0.5f * size;
    };
    // Low sides round down and high sides up, so part of a pixel counts as a whole one. With x
    // from 0 to 0.5 in that viewport, a triangle's box runs from 398 to 602.
    const SPixelRect box{static_cast<int>(std::floor(pixel(left, width, mLow[0]))) - mMargin,
                         static_cast<int>(std::floor(pixel(bottom, height, mLow[1]))) - mMargin,
                         static_cast<int>(std::ceil(pixel(left, width, mHigh[0]))) + mMargin,
                         static_cast<int>(std::ceil(pixel(bottom, height, mHigh[1]))) + mMargin};
    // The lows start at the largest float and the highs at the most negative, so the first vertex
    // of the next group sets both.
    mLow[0] = mLow[1] = std::numeric_limits<float>::max();
    mHigh[0] = mHigh[1] = -std::numeric_limits<float>::max();
    // A group wholly off screen usually comes out empty, and the region ignores it.
    return box.Within(mViewport);
  }

private:
  kyrmath::Mat4 mMatrix;
  SPixelRect mViewport;
  int mMargin;
  float mLow[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  float mHigh[2] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
};

}  // namespace

CPixelRegion DrawArea(const SPipelineState& state, int type, const SDrawSource& source, const void* vertices,
                      std::size_t bytes, const SPixelRect& viewport) {
  // The answer wherever the vertices cannot be trusted to tell the area: too much is redrawn,
  // never too little.
  CPixelRegion whole;
  whole.Add(viewport);
  const int position = state.Declaration.Position;
  const std::size_t stride = source.Stride;
  if (!vertices || position < 0 || source.VertexCount == 0 || stride == 0) return whole;
  // One past the last byte read. The last vertex needs to reach just the end of its position, not
  // a full stride: 4 vertices of stride 32 with the position at 0 need 3 * 32 + 12 = 108 bytes.
  const std::size_t end = source.Offset + stride * (source.VertexCount - 1) + static_cast<std::size_t>(position) +
                          3 * sizeof(float);
  if (end > bytes) return whole;
  // The triangles of a list are boxed one by one, so that sprites far apart in one draw do not
  // claim the screen between them; any other draw is one box.
  const uint32_t group = type == PT_TRIANGLELIST ? 3 : source.VertexCount;
  CAreaFinder finder(state, type, viewport);
  CPixelRegion area;
  const auto* first = static_cast<const unsigned char*>(vertices) + source.Offset + position;
  for (uint32_t i = 0; i < source.VertexCount; ++i) {
    if (!finder.Take(first + stride * i)) return whole;
    // The second test closes a group the count leaves short: a list of 7 vertices is boxed after
    // the 3rd, 6th and 7th.
    if ((i + 1) % group == 0 || i + 1 == source.VertexCount) area.Add(finder.Box());
  }
  return area;
}

void CPixelRegion::Add(const SPixelRect& rect) {
  if (rect.IsEmpty()) return;
  // Kept apart from one another, so that no pixel is drawn twice and the areas add up.
  SPixelRect joined = rect;
  // Joining makes the rectangle larger, so ones already passed may touch it now and the search
  // starts again. With columns 0..10 and 20..30 held, adding 8..22 on the same rows takes in the
  // first, then the second. Each restart follows a removal, so the loop ends.
  for (std::size_t i = 0; i < mCount;) {
    if (mRects[i].Touches(joined)) {
      joined = joined.Joined(mRects[i]);
      Remove(i);
      i = 0;
    } else {
      ++i;
    }
  }
  if (mCount < kMaxRects) {
    mRects[mCount++] = joined;
    return;
  }
  // Full: the new one and the rectangle whose joining adds the fewest pixels become one.
  std::size_t best = 0;
  long long bestGrowth = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < mCount; ++i) {
    // The new rectangle's own area is the same for every candidate, so leaving it out does not
    // change which is best. Joining 10x10 squares with a gap of 10 between them gives 30x10, a
    // growth of 200.
    const long long growth = mRects[i].Joined(joined).Area() - mRects[i].Area();
    if (growth < bestGrowth) {
      bestGrowth = growth;
      best = i;
    }
  }
  // Taken before Remove, which puts another rectangle in that slot.
  const SPixelRect pair = mRects[best].Joined(joined);
  Remove(best);
  // The pair may now overlap others, so it goes through the joining again. One slot has just been
  // freed, so this call cannot find the region full.
  Add(pair);
}

void CPixelRegion::Add(const CPixelRegion& region) {
  for (const SPixelRect& r : region) Add(r);
}

// The last rectangle fills the gap, so order is not kept and index i must be looked at again by a
// loop that removes.
void CPixelRegion::Remove(std::size_t i) {
  mRects[i] = mRects[--mCount];
}

long long CPixelRegion::Area() const {
  long long area = 0;
  for (const SPixelRect& r : *this) area += r.Area();
  return area;
}

bool CPixelRegion::Touches(const SPixelRect& rect) const {
  return std::any_of(begin(), end(), [&](const SPixelRect& r) { return r.Touches(rect); });
}

// The texture matrix and the light count only while switched on, so stale values in them cause no
// redraw. A field added to SPipelineState that affects the picture must be compared here too, or a
// change in it would go unseen.
bool SamePipeline(const SPipelineState& a, const SPipelineState& b) {
  return SameBits(a.World, b.World) && SameBits(a.View, b.View) && SameBits(a.Projection, b.Projection) &&
         a.TextureTransform == b.TextureTransform && (!a.TextureTransform || SameBits(a.Texture0, b.Texture0)) &&
         SameSeting(a.Seting, b.Seting) && SameDeclaration(a.Declaration, b.Declaration) &&
         a.LightEnabled == b.LightEnabled && (!a.LightEnabled || SameBits(a.Light, b.Light)) &&
         SameBits(a.Material, b.Material) && SameBits(a.GlobalAmbient, b.GlobalAmbient) &&
         SameBits(a.Tint, b.Tint) && a.Interface == b.Interface && a.InterfaceDepth == b.InterfaceDepth;
}

// The vectors keep their capacity, so a record used again for the next frame need not allocate
// anew for the same load.
void CFrameRecord::Clear() {
  mCommands.clear();
  mBytes.clear();
}

const void* CFrameRecord::BytesOf(const SCommand& command) const {
  // Points into mBytes, so it holds only until the next Add or Clear; commands store offsets for
  // that reason.
  return command.ByteCount ? mBytes.data() + command.Bytes : nullptr;
}

void CFrameRecord::Add(const SCommand& command, const void* data, std::size_t bytes) {
  mCommands.push_back(command);
  SCommand& added = mCommands.back();
  // The caller's pointer is dropped, since its memory may be reused once the draw has been asked
  // for.
  added.Source.Memory = nullptr;
  added.Bytes = mBytes.size();
  added.ByteCount = data ? bytes : 0;
  if (added.ByteCount) {
    const auto* first = static_cast<const unsigned char*>(data);
    mBytes.insert(mBytes.end(), first, first + bytes);
  }
}

// An index past either record's end matches nothing. Area is not compared.
bool CFrameRecord::Same(std::size_t i, const CFrameRecord& other, std::size_t j) const {
  if (i >= Size() || j >= other.Size()) return false;
  const SCommand& a = mCommands[i];
  const SCommand& b = other.mCommands[j];
  if (a.Kind != b.Kind || a.ByteCount != b.ByteCount) return false;
  // The few numbers first: most commands that differ differ there, and the bytes need not be read.
  switch (a.Kind) {
    case EKind::Clear:
      if (a.Colour != b.Colour) return false;
      break;
    case EKind::Refill:
      if (a.BufferSerial != b.BufferSerial) return false;
      break;
    case EKind::Draw:
      // A draw from a refilled buffer differs by BufferVersion even when all else is equal. That
      // is why the refill itself can carry an empty area: the draws that use it bring theirs.
      if (a.Type != b.Type || a.BufferSerial != b.BufferSerial || a.BufferVersion != b.BufferVersion ||
          a.TextureSerial != b.TextureSerial || !SameSource(a.Source, b.Source))
        return false;
      break;
  }
  if (a.ByteCount && std::memcmp(BytesOf(a), other.BytesOf(b), a.ByteCount) != 0) return false;
  return a.Kind != EKind::Draw || SamePipeline(a.State, b.State);
}

// Looks for the nearest place where one side has extra commands, trying this frame first at each
// distance. {d, 0} means d commands were put in, {0, d} that d were left out. {1, 1} passes one on
// both sides, so the caller's loop moves on even when nothing matches.
CFrameRecord::SStep CFrameRecord::Realign(const CFrameRecord& shown, std::size_t i, std::size_t end,
                                          std::size_t j, std::size_t shownEnd) const {
  for (std::size_t d = 1; d <= kRealignReach; ++d) {
    if (i + d < end && Same(i + d, shown, j)) return {d, 0};
    if (j + d < shownEnd && Same(i, shown, j + d)) return {0, d};
  }
  return {1, 1};
}

void CFrameRecord::FindDamage(const CFrameRecord& shown, CPixelRegion& damage) const {
  damage.Clear();
  const std::size_t n = Size(), m = shown.Size();
  // Commands matched from the back. The count stops at the shorter record, so none is matched a
  // second time from the front.
  std::size_t back = 0;
  while (back < n && back < m && Same(n - 1 - back, shown, m - 1 - back)) ++back;
  const std::size_t end = n - back, shownEnd = m - back;
  std::size_t i = 0, j = 0;
  while (i < end && j < shownEnd) {
    if (Same(i, shown, j)) {
      ++i;
      ++j;
      continue;
    }
    const SStep step = Realign(shown, i, end, j, shownEnd);
    // Commands from both sides are damage: the new ones must be drawn, and where the old ones
    // stood the picture must be made again without them.
    for (const std::size_t stop = i + step.Frame; i < stop; ++i) damage.Add(mCommands[i].Area);
    for (const std::size_t stop = j + step.Shown; j < stop; ++j) damage.Add(shown.mCommands[j].Area);
  }
  // What remains on one side has no partner. For A X B Y C against A B C, C matches from the back,
  // Realign passes X, B matches, and Y is added here, so the damage is the areas of X and Y.
  for (; i < end; ++i) damage.Add(mCommands[i].Area);
  for (; j < shownEnd; ++j) damage.Add(shown.mCommands[j].Area);
}

}  // namespace kyrcore
