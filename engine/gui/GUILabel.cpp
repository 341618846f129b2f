/*
 * Shows a caption inside the widget's own rectangle, leaving the font and the drawing to the
 * inherited text functions. Init and ReInit run the base class step first and stop if it fails,
 * then hand mRect and the vertical scale to the text.
 */
#include "gui/GUILabel.h"

#include "core/Log.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "render/RenderSystem.h"

namespace kyrgame {

namespace {

long Fail(const char* message, int line) {
  kyrcore::Report("Source\\GUI\\GUILabel", line, message);
  return E_FAIL;
}

}  // namespace

bool SGUILabelParam::Load(const TiXmlElement* element) {
  if (!GUIBaseObjectParam::Load(element)) return false;
  LoadTextBlock(element, Text, TextInfo, FontInfo);
  return true;
}

CGUILabel::CGUILabel(kyrcore::CCore* core, bool screenSpace) : CGUIBaseObject(core, screenSpace) {}

CGUILabel::~CGUILabel() { CGUILabel::Release(0); }

long CGUILabel::Render() {
  if (!bVisible) return S_OK;
  ApplyScreenSpace();
  return RenderText(GetRenderSystem(), fAlpha);
}

long CGUILabel::Release(int flag) {
  ReleaseText();
  return CGUIBaseObject::Release(flag);
}

long CGUILabel::Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) {
  // The cast gives null both for a null param and for one of another widget type, so either ends
  // in the reported failure.
  const SGUILabelParam* own = dynamic_cast<const SGUILabelParam*>(param);
  if (!own) return Fail("Init label: not a label param.", __LINE__);
  if (FAILED(CGUIBaseObject::Init(param, rect))) return E_FAIL;
  return InitText(GetRenderSystem(), own->Text, own->TextInfo, own->FontInfo, mRect, GetKH());
}

long CGUILabel::ReInit(const kyrmath::Rect2* rect) {
  if (FAILED(CGUIBaseObject::ReInit(rect))) return E_FAIL;
  // Only the rectangle and the scale are passed; the caption and its style stay as Init set them.
  return ReInitText(GetRenderSystem(), mRect, GetKH());
}

long CGUILabel::Load(const TiXmlElement* element, const kyrmath::Rect2* rect) {
  if (!element) return Fail("Load label property.", __LINE__);
  SGUILabelParam param;
  param.Load(element);
  // Naming the class keeps an override in a derived class from being called with a param of this
  // type.
  return CGUILabel::Init(&param, rect);
}

}  // namespace kyrgame
