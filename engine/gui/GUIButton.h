#pragma once
// CGUIButton: a 2D push button: a picture per state behind a caption. A press and release over it
// raises GUI_CALLBACK_CLICK (forms hand every button its callback with that kind). Element:
//   <Button Name="Ok">
//     <BaseProperty ...> <Rect .../> <Sound .../> </BaseProperty>
//     <Property> <Default Texture=".." .../> <Active .../> <Down .../> <Disabled .../> </Property>
//                                    one panel per state (see GUIPanel.h); a missing state uses Default
//     <Text Value="OK" .../> <Font .../>   the caption, centred in the button (a "Rect" in "Text" gives
//                                          its rectangle relative to the button's top-left corner)
//   </Button>
#include "gui/GUIBaseButton.h"
#include "gui/GUIBaseObject.h"
#include "gui/GUIPanel.h"

namespace kyrgame {

struct SGUIButtonParam : GUIBaseObjectParam {
  bool Load(const TiXmlElement* element) override;

  CGUIPanel States[kGUIButtonStateCount];
  bool StateGiven[kGUIButtonStateCount] = {};
  kyrcore::MString Text;
  SInitInfoText TextInfo;
  SInitInfoFont FontInfo;
};

class CGUIButton : public CGUIBaseObject, public CGUIBaseButton {
public:
  CGUIButton(kyrcore::CCore* core, bool screenSpace);
  ~CGUIButton() override;

  using CGUIBaseObject::Init;
  using CGUIBaseObject::Load;
  long Render() override;
  long Update(float dt, CMouseCursor* cursor) override;
  long Release(int flag) override;
  // param must be an SGUIButtonParam.
  long Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long Load(const TiXmlElement* element, const kyrmath::Rect2* rect) override;

private:
  kyrmath::Rect2 CaptionRect() const;

  CGUIPanel mStates[kGUIButtonStateCount];
  kyrmath::Rect2 mCaptionVirtual;
  bool bCaptionRect = false;
};

}  // namespace kyrgame
