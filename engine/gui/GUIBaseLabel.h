#pragma once
// CGUIBaseLabel: the text part of a label (and of the other widgets that show one text): the text,
// its font and style, and the same text with line breaks inserted so that it fits the width of its
// rectangle. Line breaks in the text itself ('\n', written "&#10;" in an attribute) are kept.
#include "core/MString.h"
#include "gui/InitInfo.h"
#include "math/KyrMath.h"
#include "render/Font.h"

namespace kyrcore {
class CRenderSystem;
}

namespace kyrgame {

class CGUIBaseLabel {
public:
  CGUIBaseLabel() = default;
  virtual ~CGUIBaseLabel() = default;

  // The text is wrapped again to the current rectangle.
  virtual void SetText(const char* text);
  const char* GetText() const { return mText.c_str(); }
  // The text as drawn, with the inserted line breaks.
  const char* GetWrappedText() const { return mWrapped.c_str(); }
  // Size in pixels of the wrapped text (0 x 0 without a font).
  kyrmath::Vec2 GetTextSize() const;
  const kyrmath::Rect2& GetTextRect() const { return mTextRect; }
  kyrcore::CFont& GetFont() { return mFont; }
  SInitInfoText& GetTextInfo() { return mTextInfo; }

protected:
  // Creates the font (sizes scaled by fontScale) and lays the text out in rect (pixels). Negative when
  // the font cannot be created; the label then keeps its text and draws nothing.
  long InitText(kyrcore::CRenderSystem* render, const kyrcore::MString& text, const SInitInfoText& style,
                const SInitInfoFont& font, const kyrmath::Rect2& rect, float fontScale);
  // A new rectangle and font scale, after a change of video mode.
  long ReInitText(kyrcore::CRenderSystem* render, const kyrmath::Rect2& rect, float fontScale);
  void SetTextRect(const kyrmath::Rect2& rect);
  long RenderText(kyrcore::CRenderSystem* render, float alpha);
  void ReleaseText();

private:
  void Wrap();

  kyrcore::CFont mFont;
  SInitInfoFont mFontInfo;
  SInitInfoText mTextInfo;
  kyrcore::MString mText;
  kyrcore::MString mWrapped;
  kyrmath::Rect2 mTextRect;
};

}  // namespace kyrgame
