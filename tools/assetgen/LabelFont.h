#pragma once
// Renders short labels with FreeType into a coverage mask, sized to fit a box, for the placeholder
// textures.
#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace assetgen {

struct GlyphMask {
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;  // row by row, 0..255
};

class CLabelFont {
public:
  CLabelFont() = default;
  CLabelFont(const CLabelFont&) = delete;
  CLabelFont& operator=(const CLabelFont&) = delete;
  ~CLabelFont();

  bool Load(const std::string& ttfPath, std::string& error);
  // The text as large as fits in maxWidth x maxHeight pixels (tight around the ink).
  GlyphMask RenderFitted(const std::string& utf8, int maxWidth, int maxHeight);

private:
  GlyphMask Render(const std::vector<uint32_t>& codes, int pixelSize);

  FT_Library mLibrary = nullptr;
  FT_Face mFace = nullptr;
};

}  // namespace assetgen
