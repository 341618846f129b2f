/*
 * Turns mouse input into a point along a horizontal track and draws the track and thumb from it.
 * The thumb's place is not stored: GetThumbRect works it out from mRect, the thumb size and
 * fPoint, so drawing and hit testing agree. HandleMouse routes presses and the wheel to Step and
 * drags to DragTo. The drag state lives between its calls, and ReInit and Release clear it.
 */
#include "gui/GUISlayder.h"

#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "gui/LayoutRead.h"
#include "render/RenderSystem.h"

namespace kyrgame {

namespace {

long Fail(const char* message, int line) {
  kyrcore::Report("Source\\GUI\\GUISlayder", line, message);
  return E_FAIL;
}

}  // namespace

bool SGUISlayderParam::Load(const TiXmlElement* element) {
  if (!GUIBaseObjectParam::Load(element)) return false;
  const TiXmlElement* property = LayoutChild(element, "Property");
  LayoutFloat(property, "ThumbWidth", ThumbWidth);
  LayoutFloat(property, "ThumbHeight", ThumbHeight);
  LayoutFloat(property, "Point", Point);
  LayoutFloat(property, "Step", Step);
  Track.Load(LayoutChild(property, "Track"));
  Thumb.Load(LayoutChild(property, "Thumb"));
  return true;
}

CGUISlayder::CGUISlayder(kyrcore::CCore* core, bool screenSpace) : CGUIBaseObject(core, screenSpace) {}

CGUISlayder::~CGUISlayder() { CGUISlayder::Release(0); }

long CGUISlayder::Render() {
  kyrcore::CRenderSystem* render = GetRenderSystem();
  if (!bVisible || !render) return S_OK;
  ApplyScreenSpace();
  mTrack.Render(*render, mRect, fAlpha);
  mThumb.Render(*render, GetThumbRect(), fAlpha);
  return S_OK;
}

long CGUISlayder::Release(int flag) {
  mTrack.Release();
  mThumb.Release();
  bDragging = false;
  return CGUIBaseObject::Release(flag);
}

long CGUISlayder::Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) {
  // The cast also yields null for a null param, so both cases are refused before the base class is
  // touched.
  const SGUISlayderParam* own = dynamic_cast<const SGUISlayderParam*>(param);
  if (!own) return Fail("Init slayder: not a slayder param.", __LINE__);
  if (FAILED(CGUIBaseObject::Init(param, rect))) return E_FAIL;
  fThumbWidth = own->ThumbWidth;
  fThumbHeight = own->ThumbHeight;
  SetPoint(own->Point);
  SetButtonStep(own->Step);
  // The panels are copied with their attributes first and initialised afterwards, because Init
  // works on the copy's own texture and ids. A panel that fails to load does not fail the slider;
  // that part is just not drawn.
  mTrack = own->Track;
  mThumb = own->Thumb;
  if (kyrcore::CRenderSystem* render = GetRenderSystem()) {
    mTrack.Init(*render);
    mThumb.Init(*render);
  }
  return S_OK;
}

long CGUISlayder::ReInit(const kyrmath::Rect2* rect) {
  // fGrabOffset is in pixels of the old rectangle, so a drag cannot carry over to the new one.
  bDragging = false;
  return CGUIBaseObject::ReInit(rect);
}

long CGUISlayder::Load(const TiXmlElement* element, const kyrmath::Rect2* rect) {
  if (!element) return Fail("Load slayder property.", __LINE__);
  SGUISlayderParam param;
  param.Load(element);
  return CGUISlayder::Init(&param, rect);
}

