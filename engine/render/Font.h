#pragma once
// CFont: a font made by CRenderSystem::CreateFontA from a font description (a TTF and a base size),
// with the drawing settings the interface gives it. FreeType rasterises glyphs on demand into an atlas
// shared by every font of the same face, size and weight. Sizes are in screen pixels; text is UTF-8.
#include "core/MString.h"
#include "math/KyrMath.h"

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

namespace kyrcore {

class CFontFace;
struct SGlyphQuad;
struct STextureData;

class CFont {
public:
  CFont();
  ~CFont();
  CFont(const CFont&);
  CFont& operator=(const CFont&);

  bool IsCreated() const { return mFace != nullptr; }
  void Release(int = 0);

  void SetRenderSeting(int id) { mRenderSeting = id; }
  void SetRenderSetingEffect(int id) { mRenderSetingEffect = id; }
  void SetRenderSetingShadow(int id) { mRenderSetingShadow = id; }
  int GetRenderSeting() const { return mRenderSeting; }
  int GetRenderSetingEffect() const { return mRenderSetingEffect; }
  int GetRenderSetingShadow() const { return mRenderSetingShadow; }

  // Glyph scale factors (1 = the created size).
  void SetScaleX(float s) { mScaleX = s; }
  void SetScaleY(float s) { mScaleY = s; }
  float GetScaleX() const { return mScaleX; }
  float GetScaleY() const { return mScaleY; }
  // Extra pixels between characters and between lines.
  void SetIntervalX(float pixels) { mIntervalX = pixels; }
  void SetIntervalY(float pixels) { mIntervalY = pixels; }
  float GetIntervalX() const { return mIntervalX; }
  float GetIntervalY() const { return mIntervalY; }
  // Glyphs are rasterised at this multiple of the size and drawn scaled down (sharper when scaled up).
  // Glyphs are rasterised this many times larger and drawn scaled down; 1..kMaxScaleRaster.
  static constexpr int kMaxScaleRaster = 16;
  void SetScaleRaster(int factor);
  int GetScaleRaster() const { return mScaleRaster; }

  // Size of the text in pixels ('\n' starts a line). Negative for a font that was not created.
  long GetTextLength(const char* text, float& width, float& height) const;
  // Line height in pixels with the current scale and interval.
  float GetLineHeight() const;
  // Replaces spaces by '\n' (or breaks inside a word that is too long) so that no line is wider than
  // the rectangle. Negative for a font that was not created.
  long InsertPerenos(MString& text, const kyrmath::Rect2& rect) const;

  // Used by CRenderSystem::CreateFontA and DrawTextA.
  void Assign(std::shared_ptr<CFontFace> face);
  CFontFace* GetFace() const { return mFace.get(); }
  // The glyphs of the text laid out in the rectangle (pixels) by the orientation flags; with clip, glyphs
  // reaching outside the rectangle are left out.
  void BuildQuads(const char* text, const kyrmath::Rect2& rect, int orientation, bool clip,
                  std::vector<SGlyphQuad>& quads) const;
  // The atlas the quads refer to (null for a font that was not created).
  std::shared_ptr<STextureData> GetAtlas() const;

private:
  float Advance(uint32_t codePoint) const;
  float Width(const std::string& text) const;
  void BreakLine(const std::string& line, float maxWidth, std::string& out) const;

  std::shared_ptr<CFontFace> mFace;
  int mRenderSeting = -1;
  int mRenderSetingEffect = -1;
  int mRenderSetingShadow = -1;
  float mScaleX = 1.0f;
  float mScaleY = 1.0f;
  float mIntervalX = 0.0f;
  float mIntervalY = 0.0f;
  int mScaleRaster = 1;
};

}  // namespace kyrcore
