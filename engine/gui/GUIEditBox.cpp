/*
 * Draws and edits one line of text with a caret behind it. HandleKeyboard passes the typed
 * characters and Backspace to the inherited text functions, and Render and GetCaretRect read the
 * result from mText. Text and caret are both placed from TextRect, so they share the same padding
 * and orientation. Update advances fCaretTime, which IsCaretShown turns into the blink; a change
 * of the text or a call to SetFocus starts it again.
 */
#include "gui/GUIEditBox.h"

#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "gui/LayoutRead.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"

#include <cmath>

namespace kyrgame {

namespace {

long Fail(const char* message, int line) {
  kyrcore::Report("Source\\GUI\\GUIEditBox", line, message);
  return E_FAIL;
}

}  // namespace

bool SGUIEditBoxParam::Load(const TiXmlElement* element) {
  if (!GUIBaseObjectParam::Load(element)) return false;
  const TiXmlElement* property = LayoutChild(element, "Property");
  LayoutInt(property, "MaxLength", MaxLength);
  LayoutFloat(property, "Padding", Padding);
  LayoutFloat(property, "CaretWidth", CaretWidth);
  LayoutFloat(property, "Blink", Blink);
  Back.Load(LayoutChild(property, "Back"));
  Caret.Load(LayoutChild(property, "Caret"));
  // LoadTextBlock also delivers a caption, which is dropped here: the layout supplies the style
  // and font but not the starting text.
  kyrcore::MString unused;
  LoadTextBlock(element, unused, TextInfo, FontInfo);
  return true;
}

CGUIEditBox::CGUIEditBox(kyrcore::CCore* core, bool screenSpace) : CGUIBaseObject(core, screenSpace) {}

CGUIEditBox::~CGUIEditBox() { CGUIEditBox::Release(0); }

long CGUIEditBox::Render() {
  kyrcore::CRenderSystem* render = GetRenderSystem();
  if (!bVisible || !render) return S_OK;
  ApplyScreenSpace();
  mBack.Render(*render, mRect, fAlpha);
  if (mFont.IsCreated() && !mText.IsEmpty())
    render->DrawTextA(mFont, TextRect(), mText.c_str(), mTextInfo.fEraseRect, FadeColour(mTextInfo.Color, fAlpha),
                      mTextInfo.Effect, FadeColour(mTextInfo.ColorEffect, fAlpha), mTextInfo.Orientation);
  if (IsCaretShown()) mCaret.Render(*render, GetCaretRect(), fAlpha);
  return S_OK;
}

long CGUIEditBox::Update(float dt, CMouseCursor* cursor) {
  CGUIBaseObject::Update(dt, cursor);
  fCaretTime += dt;
  return S_OK;
}

long CGUIEditBox::Release(int flag) {
  mBack.Release();
  mCaret.Release();
  mFont.Release(0);
  return CGUIBaseObject::Release(flag);
}

long CGUIEditBox::Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) {
  const SGUIEditBoxParam* own = dynamic_cast<const SGUIEditBoxParam*>(param);
  if (!own) return Fail("Init edit box: not an edit box param.", __LINE__);
  if (FAILED(CGUIBaseObject::Init(param, rect))) return E_FAIL;
  SetMaxLength(own->MaxLength);
  fPaddingVirtual = own->Padding;
  fCaretWidthVirtual = own->CaretWidth;
  fBlink = own->Blink;
  mBack = own->Back;
  mCaret = own->Caret;
  mTextInfo = own->TextInfo;
  mFontInfo = own->FontInfo;
  kyrcore::CRenderSystem* render = GetRenderSystem();
  // Without a render system the box still counts as initialised; it has no font then, and
  // GetCaretRect uses the height of the text area as the line height.
  if (!render) return S_OK;
  mBack.Init(*render);
  mCaret.Init(*render);
  return CreateInitInfoFont(*render, mFont, mFontInfo, GetKH());
}

long CGUIEditBox::ReInit(const kyrmath::Rect2* rect) {
  if (FAILED(CGUIBaseObject::ReInit(rect))) return E_FAIL;
  kyrcore::CRenderSystem* render = GetRenderSystem();
  // The font is created with the vertical scale, so a new screen size needs a new font as well as
  // a new rectangle.
  return render ? CreateInitInfoFont(*render, mFont, mFontInfo, GetKH()) : S_OK;
}