uint32_t CGUISlayder::HandleMouse(kyrmath::Vec3& point, CMouseCursor* cursor) {
  uint32_t events = CGUIBaseObject::HandleMouse(point, cursor);
  const kyrcore::CInputSystem* input = GetInputSystem();
  if (!input) return events;
  // Taken after the base call, so that the return line adds just the bits raised below to the
  // base's events.
  const uint32_t before = mEvent;
  const kyrmath::Rect2 thumb = GetThumbRect();
  const float thumbCentre = (thumb.left + thumb.right) * 0.5f;
  // A double click counts as a press too, otherwise the second of two quick clicks would neither
  // step nor grab.
  if (events & (GUIEventBit(GUI_CALLBACK_DOWN) | GUIEventBit(GUI_CALLBACK_DBCLICK))) {
    if (kyrmath::IsPointInRect(thumb, point.x, point.y)) {
      bDragging = true;
      // Keeps the thumb from jumping to the pointer: grabbed at 106 with its centre at 100, the
      // offset is 6, and moving to 126 puts the centre at 120.
      fGrabOffset = point.x - thumbCentre;
    } else if (Step(point.x < thumbCentre ? -1 : 1)) {
      RaiseEvent(GUI_CALLBACK_CHANGE, 0);
    }
  } else if (bDragging && input->IsButton(0, kyrcore::INPUT_HELD)) {
    DragTo(point.x - fGrabOffset);
  } else {
    bDragging = false;
  }
  if (bHover && input->GetWheel() != 0 && Step(input->GetWheel())) RaiseEvent(GUI_CALLBACK_CHANGE, 0);
  return events | (mEvent & ~before);
}

// Moves by the difference from the present track start, which lies half a thumb inside the
// rectangle. With a 24-pixel thumb and left at 100 the track starts at 112; asking for 200 moves
// everything by 88, so left becomes 188. The size stays the same.
void CGUISlayder::SetPosBeg(const kyrmath::Vec2& begin) {
  const kyrmath::Vec2 current = GetPosBeg();
  const float dx = begin.x - current.x, dy = begin.y - current.y;
  mRect = kyrmath::Rect2(mRect.left + dx, mRect.top + dy, mRect.right + dx, mRect.bottom + dy);
  // Kept on the virtual screen too, so that a change of video mode keeps the move.
  mVirtualRect = kyrmath::Rect2(mVirtualRect.left + dx / GetKW(), mVirtualRect.top + dy / GetKH(),
                                mVirtualRect.right + dx / GetKW(), mVirtualRect.bottom + dy / GetKH());
}

kyrmath::Vec2 CGUISlayder::GetPosBeg() const {
  return kyrmath::Vec2(mRect.left + fThumbWidth * GetKW() * 0.5f, (mRect.top + mRect.bottom) * 0.5f);
}

kyrmath::Vec2 CGUISlayder::GetPosEnd() const {
  return kyrmath::Vec2(mRect.right - fThumbWidth * GetKW() * 0.5f, (mRect.top + mRect.bottom) * 0.5f);
}

// Point 0 puts the centre on the track's begin and 1 on its end: between 112 and 312, 0.5 gives
// 212.
kyrmath::Rect2 CGUISlayder::GetThumbRect() const {
  const kyrmath::Vec2 begin = GetPosBeg(), end = GetPosEnd();
  const float x = begin.x + (end.x - begin.x) * fPoint;
  const float halfW = fThumbWidth * GetKW() * 0.5f, halfH = fThumbHeight * GetKH() * 0.5f;
  return kyrmath::Rect2(x - halfW, begin.y - halfH, x + halfW, begin.y + halfH);
}

// The inverse of GetThumbRect's interpolation. The result is not limited here, so an x beyond the
// ends falls outside 0..1. A rectangle no wider than the thumb has no travel and gives 0 instead
// of dividing by zero.
float CGUISlayder::PointAt(float x) const {
  const float begin = GetPosBeg().x, end = GetPosEnd().x;
  return end > begin ? (x - begin) / (end - begin) : 0.0f;
}

void CGUISlayder::DragTo(float x) {
  const float before = fPoint;
  SetPoint(PointAt(x));
  // Compared after SetPoint, so mouse movement that leaves the point unchanged raises no event.
  if (fPoint != before) RaiseEvent(GUI_CALLBACK_CHANGE, 0);
}

}  // namespace kyrgame
