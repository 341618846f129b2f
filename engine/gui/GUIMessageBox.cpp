/*
 * Shows a box with a title, a wrapped message and an optional check row, sized to fit its content.
 * VisibleBox stores the texts, calls Layout and then makes the box visible. Layout wraps and
 * measures the texts, centres the box and sets the rectangles that Render draws into and
 * HandleMouse tests against. A change to the texts, font or scale therefore needs a new Layout
 * before the next draw; ReInit does this for the font and scale.
 */
#include "gui/GUIMessageBox.h"

#include "core/Log.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "gui/LayoutRead.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"

#include <algorithm>

namespace kyrgame {

namespace {

long Fail(const char* message, int line) {
  kyrcore::Report("Source\\GUI\\GUIMessageBox", line, message);
  return E_FAIL;
}

// Gives the size of a text in pixels, or 0 by 0 if it is null, empty or cannot be measured. Layout
// takes a height of 0 to mean that there is no title.
kyrmath::Vec2 Measure(const kyrcore::CFont& font, const char* text) {
  float width = 0.0f, height = 0.0f;
  if (!text || !*text || FAILED(font.GetTextLength(text, width, height))) return kyrmath::Vec2(0.0f, 0.0f);
  return kyrmath::Vec2(width, height);
}

}  // namespace

bool SGUIMessageBoxParam::Load(const TiXmlElement* element) {
  if (!GUIBaseObjectParam::Load(element)) return false;
  const TiXmlElement* property = LayoutChild(element, "Property");
  LayoutFloat(property, "MaxWidth", MaxWidth);
  LayoutFloat(property, "Padding", Padding);
  LayoutFloat(property, "CheckSize", CheckSize);
  LayoutFloat(property, "Spacing", Spacing);
  Back.Load(LayoutChild(property, "Back"));
  Check.Load(LayoutChild(property, "Check"));
  CheckOn.Load(LayoutChild(property, "CheckOn"));
  kyrcore::MString unused;
  LoadTextBlock(element, unused, TextInfo, FontInfo);
  return true;
}

CGUIMessageBox::CGUIMessageBox(kyrcore::CCore* core, bool screenSpace) : CGUIBaseObject(core, screenSpace) {}

CGUIMessageBox::~CGUIMessageBox() { CGUIMessageBox::Release(0); }

long CGUIMessageBox::Render() {
  kyrcore::CRenderSystem* render = GetRenderSystem();
  if (!bVisible || !render) return S_OK;
  ApplyScreenSpace();
  mBack.Render(*render, mBox, fAlpha);
  const uint32_t colour = FadeColour(mTextInfo.Color, fAlpha);
  const uint32_t effectColour = FadeColour(mTextInfo.ColorEffect, fAlpha);
  auto draw = [&](const kyrmath::Rect2& rect, const char* text, int orientation) {
    // The first character is read without a null test, so callers must pass a real string; the
    // c_str results below are never null.
    if (mFont.IsCreated() && *text)
      render->DrawTextA(mFont, rect, text, mTextInfo.fEraseRect, colour, mTextInfo.Effect, effectColour,
                        orientation);
  };
  draw(mTitleRect, mTitle.c_str(), kyrcore::TEXT_HCENTER | kyrcore::TEXT_TOP);
  draw(mMessageRect, mWrapped.c_str(), mTextInfo.Orientation);
  if (bCheckShown) {
    // If the CheckOn panel has nothing to draw, a ticked box falls back to the plain picture.
    const CGUIPanel& box = bChecked && mCheckOn.IsDrawn() ? mCheckOn : mCheck;
    box.Render(*render, mCheckBox, fAlpha);
    draw(mCheckTextRect, mCheckText.c_str(), kyrcore::TEXT_LEFT | kyrcore::TEXT_VCENTER);
  }
  return S_OK;
}

long CGUIMessageBox::Update(float dt, CMouseCursor* cursor) { return CGUIBaseObject::Update(dt, cursor); }

long CGUIMessageBox::Release(int flag) {
  mBack.Release();
  mCheck.Release();
  mCheckOn.Release();
  mFont.Release(0);
  return CGUIBaseObject::Release(flag);
}

long CGUIMessageBox::Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) {
  const SGUIMessageBoxParam* own = dynamic_cast<const SGUIMessageBoxParam*>(param);
  if (!own) return Fail("Init message box: not a message box param.", __LINE__);
  if (FAILED(CGUIBaseObject::Init(param, rect))) return E_FAIL;
  fMaxWidth = own->MaxWidth;
  fPadding = own->Padding;
  fCheckSize = own->CheckSize;
  fSpacing = own->Spacing;
  mBack = own->Back;
  mCheck = own->Check;
  mCheckOn = own->CheckOn;
  mTextInfo = own->TextInfo;
  mFontInfo = own->FontInfo;
  // The panels, font and layout are set up in ReInit, so the copied settings must be in place
  // before this call.
  return CGUIMessageBox::ReInit(rect);
}

long CGUIMessageBox::ReInit(const kyrmath::Rect2* rect) {
  if (FAILED(CGUIBaseObject::ReInit(rect))) return E_FAIL;
  long result = S_OK;
  if (kyrcore::CRenderSystem* render = GetRenderSystem()) {
    for (CGUIPanel* panel : {&mBack, &mCheck, &mCheckOn}) panel->Init(*render);
    result = CreateInitInfoFont(*render, mFont, mFontInfo, GetKH());
  }
  // Layout needs the font to measure the texts and the back panel for its border, so it comes
  // after both have been set up.
  Layout();
  return result;
}

