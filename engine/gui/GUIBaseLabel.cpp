/*
 * Keeps two copies of a label's text, the one given and the one with line breaks inserted, and
 * rebuilds the second from the first when the text, rectangle or font changes. Measuring and
 * drawing use the wrapped copy. InitText stores the settings and passes on to ReInitText, which
 * can run again alone because the font settings are kept.
 */
#include "gui/GUIBaseLabel.h"

#include "core/Status.h"
#include "render/RenderSystem.h"

namespace kyrgame {

void CGUIBaseLabel::SetText(const char* text) {
  mText = text ? text : "";
  Wrap();
}

kyrmath::Vec2 CGUIBaseLabel::GetTextSize() const {
  float width = 0.0f, height = 0.0f;
  if (FAILED(mFont.GetTextLength(mWrapped.c_str(), width, height))) return kyrmath::Vec2(0.0f, 0.0f);
  return kyrmath::Vec2(width, height);
}

long CGUIBaseLabel::InitText(kyrcore::CRenderSystem* render, const kyrcore::MString& text,
                             const SInitInfoText& style, const SInitInfoFont& font, const kyrmath::Rect2& rect,
                             float fontScale) {
  mText = text;
  mTextInfo = style;
  mFontInfo = font;
  return ReInitText(render, rect, fontScale);
}

long CGUIBaseLabel::ReInitText(kyrcore::CRenderSystem* render, const kyrmath::Rect2& rect, float fontScale) {
  mTextRect = rect;
  const long result = render ? CreateInitInfoFont(*render, mFont, mFontInfo, fontScale) : S_OK;
  // Runs after font creation because the breaks depend on the new font.
  Wrap();
  return result;
}

void CGUIBaseLabel::SetTextRect(const kyrmath::Rect2& rect) {
  mTextRect = rect;
  Wrap();
}

long CGUIBaseLabel::RenderText(kyrcore::CRenderSystem* render, float alpha) {
  if (!render || !mFont.IsCreated() || mWrapped.IsEmpty()) return S_OK;
  return render->DrawTextA(mFont, mTextRect, mWrapped.c_str(), mTextInfo.fEraseRect,
                           FadeColour(mTextInfo.Color, alpha), mTextInfo.Effect,
                           FadeColour(mTextInfo.ColorEffect, alpha), mTextInfo.Orientation);
}

void CGUIBaseLabel::ReleaseText() { mFont.Release(0); }

void CGUIBaseLabel::Wrap() {
  // Starting from mText keeps breaks made for an earlier rectangle out of the new layout.
  mWrapped = mText;
  if (mFont.IsCreated()) mFont.InsertPerenos(mWrapped, mTextRect);
}

}  // namespace kyrgame
