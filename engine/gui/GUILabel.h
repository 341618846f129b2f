#pragma once
// CGUILabel: a text on the interface, wrapped to its rectangle. Element:
//   <Label Name="Title">
//     <BaseProperty ...> <Rect .../> </BaseProperty>   the text's rectangle (see GUIBaseObject.h)
//     <Text Value="..." Color=".." .../>                 caption and style (see InitInfo.h); a "Rect"
//                                                        child there is ignored: the label's rectangle holds
//     <Font Name="Font_interface" .../>
//   </Label>
#include "gui/GUIBaseLabel.h"
#include "gui/GUIBaseObject.h"

namespace kyrgame {

struct SGUILabelParam : GUIBaseObjectParam {
  bool Load(const TiXmlElement* element) override;

  kyrcore::MString Text;
  SInitInfoText TextInfo;
  SInitInfoFont FontInfo;
};

class CGUILabel : public CGUIBaseObject, public CGUIBaseLabel {
public:
  CGUILabel(kyrcore::CCore* core, bool screenSpace);
  ~CGUILabel() override;

  using CGUIBaseObject::Init;
  using CGUIBaseObject::Load;
  long Render() override;
  long Release(int flag) override;
  // param must be an SGUILabelParam.
  long Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long Load(const TiXmlElement* element, const kyrmath::Rect2* rect) override;
};

}  // namespace kyrgame
