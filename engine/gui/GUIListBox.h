#pragma once
// CGUIListBox: a list of text rows in a box. A click on a row selects it (GUI_CALLBACK_CHANGE) and
// gives the box the focus; the mouse wheel over the box scrolls it; the Delete key, while the box has
// the focus and an item is selected, asks for that item to be deleted (GUI_CALLBACK_DELETE with the
// item's index: the owner decides and removes it). Element:
//   <ListBox Name="Users">
//     <BaseProperty ...> <Rect .../> <Sound .../> </BaseProperty>
//     <Property RowHeight="32" Padding="6"> <Back .../> <Select .../> </Property>   panels: the box and
//                                                                                 the selected row's bar
//     <Text .../> <Font .../>      row style and font (see InitInfo.h); the orientation places the text
//                                  in its row
//   </ListBox>
// RowHeight: virtual pixels per row (0: the font's line height); Padding: inset of the rows.
#include "gui/GUIBaseListBox.h"
#include "gui/GUIBaseObject.h"
#include "gui/GUIPanel.h"
#include "gui/InitInfo.h"
#include "render/Font.h"

namespace kyrgame {

struct SGUIListBoxParam : GUIBaseObjectParam {
  bool Load(const TiXmlElement* element) override;

  float RowHeight = 0.0f;
  float Padding = 6.0f;
  CGUIPanel Back;
  CGUIPanel Select;
  SInitInfoText TextInfo;
  SInitInfoFont FontInfo;
};

class CGUIListBox : public CGUIBaseObject, public CGUIBaseListBox {
public:
  CGUIListBox(kyrcore::CCore* core, bool screenSpace);
  ~CGUIListBox() override;

  using CGUIBaseObject::Init;
  using CGUIBaseObject::Load;
  long Render() override;
  long Release(int flag) override;
  // param must be an SGUIListBoxParam.
  long Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long Load(const TiXmlElement* element, const kyrmath::Rect2* rect) override;
  uint32_t HandleMouse(kyrmath::Vec3& point, CMouseCursor* cursor) override;
  long HandleKeyboard() override;

  // The row under a point of the widget's frame: an item index, or -1.
  int ItemAt(const kyrmath::Vec3& point) const;
  // Where row i of the visible page is drawn (pixels).
  kyrmath::Rect2 RowRect(int row) const;

private:
  void Layout();

  CGUIPanel mBack;
  CGUIPanel mSelect;
  SInitInfoText mTextInfo;
  SInitInfoFont mFontInfo;
  kyrcore::CFont mFont;
  float fRowHeightVirtual = 0.0f;
  float fPaddingVirtual = 6.0f;
  float fRowHeight = 0.0f;  // pixels
  float fPadding = 0.0f;
};

}  // namespace kyrgame
