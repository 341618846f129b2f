/*
 * Shows a scrolling page of text rows and turns mouse and keyboard input into selection, scrolling
 * and delete requests. Layout converts the virtual row height and padding to pixels and derives
 * how many rows fit; RowRect and ItemAt both use those numbers, so a click lands on the row that
 * was drawn. Rows are counted from the top of the page, and adding nTop gives the item index. Init
 * ends in ReInit, which creates the font before Layout because the row height may come from it.
 */
#include "gui/GUIListBox.h"

#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "gui/LayoutRead.h"
#include "render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace kyrgame {

namespace {

// Rows of a list without a font or a row height of its own, in virtual pixels.
constexpr float kFallbackRowHeight = 24.0f;
// A row is at least a pixel and at most the virtual screen high; the padding at most half of it.
constexpr float kMaxRowHeight = 768.0f;
constexpr float kMinRowHeight = 1.0f;
constexpr float kMaxPadding = 384.0f;

long Fail(const char* message, int line) {
  kyrcore::Report("Source\\GUI\\GUIListBox", line, message);
  return E_FAIL;
}

}  // namespace

bool SGUIListBoxParam::Load(const TiXmlElement* element) {
  if (!GUIBaseObjectParam::Load(element)) return false;
  const TiXmlElement* property = LayoutChild(element, "Property");
  // 0 asks for the font's line height; any other row height is a pixel or more.
  float rowHeight = 0.0f;
  // The value is read twice because 0 lies below the allowed range yet has a meaning of its own. A
  // 0 is stored as it is, while 0.5 or 32 goes on to the check from 1 to 768.
  if (LayoutFloat(property, "RowHeight", rowHeight) && rowHeight == 0.0f) RowHeight = 0.0f;
  else
    LayoutFloatInRange(property, "RowHeight", kMinRowHeight, kMaxRowHeight, RowHeight);
  LayoutFloatInRange(property, "Padding", 0.0f, kMaxPadding, Padding);
  Back.Load(LayoutChild(property, "Back"));
  Select.Load(LayoutChild(property, "Select"));
  kyrcore::MString unused;
  LoadTextBlock(element, unused, TextInfo, FontInfo);
  return true;
}

CGUIListBox::CGUIListBox(kyrcore::CCore* core, bool screenSpace) : CGUIBaseObject(core, screenSpace) {}

CGUIListBox::~CGUIListBox() { CGUIListBox::Release(0); }

long CGUIListBox::Render() {
  kyrcore::CRenderSystem* render = GetRenderSystem();
  if (!bVisible || !render) return S_OK;
  ApplyScreenSpace();
  mBack.Render(*render, mRect, fAlpha);
  const uint32_t colour = FadeColour(mTextInfo.Color, fAlpha);
  const uint32_t effectColour = FadeColour(mTextInfo.ColorEffect, fAlpha);
  // The loop ends at the page or at the list, whichever comes first: with 10 items, nTop 8 and 5
  // visible rows, only items 8 and 9 are drawn.
  for (int row = 0; row < nVisibleRows && nTop + row < GetCount(); ++row) {
    const kyrmath::Rect2 rect = RowRect(row);
    // The bar is drawn before the text so that the text stays on top of it.
    if (nTop + row == nSelected) mSelect.Render(*render, rect, fAlpha);
    if (mFont.IsCreated())
      render->DrawTextA(mFont, rect, GetString(nTop + row), mTextInfo.fEraseRect, colour, mTextInfo.Effect,
                        effectColour, mTextInfo.Orientation);
  }
  return S_OK;
}

long CGUIListBox::Release(int flag) {
  mBack.Release();
  mSelect.Release();
  mFont.Release(0);
  return CGUIBaseObject::Release(flag);
}

long CGUIListBox::Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) {
  const SGUIListBoxParam* own = dynamic_cast<const SGUIListBoxParam*>(param);
  if (!own) return Fail("Init list box: not a list box param.", __LINE__);
  if (FAILED(CGUIBaseObject::Init(param, rect))) return E_FAIL;
  fRowHeightVirtual = own->RowHeight;
  fPaddingVirtual = own->Padding;
  mBack = own->Back;
  mSelect = own->Select;
  mTextInfo = own->TextInfo;
  mFontInfo = own->FontInfo;
  if (kyrcore::CRenderSystem* render = GetRenderSystem()) {
    mBack.Init(*render);
    mSelect.Init(*render);
  }
  return CGUIListBox::ReInit(rect);
}

