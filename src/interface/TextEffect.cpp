/*
 * Draws short-lived texts above a point of the world and creates the fonts they use. A style is
 * loaded once and shared: the effects keep only a pointer to it, so it must outlive them. For a
 * money text, Set stores the values, Update works out opacity, size and screen rectangle from the
 * elapsed time, and Render draws with the results.
 */
#include "interface/TextEffect.h"

#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/Log.h"
#include "game/Camera.h"
#include "game/InterfaceKoef.h"
#include "gui/LayoutRead.h"
#include "render/RenderSystem.h"

#include <tinyxml.h>

namespace {

constexpr const char* kSource = "Source\\Interface\\TextEffect";

kyrcore::CRenderSystem* RenderSystem() { return gCore ? gCore->GetRender() : nullptr; }

// bUse ends up nonzero when at least one of the four attribute reads returns nonzero; the
// rectangle and the orientation do not count towards it.
void LoadStyleText(const TiXmlElement* text, kyrgame::SInitInfoText& info) {
  int given = 0;
  given |= kyrgame::LayoutDword(text, "Effect", info.Effect);
  given |= kyrgame::LayoutDword(text, "Color", info.Color);
  given |= kyrgame::LayoutDword(text, "ColorEffect", info.ColorEffect);
  given |= kyrgame::LayoutInt(text, "fEraseRect", info.fEraseRect);
  info.bUse = given;
  if (const TiXmlElement* rect = kyrgame::LayoutChild(text, "Rect")) info.Rect = kyrgame::LayoutRect(rect);
  info.Orientation = kyrgame::LayoutOrientation(text);
}


uint32_t AlphaByte(float alpha) {
  if (alpha >= 1.0f) return 255u;
  if (alpha <= 0.0f) return 0u;
  return static_cast<uint32_t>(alpha * 255.0f + 0.5f);
}

}  // namespace

// The alpha already in the colour is thrown away: 0xFF102030 with alpha 0.5 becomes 0x80102030.
uint32_t ColourWithAlpha(uint32_t argb, float alpha) { return (AlphaByte(alpha) << 24) | (argb & 0x00FFFFFFu); }

bool CreateStyleFont(kyrcore::CFont& font, const kyrgame::SInitInfoFont& info) {
  kyrcore::CRenderSystem* render = RenderSystem();
  // A missing renderer is also reported as success, though no font is created.
  if (info.Name.IsEmpty() || !render) return true;
  // A failed creation does not stop the settings below from being applied; only the return value
  // tells of it.
  const bool created = render->CreateFontA(font, info.Name.c_str(), info.Height, info.Bold, info.Dynamic,
                                           info.Resource, info.MaxChar) >= 0;
  font.SetRenderSeting(render->GetRenderSetingID(info.RenderName.c_str()));
  font.SetRenderSetingEffect(render->GetRenderSetingID(info.RenderNameEffect.c_str()));
  font.SetRenderSetingShadow(render->GetRenderSetingID(info.RenderNameShadow.c_str()));
  font.SetScaleX(info.ScaleX);
  font.SetScaleY(info.ScaleY);
  font.SetIntervalX(static_cast<float>(info.IntervalX));
  font.SetIntervalY(static_cast<float>(info.IntervalY));
  font.SetScaleRaster(info.ScaleRaster);
  return created;
}

STextStyle::~STextStyle() { mFont.Release(0); }

bool STextStyle::Load(const TiXmlElement* element) {
  if (!element) {
    kyrcore::Report(kSource, __LINE__, "Null pointer RootTeg");
    return false;
  }
  if (const TiXmlElement* text = kyrgame::LayoutChild(element, "Text")) LoadStyleText(text, mTextInfo);
  if (const TiXmlElement* font = kyrgame::LayoutChild(element, "Font")) {
    kyrgame::SInitInfoFont info;
    kyrgame::LoadInitInfoFont(font, info);
    if (!CreateStyleFont(mFont, info)) kyrcore::Report(kSource, __LINE__, "Init default font.");
  }
  return true;
}

