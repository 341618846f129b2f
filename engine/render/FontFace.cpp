/*
 * Turns font data into glyph bitmaps with FreeType and packs them into a one-channel atlas, with a
 * separate atlas for each raster factor. The public getters go through GetAtlasRecord, which opens
 * the face on first use, so nothing is loaded until it is asked for. GetGlyph then rasterises a
 * missing glyph, and Place finds room for it. Results, including failures, are remembered, and the
 * getters answer a failed face with zero or empty values.
 */
#include "render/FontFace.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

namespace kyrcore {

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasFirstHeight = 128;
constexpr int kAtlasMaxHeight = 4096;
constexpr int kPadding = 1;
// Raster sizes above this are clamped: nothing on screen needs bigger glyphs.
constexpr int kMaxRasterSize = 256;

}  // namespace

// Owns the library handle. Each CFontFace holds a share of it, so the library is closed when the
// last owner lets go.
struct SFreeType {
  FT_Library Library = nullptr;
  ~SFreeType() {
    if (Library) FT_Done_FreeType(Library);
  }
};

// Never returns null: a failed start leaves a null Library, which GetAtlasRecord checks before
// using it.
std::shared_ptr<SFreeType> CreateFreeType() {
  auto freeType = std::make_shared<SFreeType>();
  if (FT_Init_FreeType(&freeType->Library) != 0) freeType->Library = nullptr;
  return freeType;
}

// The state of one raster factor: its own FreeType face set to that size, the glyphs made so far
// and the packing position. Ascender and LineHeight are in raster pixels, before CFont divides by
// the factor.
struct CFontFace::SAtlas {
  FT_Face Face = nullptr;
  float Ascender = 0.0f;
  float LineHeight = 0.0f;
  std::unordered_map<uint32_t, SGlyph> Glyphs;
  std::shared_ptr<STextureData> Texture;
  int PenX = 0;
  int PenY = 0;
  int RowHeight = 0;
  ~SAtlas() {
    if (Face) FT_Done_Face(Face);
  }
};

CFontFace::CFontFace(std::shared_ptr<SFreeType> freeType, std::shared_ptr<const std::string> ttf, int pixelSize,
                     bool bold, GlyphSwaps swaps)
    : mFreeType(std::move(freeType)),
      mTtf(std::move(ttf)),
      mPixelSize(pixelSize),
      mBold(bold),
      mSwaps(std::move(swaps)) {}

CFontFace::~CFontFace() = default;

CFontFace::SAtlas* CFontFace::GetAtlasRecord(int raster) {
  raster = std::max(1, raster);
  auto found = mAtlases.find(raster);
  if (found != mAtlases.end()) return found->second->Face ? found->second.get() : nullptr;
  auto atlas = std::make_unique<SAtlas>();
  SAtlas* record = atlas.get();
  // Stored before anything can fail. A record whose Face stays null marks the failure, so later
  // calls return null at once without opening the font again.
  mAtlases.emplace(raster, std::move(atlas));
  if (!mFreeType->Library || !mTtf || mTtf->empty()) return nullptr;
  FT_Face face = nullptr;
  // FreeType reads from this buffer for as long as the face is open and makes no copy, which is
  // why the face keeps a share of mTtf.
  if (FT_New_Memory_Face(mFreeType->Library, reinterpret_cast<const FT_Byte*>(mTtf->data()),
                         static_cast<FT_Long>(mTtf->size()), 0, &face) != 0)
    return nullptr;
  // Multiplied in 64 bits so that a large size cannot overflow before the limit applies: 40 at
  // raster 4 is 160, 40 at raster 8 is 320 and becomes 256.
  const int size = static_cast<int>(std::min<int64_t>(kMaxRasterSize, static_cast<int64_t>(mPixelSize) * raster));
  if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  record->Face = face;
  // FreeType gives these metrics in 1/64 pixel: 1216 means 19 pixels.
  record->Ascender = face->size->metrics.ascender / 64.0f;
  record->LineHeight = face->size->metrics.height / 64.0f;
  auto texture = std::make_shared<STextureData>();
  texture->Name = "font atlas";
  texture->Width = kAtlasWidth;
  texture->Height = kAtlasFirstHeight;
  texture->Channels = 1;
  texture->KeepPixels = true;
  texture->Pixels.assign(static_cast<std::size_t>(kAtlasWidth) * kAtlasFirstHeight, 0);
  record->Texture = texture;
  return record;
}

