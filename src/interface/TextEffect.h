#pragma once
// Floating texts over a world point: the text style a layout element gives (STextStyle), the base text
// effect (CTextEffect) and the money text that pops in, holds and fades (TextEffect_Money). Owners create,
// advance, draw and delete them themselves; nothing registers anywhere.
#include "core/MString.h"
#include "gui/InitInfo.h"
#include "math/KyrMath.h"
#include "render/Font.h"

class TiXmlElement;

// A font and a text record read from a layout element's "Font" and "Text" children.
struct STextStyle {
  STextStyle() = default;
  ~STextStyle();
  STextStyle(const STextStyle&) = delete;
  STextStyle& operator=(const STextStyle&) = delete;

  // False only for a null element; a font that cannot be created is logged and left uncreated.
  bool Load(const TiXmlElement* element);

  kyrcore::CFont mFont;
  kyrgame::SInitInfoText mTextInfo;
};

// A text that hangs over the world point (fX, 0, fZ) for fDuration seconds.
class CTextEffect {
public:
  virtual ~CTextEffect() = default;
  virtual void Render();
  virtual void Update(float dt);
  // Keeps the rectangle over the world point, wherever the camera puts it on the screen.
  virtual void UpdateScreenRect();
  virtual bool IsFinished() const { return fElapsed >= fDuration; }

  STextStyle* mStyle = nullptr;  // not owned; without one nothing is drawn
  float fX = 0.0f;
  float fZ = 0.0f;
  MString mText;
  kyrmath::Rect2 mRect;
  float fElapsed = 0.0f;
  float fDuration = 0.0f;
  float fAlpha = 0.0f;
  float fScale = 1.0f;

protected:
  // Draws the text with the style font's own scales times scale.
  void DrawText(float scale);
};

// The money text: it fades in over the first 30 % of its life, pops from 1.2 to 1.0 times its size over
// the first 8 % and fades out over the last tenth.
class TextEffect_Money : public CTextEffect {
public:
  // False (logged) for an empty text, a null style or a duration that is not positive.
  bool Set(MString text, STextStyle* style, float duration, float x, float z);
  void Update(float dt) override;
  void Render() override;
};

// Creates the font a layout's font attributes describe, with its render settings, scales and spacing;
// false when the font could not be created (no name creates none and succeeds).
bool CreateStyleFont(kyrcore::CFont& font, const kyrgame::SInitInfoFont& info);

// Colour with its alpha byte replaced by alpha (0..1, clamped).
uint32_t ColourWithAlpha(uint32_t argb, float alpha);
