/*
 * Turns a UTF-8 label into one coverage mask sized to fit a box. Load opens the FreeType library
 * and a face, which the object holds until it is destroyed; RenderFitted decodes the text, renders
 * it at a trial size, scales that size to the box and renders again. Render does the drawing for
 * both passes and changes the pixel size of the shared face each time.
 */
#include "assetgen/LabelFont.h"

#include <algorithm>
#include <climits>

namespace assetgen {
namespace {

constexpr int kMeasureSize = 64;
constexpr int kMinSize = 6;
constexpr int kMaxSize = 400;

// UTF-8 to code points; a broken sequence becomes U+FFFD rather than stopping the label.
std::vector<uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> codes;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the number of bytes that follow; -1 marks a byte that cannot
    // begin a sequence.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) {
      codes.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead's payload bits: for E2 82 AC extra is 2, the mask 0x0F leaves 2, and the two
    // following bytes make it 0x82, then 0x20AC.
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    codes.push_back(valid ? code : 0xFFFD);
    // After a broken sequence only the lead is skipped, so C3 41 gives U+FFFD and then still the
    // 'A'.
    i += valid ? extra + 1 : 1;
  }
  return codes;
}

}  // namespace

CLabelFont::~CLabelFont() {
  // The face belongs to the library, so it has to go first.
  if (mFace) FT_Done_Face(mFace);
  if (mLibrary) FT_Done_FreeType(mLibrary);
}

bool CLabelFont::Load(const std::string& ttfPath, std::string& error) {
  if (FT_Init_FreeType(&mLibrary) != 0) {
    error = "FreeType cannot start";
    return false;
  }
  if (FT_New_Face(mLibrary, ttfPath.c_str(), 0, &mFace) != 0) {
    error = ttfPath + ": not a font FreeType can read";
    return false;
  }
  return true;
}

// Places the glyphs along a baseline at y = 0, tracking the bounds of their ink, then copies them
// into a mask cut to those bounds. The face must be loaded. A mask of width 0 means there was no
// ink or the size was refused.
GlyphMask CLabelFont::Render(const std::vector<uint32_t>& codes, int pixelSize) {
  GlyphMask mask;
  if (FT_Set_Pixel_Sizes(mFace, 0, static_cast<FT_UInt>(pixelSize)) != 0) return mask;
  struct Placed {
    int x, y, width, height, pitch;
    std::vector<uint8_t> pixels;
  };
  std::vector<Placed> placed;
  // In 1/64 pixel, like FreeType's advances and kerning; rounding only when a glyph is placed
  // keeps the error from adding up.
  long penX = 0;
  FT_UInt previous = 0;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (uint32_t code : codes) {
    FT_UInt glyph = FT_Get_Char_Index(mFace, code);
    if (previous && glyph && FT_HAS_KERNING(mFace)) {
      FT_Vector kerning;
      FT_Get_Kerning(mFace, previous, glyph, FT_KERNING_DEFAULT, &kerning);
      penX += kerning.x;
    }
    previous = glyph;
    if (FT_Load_Glyph(mFace, glyph, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = mFace->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // bitmap_top counts upward from the baseline while mask rows run down, hence the minus sign.
    Placed p{static_cast<int>(penX >> 6) + slot->bitmap_left,
             -slot->bitmap_top,
             static_cast<int>(bitmap.width),
             static_cast<int>(bitmap.rows),
             bitmap.pitch,
             {}};
    for (int row = 0; row < p.height; ++row) {
      // Rows may be padded, so the source steps by pitch while the copy is packed to width.
      const uint8_t* line = bitmap.buffer + row * bitmap.pitch;
      p.pixels.insert(p.pixels.end(), line, line + p.width);
    }
    // A space has no ink: it moves the pen but must not widen the bounds.
    if (p.width > 0 && p.height > 0) {
      left = std::min(left, p.x);
      top = std::min(top, p.y);
      right = std::max(right, p.x + p.width);
      bottom = std::max(bottom, p.y + p.height);
      placed.push_back(std::move(p));
    }
    penX += slot->advance.x;
  }
  if (placed.empty()) return mask;
  mask.width = right - left;
  mask.height = bottom - top;
  mask.coverage.assign(static_cast<size_t>(mask.width) * mask.height, 0);
  for (const Placed& p : placed) {
    for (int row = 0; row < p.height; ++row) {
      for (int col = 0; col < p.width; ++col) {
        uint8_t& out = mask.coverage[static_cast<size_t>(p.y - top + row) * mask.width + (p.x - left + col)];
        // Neighbouring boxes can overlap, and the maximum keeps one glyph's empty corner from
        // erasing another's ink.
        out = std::max(out, p.pixels[static_cast<size_t>(row) * p.width + col]);
      }
    }
  }
  return mask;
}

GlyphMask CLabelFont::RenderFitted(const std::string& utf8, int maxWidth, int maxHeight) {
  std::vector<uint32_t> codes = DecodeUtf8(utf8);
  if (codes.empty() || !mFace || maxWidth <= 0 || maxHeight <= 0) return {};
  GlyphMask measured = Render(codes, kMeasureSize);
  if (measured.width == 0) return measured;
  double scale = std::min(double(maxWidth) / measured.width, double(maxHeight) / measured.height);
  // Ink of 128x40 at size 64 in a 100x50 box gives the scale min(0.78, 1.25), so size 50.
  int size = std::clamp(static_cast<int>(kMeasureSize * scale), kMinSize, kMaxSize);
  GlyphMask mask = Render(codes, size);
  // Hinting can make the rendered size a pixel or two wider than the scaled measure.
  while (size > kMinSize && (mask.width > maxWidth || mask.height > maxHeight)) {
    // Stops at kMinSize even if the mask is still too large, so a caller can get one that exceeds
    // the box.
    mask = Render(codes, --size);
  }
  return mask;
}

}  // namespace assetgen
