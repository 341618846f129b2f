#pragma once
// CFontFace: one TTF at one pixel size and weight, with a glyph atlas per raster factor. Glyphs are
// rasterised by FreeType when first asked for; the atlas grows downwards as it fills.
#include "render/TextureManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace kyrcore {

struct SFreeType;

// A glyph in pixels of its atlas: the advance, the bitmap's offset from the pen (left, and top above
// the baseline) and its place in the atlas.
struct SGlyph {
  float Advance = 0.0f;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int AtlasX = 0;
  int AtlasY = 0;
};

// A glyph placed on screen: pixel corners and atlas coordinates.
struct SGlyphQuad {
  float X0, Y0, X1, Y1;
  float U0, V0, U1, V1;
};

// Characters a font draws as other glyphs (its heart sign written as '@', for one).
using GlyphSwaps = std::map<uint32_t, uint32_t>;

class CFontFace {
public:
  CFontFace(std::shared_ptr<SFreeType> freeType, std::shared_ptr<const std::string> ttf, int pixelSize,
            bool bold, GlyphSwaps swaps = {});
  ~CFontFace();
  CFontFace(const CFontFace&) = delete;
  CFontFace& operator=(const CFontFace&) = delete;

  // false when FreeType does not accept the TTF.
  bool IsValid(int raster);
  int GetPixelSize() const { return mPixelSize; }
  // Metrics of the atlas at pixel size x raster.
  float GetAscender(int raster);
  float GetLineHeight(int raster);
  // Never null: a glyph that cannot be made is empty with no advance. A swapped character gives the
  // glyph it is drawn as.
  const SGlyph& GetGlyph(uint32_t codePoint, int raster);
  // The atlas picture (one channel); null when the face is not valid.
  const std::shared_ptr<STextureData>& GetAtlas(int raster);

private:
  struct SAtlas;
  SAtlas* GetAtlasRecord(int raster);
  void Rasterise(SAtlas& atlas, uint32_t codePoint, SGlyph& glyph);
  bool Place(SAtlas& atlas, int width, int height, int& x, int& y);

  std::shared_ptr<SFreeType> mFreeType;
  std::shared_ptr<const std::string> mTtf;
  int mPixelSize;
  bool mBold;
  GlyphSwaps mSwaps;
  std::map<int, std::unique_ptr<SAtlas>> mAtlases;
};

// The FreeType library, shared by every face made from it.
std::shared_ptr<SFreeType> CreateFreeType();

}  // namespace kyrcore
