/*
 * Measures, wraps and positions UTF-8 text using glyphs from a shared font face. Wrapping and
 * placement both rest on Width, so a line that was found to fit is measured the same way when it
 * is aligned. Glyph metrics arrive at the raster size and are divided by the raster factor and
 * multiplied by the drawing scale to give pixels. Copies of a font share the face but have their
 * own scale, interval and raster settings.
 */
#include "render/Font.h"

#include "core/Status.h"
#include "render/FontFace.h"
#include "render/RenderStates.h"
#include "render/Utf8.h"

#include <algorithm>
#include <cmath>

namespace kyrcore {

namespace {

// Starts with one line, so empty text gives one empty line and a trailing '\n' adds another.
// Carriage returns are dropped, which makes "\r\n" a single break.
std::vector<std::string> SplitLines(const char* text) {
  std::vector<std::string> lines(1);
  for (const char* c = text; *c; ++c) {
    if (*c == '\n') lines.emplace_back();
    else if (*c != '\r')
      lines.back() += *c;
  }
  return lines;
}

}  // namespace

CFont::CFont() = default;
CFont::~CFont() = default;
CFont::CFont(const CFont&) = default;
CFont& CFont::operator=(const CFont&) = default;

// Resets the scales, intervals and render settings to their defaults as well as dropping this
// font's share of the face.
void CFont::Release(int) { *this = CFont(); }

void CFont::Assign(std::shared_ptr<CFontFace> face) { mFace = std::move(face); }

void CFont::SetScaleRaster(int factor) { mScaleRaster = std::clamp(factor, 1, kMaxScaleRaster); }

// Needs a face; the public callers check for one first. An advance of 20 at raster 2 with scale
// 1.5 gives 20 / 2 * 1.5 = 15 pixels.
float CFont::Advance(uint32_t codePoint) const {
  return mFace->GetGlyph(codePoint, mScaleRaster).Advance / mScaleRaster * mScaleX;
}

// The interval counts only between characters: three characters get two intervals, and an empty
// line is 0 wide. NextCodePoint moves the pointer on, so count is in code points, not bytes.
float CFont::Width(const std::string& text) const {
  float width = 0.0f;
  int count = 0;
  for (const char* c = text.c_str(); *c; ++count) width += Advance(NextCodePoint(c));
  return count > 0 ? width + mIntervalX * (count - 1) : 0.0f;
}

float CFont::GetLineHeight() const {
  return mFace ? mFace->GetLineHeight(mScaleRaster) / mScaleRaster * mScaleY : 0.0f;
}

// Three lines of height 20 with an interval of 2 are 3 * 20 + 2 * 2 = 64 high. Empty text succeeds
// with a size of 0 x 0.
long CFont::GetTextLength(const char* text, float& width, float& height) const {
  width = height = 0.0f;
  if (!mFace || !text) return E_FAIL;
  if (!*text) return S_OK;
  std::vector<std::string> lines = SplitLines(text);
  for (const std::string& line : lines) width = std::max(width, Width(line));
  float count = static_cast<float>(lines.size());
  height = count * GetLineHeight() + (count - 1) * mIntervalY;
  return S_OK;
}

// Greedy breaking at spaces; a word wider than the line is broken between characters.
void CFont::BreakLine(const std::string& line, float maxWidth, std::string& out) const {
  std::string current;
  auto flush = [&]() {
    out += current;
    out += '\n';
    current.clear();
  };
  std::size_t start = 0;
  // The <= lets an empty last word through, so a space at the end of the line is seen too.
  while (start <= line.size()) {
    std::size_t end = line.find(' ', start);
    if (end == std::string::npos) end = line.size();
    std::string word = line.substr(start, end - start);
    start = end + 1;
    std::string joined = current.empty() ? word : current + " " + word;
    // The second condition accepts an empty word on an empty line whatever the width. Spaces at
    // the start of a line are dropped, since joining begins only once current has content.
    if (Width(joined) <= maxWidth || (current.empty() && word.empty())) {
      current = joined;
      continue;
    }
    // The word did not fit after current, so it starts a new line. At 10 pixels per character and
    // a limit of 50, "abc defgh" becomes "abc" and "defgh", while "abcdefg" is cut into "abcde"
    // and "fg".
    if (!current.empty()) flush();
    for (const char* c = word.c_str(); *c;) {
      const char* begin = c;
      NextCodePoint(c);
      std::string longer = current + std::string(begin, c);
      // At least one character is placed on each line even if it alone is too wide; without the
      // empty check a narrow rectangle would produce blank lines.
      if (!current.empty() && Width(longer) > maxWidth) {
        flush();
        longer = std::string(begin, c);
      }
      current = longer;
    }
  }
  out += current;
}

long CFont::InsertPerenos(MString& text, const kyrmath::Rect2& rect) const {
  if (!mFace) return E_FAIL;
  // Without a positive width there is nothing to wrap to, so the text is left unchanged and the
  // call succeeds.
  if (rect.width <= 0.0f) return S_OK;
  std::vector<std::string> lines = SplitLines(text.c_str());
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Breaks already in the text are kept, and each of its lines is wrapped separately.
    if (i > 0) out += '\n';
    BreakLine(lines[i], rect.width, out);
  }
  text = out.c_str();
  return S_OK;
}

