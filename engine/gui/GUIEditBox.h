#pragma once
// CGUIEditBox: a one-line text entry. While it has the focus (a click on it, or SetFocus) it takes the
// text typed each frame and Backspace, shows a blinking caret after the text, and raises
// GUI_CALLBACK_CHANGE when the text changes. Enter and Escape are left to the owner: they do not
// change the text. Element:
//   <EditBox Name="Edit">
//     <BaseProperty ...> <Rect .../> </BaseProperty>
//     <Property MaxLength="16" Padding="6" CaretWidth="2" Blink="0.5"> <Back .../> <Caret .../> </Property>
//     <Text .../> <Font .../>       style and font of the text (see InitInfo.h)
//   </EditBox>
// MaxLength: characters (0: no limit but the text type's); Padding: inset of the text (virtual
// pixels); CaretWidth: virtual pixels; Blink: seconds the caret is shown, then hidden.
#include "gui/GUIBaseEditBox.h"
#include "gui/GUIBaseObject.h"
#include "gui/GUIPanel.h"
#include "gui/InitInfo.h"
#include "render/Font.h"

namespace kyrgame {

struct SGUIEditBoxParam : GUIBaseObjectParam {
  bool Load(const TiXmlElement* element) override;

  int MaxLength = 0;
  float Padding = 6.0f;
  float CaretWidth = 2.0f;
  float Blink = 0.5f;
  CGUIPanel Back;
  CGUIPanel Caret;
  SInitInfoText TextInfo;
  SInitInfoFont FontInfo;
};

class CGUIEditBox : public CGUIBaseObject, public CGUIBaseEditBox {
public:
  CGUIEditBox(kyrcore::CCore* core, bool screenSpace);
  ~CGUIEditBox() override;

  using CGUIBaseObject::Init;
  using CGUIBaseObject::Load;
  long Render() override;
  long Update(float dt, CMouseCursor* cursor) override;
  long Release(int flag) override;
  // param must be an SGUIEditBoxParam.
  long Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long Load(const TiXmlElement* element, const kyrmath::Rect2* rect) override;
  uint32_t HandleMouse(kyrmath::Vec3& point, CMouseCursor* cursor) override;
  long HandleKeyboard() override;
  void SetFocus(bool focus) override;

  bool IsCaretShown() const;
  // Where the caret is drawn (pixels).
  kyrmath::Rect2 GetCaretRect() const;

private:
  kyrmath::Rect2 TextRect() const;

  CGUIPanel mBack;
  CGUIPanel mCaret;
  SInitInfoText mTextInfo;
  SInitInfoFont mFontInfo;
  kyrcore::CFont mFont;
  float fPaddingVirtual = 6.0f;
  float fCaretWidthVirtual = 2.0f;
  float fBlink = 0.5f;
  float fCaretTime = 0.0f;
};

}  // namespace kyrgame