// The base version only advances the clock. The rectangle and fAlpha, which starts at 0 and so
// fully transparent, are left for others to set.
void CTextEffect::Update(float dt) {
  if (!IsFinished()) fElapsed += dt;
}

void CTextEffect::UpdateScreenRect() {
  kyrcore::CRenderSystem* render = RenderSystem();
  if (!mStyle || !render) return;
  const kyrmath::Vec2 p = gCamera.WorldToOrthoScreen(40.0f, 30.0f, kyrmath::Vec3(fX, 0.0f, fZ),
                                                     render->GetScreenWidth(), render->GetScreenHeight());
  const kyrmath::Rect2& r = mStyle->mTextInfo.Rect;
  const float kw = kyrgame::GetKW();
  const float kh = kyrgame::GetKH();
  // The style's rectangle is an offset from the projected point, scaled to the screen. With p at
  // (500, 300), offsets -50, -20, 50, 0 and both factors 1.5, the result is 425, 270, 575, 300.
  mRect = kyrmath::Rect2(p.x + kw * r.left, p.y + kh * r.top, p.x + kw * r.right, p.y + kh * r.bottom);
}

void CTextEffect::Render() { DrawText(1.0f); }

void CTextEffect::DrawText(float scale) {
  kyrcore::CRenderSystem* render = RenderSystem();
  // A finished text draws nothing, even if its owner has not deleted it yet.
  if (IsFinished() || !mStyle || !render) return;
  render->SetTransformIdentity();
  const kyrgame::SInitInfoText& info = mStyle->mTextInfo;
  kyrcore::CFont& font = mStyle->mFont;
  // The font is shared by every text of the style: scale it for this draw only and give its own scales back.
  const float scaleX = font.GetScaleX();
  const float scaleY = font.GetScaleY();
  font.SetScaleX(scaleX * scale);
  font.SetScaleY(scaleY * scale);
  render->DrawTextA(font, mRect, mText.c_str(), info.fEraseRect, ColourWithAlpha(info.Color, fAlpha), info.Effect,
                    ColourWithAlpha(info.ColorEffect, fAlpha), info.Orientation);
  font.SetScaleX(scaleX);
  font.SetScaleY(scaleY);
}

bool TextEffect_Money::Set(MString text, STextStyle* style, float duration, float x, float z) {
  // Written as a negation so that a NaN duration is refused too; Update divides by this value.
  if (text.IsEmpty() || !style || !(duration > 0.0f)) {
    kyrcore::Report(kSource, __LINE__, "TextEffect_Money Set");
    return false;
  }
  fElapsed = 0.0f;
  fDuration = duration;
  mText = text;
  mStyle = style;
  fX = x;
  fZ = z;
  // Must come after the fields are set: it works out the first rectangle, opacity 0 and scale 1.2,
  // so the text can be drawn before its first real update.
  Update(0.0f);
  return true;
}

void TextEffect_Money::Update(float dt) {
  fElapsed += dt;
  // At the end the last values simply stay, as DrawText no longer uses them.
  if (IsFinished()) return;
  // The share of life used up. With a duration of 2 seconds, 0.3 s gives r = 0.15 and opacity 0.5
  // on the way in, and 1.9 s gives r = 0.95 and about 0.5 again on the way out.
  const float r = fElapsed / fDuration;
  if (r > 0.9f) fAlpha = 1.0f - (r - 0.9f) * 9.999998f;
  else if (r > 0.3f)
    fAlpha = 1.0f;
  else
    fAlpha = r * 3.3333333f;
  // Halfway through the pop, at r = 0.04, the scale is (1 - 0.5) * 0.2 + 1 = 1.1.
  fScale = r > 0.08f ? 1.0f : (1.0f - r * 12.5f) * 0.2f + 1.0f;
  UpdateScreenRect();
}

void TextEffect_Money::Render() { DrawText(fScale); }
