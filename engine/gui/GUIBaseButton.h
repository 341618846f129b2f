#pragma once
// CGUIBaseButton: the caption part of a 2D push button: its text (a label's text part) and the look
// state the button shows (default, under the mouse, pressed, disabled).
#include "gui/GUIBaseLabel.h"

namespace kyrgame {

constexpr int GUI_BUTTON_DEFAULT = 0;
constexpr int GUI_BUTTON_ACTIVE = 1;
constexpr int GUI_BUTTON_DOWN = 2;
constexpr int GUI_BUTTON_DISABLED = 3;
constexpr int kGUIButtonStateCount = 4;

class CGUIBaseButton : public CGUIBaseLabel {
public:
  int GetButtonState() const { return nButtonState; }

protected:
  int nButtonState = GUI_BUTTON_DEFAULT;
};

}  // namespace kyrgame
