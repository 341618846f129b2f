#pragma once
// CGUIBaseMessageBox: what a message box says: an optional title line, the message, and an optional
// check box with its caption and state.
#include "core/MString.h"

namespace kyrgame {

// VisibleBox flags.
constexpr int GUI_MSGBOX_CHECK = 4;  // show the check box (with a non-empty caption)
// GetCheck of a ticked check box.
constexpr int GUI_STATE_CHECKED = 8;

class CGUIBaseMessageBox {
public:
  virtual ~CGUIBaseMessageBox() = default;

  const char* GetTitle() const { return mTitle.c_str(); }
  const char* GetMessage() const { return mMessage.c_str(); }
  const char* GetCheckText() const { return mCheckText.c_str(); }
  bool HasCheck() const { return bCheckShown; }
  // GUI_STATE_CHECKED when the check box is ticked, else 0.
  virtual int GetCheck() const { return bChecked ? GUI_STATE_CHECKED : 0; }
  void SetCheck(bool checked) { bChecked = checked; }

protected:
  void SetContent(const char* title, const char* message, const char* checkText, int flags, int checked);

  kyrcore::MString mTitle;
  kyrcore::MString mMessage;
  kyrcore::MString mCheckText;
  bool bCheckShown = false;
  bool bChecked = false;
};

}  // namespace kyrgame
