#pragma once
// CGUISlayder: a horizontal slider. Its track runs across the widget's rectangle at mid height; the
// thumb is dragged along it, a press on the track beside the thumb moves the point one step towards
// the press, and the mouse wheel over the slider steps it. Changes made by the player raise
// GUI_CALLBACK_CHANGE. Element:
//   <Slayder Name="SlayderMusik">
//     <BaseProperty ...> <Rect .../> <Sound .../> </BaseProperty>
//     <Property ThumbWidth="24" ThumbHeight="24" Point="0.5" Step="0.1">
//       <Track .../> <Thumb .../>                  panels (see GUIPanel.h)
//     </Property>
//   </Slayder>
// ThumbWidth, ThumbHeight: the thumb's size in virtual pixels; the track is inset by half the thumb's
// width so that the thumb stays inside the rectangle.
#include "gui/GUIBaseObject.h"
#include "gui/GUIBaseSlayder.h"
#include "gui/GUIPanel.h"

namespace kyrgame {

struct SGUISlayderParam : GUIBaseObjectParam {
  bool Load(const TiXmlElement* element) override;

  float ThumbWidth = 24.0f;
  float ThumbHeight = 24.0f;
  float Point = 0.0f;
  float Step = 0.1f;
  CGUIPanel Track;
  CGUIPanel Thumb;
};

class CGUISlayder : public CGUIBaseObject, public CGUIBaseSlayder {
public:
  CGUISlayder(kyrcore::CCore* core, bool screenSpace);
  ~CGUISlayder() override;

  using CGUIBaseObject::Init;
  using CGUIBaseObject::Load;
  long Render() override;
  long Release(int flag) override;
  // param must be an SGUISlayderParam.
  long Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long Load(const TiXmlElement* element, const kyrmath::Rect2* rect) override;
  uint32_t HandleMouse(kyrmath::Vec3& point, CMouseCursor* cursor) override;

  // Moves the slider so that its track begins at begin (pixels, the widget's frame).
  virtual void SetPosBeg(const kyrmath::Vec2& begin);
  // The track's ends, pixels.
  kyrmath::Vec2 GetPosBeg() const;
  kyrmath::Vec2 GetPosEnd() const;
  // Where the thumb is drawn for the current point.
  kyrmath::Rect2 GetThumbRect() const;

private:
  float PointAt(float x) const;
  void DragTo(float x);

  CGUIPanel mTrack;
  CGUIPanel mThumb;
  float fThumbWidth = 24.0f;
  float fThumbHeight = 24.0f;
  bool bDragging = false;
  float fGrabOffset = 0.0f;  // mouse x minus the thumb centre when the drag began
};

}  // namespace kyrgame
