/*
 * Stores a message box's content, with null texts kept as empty ones.
 */
#include "gui/GUIBaseMessageBox.h"

namespace kyrgame {

void CGUIBaseMessageBox::SetContent(const char* title, const char* message, const char* checkText, int flags,
                                    int checked) {
  mTitle = title ? title : "";
  mMessage = message ? message : "";
  mCheckText = checkText ? checkText : "";
  // The flag alone is not enough: an empty caption hides the check box.
  bCheckShown = (flags & GUI_MSGBOX_CHECK) != 0 && !mCheckText.IsEmpty();
  bChecked = checked != 0;
}

}  // namespace kyrgame