long CGUIEditBox::Load(const TiXmlElement* element, const kyrmath::Rect2* rect) {
  if (!element) return Fail("Load edit box property.", __LINE__);
  SGUIEditBoxParam param;
  param.Load(element);
  return CGUIEditBox::Init(&param, rect);
}

uint32_t CGUIEditBox::HandleMouse(kyrmath::Vec3& point, CMouseCursor* cursor) {
  const uint32_t events = CGUIBaseObject::HandleMouse(point, cursor);
  if (events & GUIEventBit(GUI_CALLBACK_DOWN)) SetFocus(true);
  return events;
}

long CGUIEditBox::HandleKeyboard() {
  const kyrcore::CInputSystem* input = GetInputSystem();
  if (!input) return S_OK;
  bool changed = Type(input->GetTypedText().c_str());
  // Backspace stands on the left of the or: with changed first, a frame that also typed text would
  // skip the call and lose the key press.
  if (input->IsKey(kyrcore::DIK_BACK, kyrcore::INPUT_PRESSED)) changed = Backspace() || changed;
  if (changed) {
    fCaretTime = 0.0f;  // the caret stays in sight while typing
    RaiseEvent(GUI_CALLBACK_CHANGE, 0);
  }
  return S_OK;
}

void CGUIEditBox::SetFocus(bool focus) {
  CGUIBaseObject::SetFocus(focus);
  // Starting the blink from zero shows the caret at once when the box gains the focus.
  fCaretTime = 0.0f;
}

bool CGUIEditBox::IsCaretShown() const {
  if (!bFocus || !bVisible) return false;
  // One period is twice fBlink. With 0.5, a time of 1.2 leaves 0.2 and shows the caret, while 1.7
  // leaves 0.7 and hides it. Zero or less means a steady caret and also keeps a zero divisor away
  // from fmod.
  return fBlink <= 0.0f || std::fmod(fCaretTime, 2.0f * fBlink) < fBlink;
}

kyrmath::Rect2 CGUIEditBox::GetCaretRect() const {
  const kyrmath::Rect2 text = TextRect();
  float width = 0.0f, height = 0.0f;
  // If the text cannot be measured, the caret stands where it would for an empty text.
  if (FAILED(mFont.GetTextLength(mText.c_str(), width, height))) width = 0.0f;
  const float lineHeight = mFont.IsCreated() ? mFont.GetLineHeight() : text.height;
  const int horizontal = mTextInfo.Orientation & (kyrcore::TEXT_HCENTER | kyrcore::TEXT_RIGHT);
  float x = text.left + width;
  // Centred text ends half its width right of the middle. For an area from 100 to 300 and a width
  // of 40 the text covers 180 to 220, and the sum gives (100 + 300 + 40) / 2 = 220.
  if (horizontal == kyrcore::TEXT_HCENTER) x = (text.left + text.right + width) * 0.5f;
  else if (horizontal == kyrcore::TEXT_RIGHT)
    x = text.right;
  const int vertical = mTextInfo.Orientation & (kyrcore::TEXT_VCENTER | kyrcore::TEXT_BOTTOM);
  // The centred position stands unless a test below replaces it. An area from 10 to 50 with a line
  // height of 20 gives a top of 20.
  float top = (text.top + text.bottom - lineHeight) * 0.5f;
  if (vertical == kyrcore::TEXT_TOP) top = text.top;
  else if (vertical == kyrcore::TEXT_BOTTOM)
    top = text.bottom - lineHeight;
  return kyrmath::Rect2(x, top, x + fCaretWidthVirtual * GetKW(), top + lineHeight);
}

kyrmath::Rect2 CGUIEditBox::TextRect() const {
  // The padding insets the left and right sides only; the text keeps the full height of the
  // widget.
  const float pad = fPaddingVirtual * GetKW();
  return kyrmath::Rect2(mRect.left + pad, mRect.top, mRect.right - pad, mRect.bottom);
}

}  // namespace kyrgame
