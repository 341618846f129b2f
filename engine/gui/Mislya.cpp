/*
 * Lays out a text bubble beside a projected world point and animates its appearance. Load reads
 * the settings and makes the font, GenMislya and SetPosition3D run Layout to compute the anchor,
 * box and text rectangles, and Render draws from those stored results. StartMislya and Update
 * touch only the animation state, from which the scale and opacities are derived on demand.
 * GenMislya fails until Load has succeeded, while the position and the animation can be set at any
 * time.
 */
#include "gui/Mislya.h"

#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "gui/LayoutRead.h"
#include "render/RenderSystem.h"

#include <algorithm>

namespace kyrgame {

namespace {

// Size of the world area that Layout projects onto the whole screen when it turns mPoint into
// pixels.
constexpr float kViewWidth = 40.0f;
constexpr float kViewHeight = 30.0f;

long Fail(const char* message, int line) {
  kyrcore::Report("Source\\GUI\\Mislya", line, message);
  return E_FAIL;
}

// Moves a point along its line to the centre: with centre x 100, point x 180 and scale 0.5 the
// result is 140. Scale 0 puts it on the centre.
kyrmath::Vec2 ScaleAbout(const kyrmath::Vec2& point, const kyrmath::Vec2& centre, float scale) {
  return kyrmath::Vec2(centre.x + (point.x - centre.x) * scale, centre.y + (point.y - centre.y) * scale);
}

}  // namespace

CMislya::CMislya(kyrcore::CCore* core) : mCore(core) {}

CMislya::~CMislya() { Release(); }

// bLoaded becomes true only at the very end, so a failed load leaves the bubble refusing GenMislya
// and drawing nothing. Attributes missing from the element keep the member's present value, which
// on a second Load is the one read before.
long CMislya::Load(const TiXmlElement* element) {
  Release();
  if (!element) return Fail("Load mislya property.", __LINE__);
  const TiXmlElement* property = LayoutChild(element, "Property");
  LayoutFloat(property, "MaxWidth", fMaxWidth);
  LayoutFloat(property, "Padding", fPadding);
  LayoutFloat(property, "Tail", fTail);
  mBack.Load(LayoutChild(property, "Back"));
  mTail.Load(LayoutChild(property, "Tail"));
  kyrcore::MString unused;
  LoadTextBlock(element, unused, mTextInfo, mFontInfo);
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  if (!render) return Fail("Mislya without a render system.", __LINE__);
  mBack.Init(*render);
  mTail.Init(*render);
  // Remembered so that Layout can tell when the height factor has changed and the font must be
  // made again.
  fFontScale = GetKH();
  if (FAILED(CreateInitInfoFont(*render, mFont, mFontInfo, fFontScale))) return E_FAIL;
  bLoaded = true;
  return S_OK;
}

// Null text counts as empty, and empty text makes Render draw nothing at all, not even the box.
long CMislya::GenMislya(const char* text, int horizontal, int vertical) {
  if (!bLoaded) return Fail("GenMislya before Load.", __LINE__);
  mText = text ? text : "";
  nHorizontal = horizontal;
  nVertical = vertical;
  Layout();
  return S_OK;
}

// Restarts the clock without a new layout. The target values come before the starting ones in the
// argument list. A popTime of 0 or less shows the box at its final scale and opacity at once.
void CMislya::StartMislya(float popTime, float textTime, float scaleTo, float scaleFrom, float alphaTo,
                          float alphaFrom, float textAlpha) {
  fTime = 0.0f;
  fPopTime = popTime;
  fTextTime = textTime;
  fScaleTo = scaleTo;
  fScaleFrom = scaleFrom;
  fAlphaTo = alphaTo;
  fAlphaFrom = alphaFrom;
  fTextAlpha = textAlpha;
}

void CMislya::SetPosition3D(const kyrmath::Vec3& point) {
  mPoint = point;
  Layout();
}

void CMislya::Update(float dt, CMouseCursor*) { fTime += dt; }

// Having nothing to draw is not an error and returns S_OK. The panel goes first, then the tail and
// the text, so that later parts lie on top.
long CMislya::Render() {
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  if (!bLoaded || !render || mWrapped.IsEmpty()) return S_OK;
  // All rectangles here are already in screen pixels, so no earlier transform may apply.
  render->SetTransformIdentity();
  const float alpha = GetAlpha();
  const kyrmath::Rect2 drawn = GetDrawnRect();
  mBack.Render(*render, drawn, alpha);
  RenderTail(*render, drawn, alpha);
  // The text rectangle does not follow the animated scale, so the text stays hidden until the box
  // has stopped growing.
  const float textAlpha = GetTextAlpha();
  if (textAlpha <= 0.0f || !mFont.IsCreated()) return S_OK;
  return render->DrawTextA(mFont, mTextRect, mWrapped.c_str(), mTextInfo.fEraseRect,
                           FadeColour(mTextInfo.Color, textAlpha), mTextInfo.Effect,
                           FadeColour(mTextInfo.ColorEffect, textAlpha), mTextInfo.Orientation);
}

// Also runs at the start of Load and from the destructor. The text, position and measurements are
// kept; only the drawing resources and the loaded flag go.
void CMislya::Release() {
  mBack.Release();
  mTail.Release();
  mFont.Release(0);
  bLoaded = false;
}

kyrmath::Rect2 CMislya::GetDrawnRect() const {
  const float scale = GetScale();
  const kyrmath::Vec2 topLeft = ScaleAbout(kyrmath::Vec2(mBox.left, mBox.top), mAnchor, scale);
  const kyrmath::Vec2 bottomRight = ScaleAbout(kyrmath::Vec2(mBox.right, mBox.bottom), mAnchor, scale);
  return kyrmath::Rect2(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// Halfway through the pop t is 0.5 and eased is 1 - 0.25 = 0.75, so a bubble growing from 0 to 1
// is already at 0.75. The opacity uses the uneased progress and would be at 0.5.
float CMislya::GetScale() const {
  const float t = PopProgress();
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // fast start, soft landing
  return fScaleFrom + (fScaleTo - fScaleFrom) * eased;
}

float CMislya::GetAlpha() const { return fAlphaFrom + (fAlphaTo - fAlphaFrom) * PopProgress(); }

// With a pop of 0.2 s and a text time of 0.5 s, at 0.45 s the text has half of fTextAlpha. The
// early return for a zero text time also avoids the division.
float CMislya::GetTextAlpha() const {
  if (PopProgress() < 1.0f) return 0.0f;
  if (fTextTime <= 0.0f) return fTextAlpha;
  return std::clamp((fTime - fPopTime) / fTextTime, 0.0f, 1.0f) * fTextAlpha;
}

float CMislya::PopProgress() const { return fPopTime > 0.0f ? std::clamp(fTime / fPopTime, 0.0f, 1.0f) : 1.0f; }

// Recomputes everything from mText, mPoint and the current screen. It runs only from GenMislya and
// SetPosition3D, so a changed screen size takes effect at the next call of either.
void CMislya::Layout() {
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  const float kw = GetKW(), kh = GetKH();
  // After a change of video mode the text is measured in the new screen's size.
  if (render && bLoaded && kh != fFontScale) {
    fFontScale = kh;
    CreateInitInfoFont(*render, mFont, mFontInfo, fFontScale);
  }
  const int screenW = render ? render->GetScreenWidth() : static_cast<int>(kInterfaceWidth);
  const int screenH = render ? render->GetScreenHeight() : static_cast<int>(kInterfaceHeight);
  mAnchor = mCamera.WorldToOrthoScreen(kViewWidth, kViewHeight, mPoint, screenW, screenH);

  // Wrapping starts from the unbroken text each time; otherwise line breaks for an old width would
  // remain.
  mWrapped = mText;
  float textW = 0.0f, textH = 0.0f;
  if (mFont.IsCreated()) {
    // Only the width of this rectangle matters for wrapping.
    mFont.InsertPerenos(mWrapped, kyrmath::Rect2(0.0f, 0.0f, fMaxWidth * kw, 1.0f));
    mFont.GetTextLength(mWrapped.c_str(), textW, textH);
  }
  // The border is already in pixels, so unlike the padding it is not multiplied by the screen
  // factors.
  const float border = mBack.GetBorderPixels();
  const float insetX = border + fPadding * kw, insetY = border + fPadding * kh;
  const float width = textW + 2.0f * insetX, height = textH + 2.0f * insetY;
  const float gapX = fTail * kw, gapY = fTail * kh;

  // With factors of 1, anchor (400, 300), a 232 x 72 box, a tail of 18 and placement 1 / 8, left
  // is 284 and top is 210, leaving the bottom edge at 282, 18 above the point.
  float left = mAnchor.x - width * 0.5f;
  if (nHorizontal == 0) left = mAnchor.x;
  else if (nHorizontal == 2)
    left = mAnchor.x - width;
  float top = mAnchor.y - height * 0.5f;
  // The gap is applied on one axis only: vertically when the box is above or below, sideways only
  // when it is centred vertically.
  if (nVertical == 0) top = mAnchor.y + gapY;
  else if (nVertical == 8)
    top = mAnchor.y - gapY - height;
  else if (nHorizontal == 0)
    left += gapX;  // beside the point: the tail bridges the gap sideways
  else if (nHorizontal == 2)
    left -= gapX;
  mBox = kyrmath::Rect2(left, top, left + width, top + height);
  mTextRect = kyrmath::Rect2(left + insetX, top + insetY, left + width - insetX, top + height - insetY);
}

void CMislya::RenderTail(kyrcore::CRenderSystem& render, const kyrmath::Rect2& box, float alpha) const {
  const bool vertical = nVertical == 0 || nVertical == 8;
  if (!vertical && nHorizontal == 1) return;  // centred on the point: nothing to bridge
  const float scale = GetScale();
  // Half the width of the triangle's base, scaled with the pop so that it keeps its proportion to
  // the box.
  const float half = fTail * 0.5f * scale * (vertical ? GetKW() : GetKH());
  kyrmath::Vec2 points[3] = {mAnchor, mAnchor, mAnchor};
  if (vertical) {
    const float y = nVertical == 8 ? box.bottom : box.top;
    // Keeps the whole base on the box's edge: with the left edge at the anchor, x 400, and half 9,
    // the base runs from 400 to 418. The inner max keeps the upper limit from falling below the
    // lower one when the box is narrower than the base, which std::clamp does not allow.
    const float x = std::clamp(mAnchor.x, box.left + half, std::max(box.left + half, box.right - half));
    points[1] = kyrmath::Vec2(x - half, y);
    points[2] = kyrmath::Vec2(x + half, y);
  } else {
    const float x = nHorizontal == 0 ? box.left : box.right;
    const float y = std::clamp(mAnchor.y, box.top + half, std::max(box.top + half, box.bottom - half));
    points[1] = kyrmath::Vec2(x, y - half);
    points[2] = kyrmath::Vec2(x, y + half);
  }
  mTail.RenderTriangle(render, points, alpha);
}

}  // namespace kyrgame
