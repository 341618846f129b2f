#pragma once
// CGUIMessageBox: a framed box that sizes itself to its wrapped message, with an optional title line
// and check box. The box is centred on the centre of its rectangle (the whole virtual screen when the
// layout gives none), so a wrapper's position moves it from there. Clicking the check box or its
// caption ticks it (GUI_CALLBACK_CHANGE). Element:
//   <MSBoxHint>
//     <BaseProperty ...> <Rect .../> </BaseProperty>
//     <Property MaxWidth="360" Padding="10" CheckSize="20" Spacing="8">
//       <Back .../> <Check .../> <CheckOn .../>     panels (see GUIPanel.h): the frame, the empty and
//     </Property>                                   the ticked check box; Back's Border is the frame
//     <Text .../> <Font .../>                       style and font of every line (see InitInfo.h)
//   </MSBoxHint>
// MaxWidth: the wrap width of the message (virtual pixels); Padding: space between frame and content;
// CheckSize: the check box's side; Spacing: between the title, the message and the check row.
#include "gui/GUIBaseLabel.h"
#include "gui/GUIBaseMessageBox.h"
#include "gui/GUIBaseObject.h"
#include "gui/GUIPanel.h"

namespace kyrgame {

struct SGUIMessageBoxParam : GUIBaseObjectParam {
  bool Load(const TiXmlElement* element) override;

  float MaxWidth = 360.0f;
  float Padding = 10.0f;
  float CheckSize = 20.0f;
  float Spacing = 8.0f;
  CGUIPanel Back;
  CGUIPanel Check;
  CGUIPanel CheckOn;
  SInitInfoText TextInfo;
  SInitInfoFont FontInfo;
};

class CGUIMessageBox : public CGUIBaseObject, public CGUIBaseMessageBox {
public:
  CGUIMessageBox(kyrcore::CCore* core, bool screenSpace);
  ~CGUIMessageBox() override;

  using CGUIBaseObject::Init;
  using CGUIBaseObject::Load;
  long Render() override;
  long Update(float dt, CMouseCursor* cursor) override;
  long Release(int flag) override;
  // param must be an SGUIMessageBoxParam.
  long Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long Load(const TiXmlElement* element, const kyrmath::Rect2* rect) override;
  uint32_t HandleMouse(kyrmath::Vec3& point, CMouseCursor* cursor) override;

  // Shows the box with these texts. The two button captions are accepted for the callers that pass
  // them; this box has no push buttons (its owner closes it). flags: GUI_MSGBOX_CHECK for the check
  // box; checked: its starting state.
  virtual long VisibleBox(const char* title, const char* message, const char* button1, const char* button2,
                          const char* checkText, int flags, int checked);
  // Outer size of the box in pixels, frame included.
  virtual float GetWidth() const { return mBox.width; }
  virtual float GetHeight() const { return mBox.height; }
  // Frame thickness in pixels.
  float GetRamkaWidth() const { return mBack.GetBorderPixels(); }
  float GetRamkaHeight() const { return mBack.GetBorderPixels(); }
  const kyrmath::Rect2& GetBoxRect() const { return mBox; }
  const kyrmath::Rect2& GetCheckRect() const { return mCheckBox; }

private:
  void Layout();
  // The check box and its caption: the part of the box a click ticks.
  kyrmath::Rect2 CheckRow() const;

  CGUIPanel mBack;
  CGUIPanel mCheck;
  CGUIPanel mCheckOn;
  SInitInfoText mTextInfo;
  SInitInfoFont mFontInfo;
  kyrcore::CFont mFont;
  float fMaxWidth = 360.0f;
  float fPadding = 10.0f;
  float fCheckSize = 20.0f;
  float fSpacing = 8.0f;
  kyrcore::MString mWrapped;
  kyrmath::Rect2 mBox;
  kyrmath::Rect2 mTitleRect;
  kyrmath::Rect2 mMessageRect;
  kyrmath::Rect2 mCheckBox;
  kyrmath::Rect2 mCheckTextRect;
};

}  // namespace kyrgame