std::shared_ptr<STextureData> CFont::GetAtlas() const { return mFace ? mFace->GetAtlas(mScaleRaster) : nullptr; }

void CFont::BuildQuads(const char* text, const kyrmath::Rect2& rect, int orientation, bool clip,
                       std::vector<SGlyphQuad>& quads) const {
  quads.clear();
  float width = 0.0f, height = 0.0f;
  // Measuring first matters because a new glyph can make the atlas taller. The V coordinates below
  // divide by that height, so it has to be final before the first quad is built.
  if (!text || FAILED(GetTextLength(text, width, height))) return;  // also rasterises every glyph
  std::shared_ptr<STextureData> atlas = GetAtlas();
  if (!atlas) return;
  const float r = static_cast<float>(mScaleRaster);
  const float sx = mScaleX / r, sy = mScaleY / r;
  const float lineStep = GetLineHeight() + mIntervalY;
  const int vertical = orientation & (TEXT_VCENTER | TEXT_BOTTOM);
  const int horizontal = orientation & (TEXT_HCENTER | TEXT_RIGHT);
  float y = vertical == TEXT_BOTTOM    ? rect.bottom - height
            : vertical == TEXT_VCENTER ? rect.top + (rect.height - height) * 0.5f
                                       : rect.top;
  for (const std::string& line : SplitLines(text)) {
    float lineWidth = Width(line);
    float x = horizontal == TEXT_RIGHT     ? rect.right - lineWidth
              : horizontal == TEXT_HCENTER ? rect.left + (rect.width - lineWidth) * 0.5f
                                           : rect.left;
    // Whole pixels keep unscaled glyphs sharp.
    x = std::floor(x + 0.5f);
    float baseline = std::floor(y + mFace->GetAscender(mScaleRaster) * sy + 0.5f);
    for (const char* c = line.c_str(); *c;) {
      const SGlyph& g = mFace->GetGlyph(NextCodePoint(c), mScaleRaster);
      SGlyphQuad q;
      // Left and Top are offsets from the pen and the baseline. Top counts upwards while screen y
      // grows downwards, hence the subtraction.
      q.X0 = x + g.Left * sx;
      q.Y0 = baseline - g.Top * sy;
      q.X1 = q.X0 + g.Width * sx;
      q.Y1 = q.Y0 + g.Height * sy;
      q.U0 = static_cast<float>(g.AtlasX) / atlas->Width;
      q.V0 = static_cast<float>(g.AtlasY) / atlas->Height;
      q.U1 = static_cast<float>(g.AtlasX + g.Width) / atlas->Width;
      q.V1 = static_cast<float>(g.AtlasY + g.Height) / atlas->Height;
      bool inside = q.X0 >= rect.left && q.X1 <= rect.right && q.Y0 >= rect.top && q.Y1 <= rect.bottom;
      // Glyphs without pixels, such as a space, give no quad but still move the pen. Clipping
      // drops a whole glyph that crosses the edge instead of cutting it.
      if (g.Width > 0 && (!clip || inside)) quads.push_back(q);
      x += g.Advance * sx + mIntervalX;
    }
    y += lineStep;
  }
}

}  // namespace kyrcore
