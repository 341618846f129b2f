/*
 * Draws a push button as one panel per state with a caption on top. Load reads the layout element
 * into an SGUIButtonParam and passes it to Init, which copies the panels and sets up the text. On
 * each Update the flags bEnable, bPressed and bHover are turned into nButtonState, and Render uses
 * that index to pick the panel. The caption's place comes from CaptionRect, which works from
 * mRect, so the base class step runs first in both Init and ReInit.
 */
#include "gui/GUIButton.h"

#include "core/Log.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "gui/LayoutRead.h"
#include "render/RenderSystem.h"

namespace kyrgame {

namespace {

// The order must match the GUI_BUTTON_ state values, because Load uses the position here as the
// index into States.
const char* const kStateNames[kGUIButtonStateCount] = {"Default", "Active", "Down", "Disabled"};

long Fail(const char* message, int line) {
  kyrcore::Report("Source\\GUI\\GUIButton", line, message);
  return E_FAIL;
}

}  // namespace

bool SGUIButtonParam::Load(const TiXmlElement* element) {
  if (!GUIBaseObjectParam::Load(element)) return false;
  const TiXmlElement* property = LayoutChild(element, "Property");
  for (int s = 0; s < kGUIButtonStateCount; ++s) {
    const TiXmlElement* state = LayoutChild(property, kStateNames[s]);
    // Once set, the flag stays set, so a second Load into the same param does not forget a state
    // given by the first.
    StateGiven[s] = StateGiven[s] || state != nullptr;
    States[s].Load(state);
  }
  LoadTextBlock(element, Text, TextInfo, FontInfo);
  return true;
}

CGUIButton::CGUIButton(kyrcore::CCore* core, bool screenSpace) : CGUIBaseObject(core, screenSpace) {}

CGUIButton::~CGUIButton() { CGUIButton::Release(0); }

long CGUIButton::Render() {
  if (!bVisible) return S_OK;
  ApplyScreenSpace();
  kyrcore::CRenderSystem* render = GetRenderSystem();
  if (render) mStates[nButtonState].Render(*render, mRect, fAlpha);
  return RenderText(render, fAlpha);
}

long CGUIButton::Update(float dt, CMouseCursor* cursor) {
  CGUIBaseObject::Update(dt, cursor);
  // A button that is pressed but no longer hovered falls through to Default, so dragging off it
  // lifts it again.
  int state = GUI_BUTTON_DEFAULT;
  if (!bEnable) state = GUI_BUTTON_DISABLED;
  else if (bPressed && bHover)
    state = GUI_BUTTON_DOWN;
  else if (bHover)
    state = GUI_BUTTON_ACTIVE;
  if (state != nButtonState) {
    // The caption sinks by one virtual pixel while the button is held down.
    const bool wasDown = nButtonState == GUI_BUTTON_DOWN;
    nButtonState = state;
    // The text moves only on entering or leaving Down; a change from Default to Active leaves its
    // rectangle alone.
    if (wasDown != (state == GUI_BUTTON_DOWN)) {
      kyrmath::Rect2 caption = CaptionRect();
      if (state == GUI_BUTTON_DOWN)
        caption = kyrmath::Rect2(caption.left + GetKW(), caption.top + GetKH(), caption.right + GetKW(),
                                 caption.bottom + GetKH());
      SetTextRect(caption);
    }
  }
  return S_OK;
}

long CGUIButton::Release(int flag) {
  for (CGUIPanel& panel : mStates) panel.Release();
  ReleaseText();
  return CGUIBaseObject::Release(flag);
}

long CGUIButton::Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) {
  const SGUIButtonParam* own = dynamic_cast<const SGUIButtonParam*>(param);
  if (!own) return Fail("Init button: not a button param.", __LINE__);
  if (FAILED(CGUIBaseObject::Init(param, rect))) return E_FAIL;
  kyrcore::CRenderSystem* render = GetRenderSystem();
  for (int s = 0; s < kGUIButtonStateCount; ++s) {
    mStates[s] = own->StateGiven[s] ? own->States[s] : own->States[GUI_BUTTON_DEFAULT];
    if (render) mStates[s].Init(*render);
  }
  mCaptionVirtual = own->TextInfo.Rect;
  bCaptionRect = mCaptionVirtual.width > 0.0f && mCaptionVirtual.height > 0.0f;
  nButtonState = bEnable ? GUI_BUTTON_DEFAULT : GUI_BUTTON_DISABLED;
  return InitText(render, own->Text, own->TextInfo, own->FontInfo, CaptionRect(), GetKH());
}

long CGUIButton::ReInit(const kyrmath::Rect2* rect) {
  if (FAILED(CGUIBaseObject::ReInit(rect))) return E_FAIL;
  // The text is placed again without the one-pixel sink, so the state must leave Down too;
  // otherwise the next Update would see no change and not shift the caption.
  nButtonState = bEnable ? GUI_BUTTON_DEFAULT : GUI_BUTTON_DISABLED;
  return ReInitText(GetRenderSystem(), CaptionRect(), GetKH());
}

long CGUIButton::Load(const TiXmlElement* element, const kyrmath::Rect2* rect) {
  if (!element) return Fail("Load button property.", __LINE__);
  SGUIButtonParam param;
  param.Load(element);
  return CGUIButton::Init(&param, rect);
}

kyrmath::Rect2 CGUIButton::CaptionRect() const {
  if (!bCaptionRect) return mRect;
  // With a scale of 2, a button at x 100 and a caption authored from 10 to 60 give 100 + 20 to 100
  // + 120, that is 120 to 220.
  const kyrmath::Rect2 caption = mCaptionVirtual.Scale(GetKW(), GetKH());
  return kyrmath::Rect2(mRect.left + caption.left, mRect.top + caption.top, mRect.left + caption.right,
                        mRect.top + caption.bottom);
}

}  // namespace kyrgame