bool CFontFace::IsValid(int raster) { return GetAtlasRecord(raster) != nullptr; }

float CFontFace::GetAscender(int raster) {
  SAtlas* atlas = GetAtlasRecord(raster);
  return atlas ? atlas->Ascender : 0.0f;
}

float CFontFace::GetLineHeight(int raster) {
  SAtlas* atlas = GetAtlasRecord(raster);
  return atlas ? atlas->LineHeight : 0.0f;
}

const std::shared_ptr<STextureData>& CFontFace::GetAtlas(int raster) {
  // Gives the returned reference something lasting to point to when there is no atlas.
  static const std::shared_ptr<STextureData> none;
  SAtlas* atlas = GetAtlasRecord(raster);
  return atlas ? atlas->Texture : none;
}

const SGlyph& CFontFace::GetGlyph(uint32_t codePoint, int raster) {
  static const SGlyph empty;
  SAtlas* atlas = GetAtlasRecord(raster);
  if (!atlas) return empty;
  const auto swap = mSwaps.find(codePoint);
  // The replacement is looked up once, not followed further, and the glyph is cached under the
  // replaced code, so both characters share one bitmap.
  if (swap != mSwaps.end()) codePoint = swap->second;
  auto found = atlas->Glyphs.find(codePoint);
  if (found != atlas->Glyphs.end()) return found->second;
  // The entry exists before rasterising, so a glyph that fails is not tried again. References into
  // an unordered_map survive later insertions, so callers may hold one while other glyphs are
  // added.
  SGlyph& glyph = atlas->Glyphs[codePoint];
  Rasterise(*atlas, codePoint, glyph);
  return glyph;
}

void CFontFace::Rasterise(SAtlas& atlas, uint32_t codePoint, SGlyph& glyph) {
  FT_Face face = atlas.Face;
  if (FT_Load_Char(face, codePoint, FT_LOAD_DEFAULT) != 0) return;
  // Emboldening changes the outline and its advance, so it comes before the rendering and before
  // the metrics are read.
  if (mBold) FT_GlyphSlot_Embolden(face->glyph);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // The metrics are stored before the checks for an empty bitmap or a full atlas, so a space, or a
  // glyph that found no room, still takes up its width in the line.
  glyph.Advance = face->glyph->advance.x / 64.0f;
  glyph.Left = face->glyph->bitmap_left;
  glyph.Top = face->glyph->bitmap_top;
  int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
  if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
  int x = 0, y = 0;
  if (!Place(atlas, width, height, x, y)) return;
  STextureData& texture = *atlas.Texture;
  for (int row = 0; row < height; ++row)
    std::memcpy(&texture.Pixels[static_cast<std::size_t>(y + row) * texture.Width + x],
                bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, static_cast<std::size_t>(width));
  texture.Dirty = true;
  glyph.Width = width;
  glyph.Height = height;
  glyph.AtlasX = x;
  glyph.AtlasY = y;
}

// Shelf packing: glyphs fill rows left to right; a full atlas doubles its height.
bool CFontFace::Place(SAtlas& atlas, int width, int height, int& x, int& y) {
  STextureData& texture = *atlas.Texture;
  if (width + kPadding > texture.Width) return false;
  // With the pen at 1000, a glyph 30 wide needs 1031 of 1024 columns, so a new row starts below
  // the tallest glyph of this one.
  if (atlas.PenX + width + kPadding > texture.Width) {
    atlas.PenX = 0;
    atlas.PenY += atlas.RowHeight;
    atlas.RowHeight = 0;
  }
  // At PenY 120 a glyph 20 high needs 141 rows, so the height goes from 128 to 256. The width
  // never changes, so existing glyphs keep their pixel positions, but V coordinates computed with
  // the old height no longer match.
  while (atlas.PenY + height + kPadding > texture.Height) {
    if (texture.Height * 2 > kAtlasMaxHeight) return false;
    texture.Height *= 2;
    texture.Pixels.resize(static_cast<std::size_t>(texture.Width) * texture.Height, 0);
  }
  x = atlas.PenX;
  y = atlas.PenY;
  // The spare column, and the spare row below, keep neighbouring glyphs from bleeding into each
  // other when the texture is filtered.
  atlas.PenX += width + kPadding;
  atlas.RowHeight = std::max(atlas.RowHeight, height + kPadding);
  return true;
}

}  // namespace kyrcore