long CGUIMessageBox::Load(const TiXmlElement* element, const kyrmath::Rect2* rect) {
  if (!element) return Fail("Load message box property.", __LINE__);
  SGUIMessageBoxParam param;
  param.Load(element);
  return CGUIMessageBox::Init(&param, rect);
}

uint32_t CGUIMessageBox::HandleMouse(kyrmath::Vec3& point, CMouseCursor* cursor) {
  uint32_t events = CGUIBaseObject::HandleMouse(point, cursor);
  const kyrmath::Rect2 row = CheckRow();
  // The whole row reacts, so a press on the caption toggles the box just as one on the picture
  // does.
  if (bCheckShown && (events & GUIEventBit(GUI_CALLBACK_DOWN)) && kyrmath::IsPointInRect(row, point.x, point.y)) {
    bChecked = !bChecked;
    RaiseEvent(GUI_CALLBACK_CHANGE, GetCheck());
    // The base call's result was taken before the toggle, so the bit is added by hand for the
    // caller to see the change in this call.
    events |= GUIEventBit(GUI_CALLBACK_CHANGE);
  }
  return events;
}

long CGUIMessageBox::VisibleBox(const char* title, const char* message, const char*, const char*,
                                const char* checkText, int flags, int checked) {
  SetContent(title, message, checkText, flags, checked);
  // The size depends on the texts, so this follows SetContent and comes before the box is shown.
  // The two unnamed parameters have no effect here.
  Layout();
  SetVisible(true);
  return S_OK;
}

void CGUIMessageBox::Layout() {
  const float kw = GetKW(), kh = GetKH();
  const float border = mBack.GetBorderPixels();
  const float padX = fPadding * kw, padY = fPadding * kh, spacing = fSpacing * kh;
  // The check box takes the vertical scale for its width as well, which keeps it square when the
  // two scales differ.
  const float checkSize = fCheckSize * kh;

  // Wrapping starts from the untouched message each time, so a second Layout at another scale does
  // not keep the old line breaks.
  mWrapped = mMessage;
  if (mFont.IsCreated()) mFont.InsertPerenos(mWrapped, kyrmath::Rect2(0.0f, 0.0f, fMaxWidth * kw, 1.0f));
  const kyrmath::Vec2 title = Measure(mFont, mTitle.c_str());
  const kyrmath::Vec2 message = Measure(mFont, mWrapped.c_str());
  const kyrmath::Vec2 caption = bCheckShown ? Measure(mFont, mCheckText.c_str()) : kyrmath::Vec2(0.0f, 0.0f);
  const float rowWidth = bCheckShown ? checkSize + spacing + caption.x : 0.0f;
  const float rowHeight = bCheckShown ? std::max(checkSize, caption.y) : 0.0f;

  // Only the message is wrapped to fMaxWidth; a long title or check caption can make the box wider
  // than that.
  const float contentWidth = std::max({title.x, message.x, rowWidth});
  float contentHeight = message.y;
  // An absent title takes no spacing either. With a message of 40, a title of 20, a check row of
  // 24 and spacing of 8, the height is 40 + 28 + 32 = 100.
  if (title.y > 0.0f) contentHeight += title.y + spacing;
  if (bCheckShown) contentHeight += spacing + rowHeight;

  // Centred on the authored rectangle, or on the screen when there is none.
  const kyrmath::Rect2 area = ScaleRect(mVirtualRect);
  const bool hasArea = area.width > 0.0f && area.height > 0.0f;
  const float cx = hasArea ? (area.left + area.right) * 0.5f : kInterfaceWidth * 0.5f * kw;
  const float cy = hasArea ? (area.top + area.bottom) * 0.5f : kInterfaceHeight * 0.5f * kh;
  // Border and padding count on both sides: content of 300 with a border of 4 and padding of 16
  // gives 340, which around a centre of 512 runs from 342 to 682.
  const float width = contentWidth + 2.0f * (border + padX);
  const float height = contentHeight + 2.0f * (border + padY);
  mBox = kyrmath::Rect2(cx - width * 0.5f, cy - height * 0.5f, cx + width * 0.5f, cy + height * 0.5f);
  // The widget's rectangle becomes the fitted box. The centre is taken from mVirtualRect and not
  // from mRect, so repeated calls do not build on an earlier result.
  mRect = mBox;

  const float left = mBox.left + border + padX;
  const float right = left + contentWidth;
  // From here y walks down in the same order and with the same gaps as the sum in contentHeight; a
  // change to one must be made in the other, or the content no longer fits the box.
  float y = mBox.top + border + padY;
  mTitleRect = kyrmath::Rect2(left, y, right, y + title.y);
  if (title.y > 0.0f) y += title.y + spacing;
  mMessageRect = kyrmath::Rect2(left, y, right, y + message.y);
  y += message.y + spacing;
  // Centres the picture in a row that a taller caption may set: a row of 30 and a box of 20 start
  // it 5 pixels lower.
  const float boxTop = y + (rowHeight - checkSize) * 0.5f;
  mCheckBox = kyrmath::Rect2(left, boxTop, left + checkSize, boxTop + checkSize);
  mCheckTextRect = kyrmath::Rect2(left + checkSize + spacing, y, left + rowWidth, y + rowHeight);
}

// Top and bottom come from the caption's rectangle because it has the full row height, which is at
// least that of the check box.
kyrmath::Rect2 CGUIMessageBox::CheckRow() const {
  return kyrmath::Rect2(mCheckBox.left, mCheckTextRect.top, mCheckTextRect.right, mCheckTextRect.bottom);
}

}  // namespace kyrgame