long CGUIListBox::ReInit(const kyrmath::Rect2* rect) {
  if (FAILED(CGUIBaseObject::ReInit(rect))) return E_FAIL;
  kyrcore::CRenderSystem* render = GetRenderSystem();
  const long result = render ? CreateInitInfoFont(*render, mFont, mFontInfo, GetKH()) : S_OK;
  // This must follow the font's creation, as Layout may take the row height from the font. It runs
  // even if that failed, so the page size still fits the new rectangle.
  Layout();
  return result;
}

long CGUIListBox::Load(const TiXmlElement* element, const kyrmath::Rect2* rect) {
  if (!element) return Fail("Load list box property.", __LINE__);
  SGUIListBoxParam param;
  param.Load(element);
  return CGUIListBox::Init(&param, rect);
}

uint32_t CGUIListBox::HandleMouse(kyrmath::Vec3& point, CMouseCursor* cursor) {
  const uint32_t events = CGUIBaseObject::HandleMouse(point, cursor);
  const kyrcore::CInputSystem* input = GetInputSystem();
  if (!input) return events;
  // Kept so that the return line can add the event bits that appear in mEvent further down, which
  // the base call's result cannot contain.
  const uint32_t before = mEvent;
  if (events & (GUIEventBit(GUI_CALLBACK_DOWN) | GUIEventBit(GUI_CALLBACK_DBCLICK))) {
    SetFocus(true);
    const int item = ItemAt(point);
    // A press on the selected row raises no change, and one below the last item keeps the
    // selection.
    if (item >= 0 && item != nSelected) {
      SetCurSel(item, 1);
      RaiseEvent(GUI_CALLBACK_CHANGE, item);
    }
  } else if (input->IsButton(0, kyrcore::INPUT_PRESSED)) {
    SetFocus(false);  // a press elsewhere takes the focus away
  }
  // A positive wheel value moves towards the start of the list: nTop 10 and a wheel of 3 ask for
  // 7.
  if (bHover && input->GetWheel() != 0) SetTopIndex(nTop - input->GetWheel());
  return events | (mEvent & ~before);
}

long CGUIListBox::HandleKeyboard() {
  const kyrcore::CInputSystem* input = GetInputSystem();
  if (input && nSelected >= 0 && input->IsKey(kyrcore::DIK_DELETE, kyrcore::INPUT_PRESSED))
    RaiseEvent(GUI_CALLBACK_DELETE, nSelected);
  return S_OK;
}

int CGUIListBox::ItemAt(const kyrmath::Vec3& point) const {
  // The row height is 0 until the first Layout, so this test also guards the division below.
  if (fRowHeight <= 0.0f || point.x < mRect.left + fPadding || point.x > mRect.right - fPadding) return -1;
  const float offset = point.y - (mRect.top + fPadding);
  if (offset < 0.0f) return -1;
  const float rows = std::floor(offset / fRowHeight);
  // The comparison is made as float before the cast, since converting a value too large for an int
  // is undefined. Written with the negation, it also turns away NaN.
  if (!(rows < static_cast<float>(nVisibleRows))) return -1;
  const int row = static_cast<int>(rows);
  // An offset of 70 with rows of 32 gives row 2, and with nTop 5 that is item 7.
  const int item = nTop + row;
  return row < nVisibleRows && item < GetCount() ? item : -1;
}

kyrmath::Rect2 CGUIListBox::RowRect(int row) const {
  // For a box at y 100 with padding 6 and rows of 32, row 2 starts at 100 + 6 + 64 = 170.
  const float top = mRect.top + fPadding + static_cast<float>(row) * fRowHeight;
  return kyrmath::Rect2(mRect.left + fPadding, top, mRect.right - fPadding, top + fRowHeight);
}

void CGUIListBox::Layout() {
  // The vertical scale serves for the side padding too, so the inset is equally wide on all four
  // sides.
  fPadding = fPaddingVirtual * GetKH();
  if (fRowHeightVirtual > 0.0f) fRowHeight = fRowHeightVirtual * GetKH();
  else if (mFont.IsCreated())
    fRowHeight = mFont.GetLineHeight();
  else
    fRowHeight = kFallbackRowHeight * GetKH();
  // A tiny row height from the layout is refused when read; a font's line height is kept up too.
  fRowHeight = std::max(fRowHeight, kMinRowHeight);
  // Padding larger than the box gives 0 here, and so a page of no rows, not a negative count.
  const float inner = std::max(0.0f, mRect.height - 2.0f * fPadding);
  // Only whole rows count: 200 pixels with rows of 32 give 6, and the last 8 stay empty. The cap
  // keeps the cast within int.
  SetVisibleRows(static_cast<int>(std::min(std::floor(inner / fRowHeight), 4096.0f)));
}

}  // namespace kyrgame
