/*
 * Holds the item texts and keeps the selected index and the first shown row in step as items come
 * and go. SetTopIndex does the clamping for scrolling, deletion and a new row count.
 */
#include "gui/GUIBaseListBox.h"

#include <algorithm>

namespace kyrgame {

void CGUIBaseListBox::ResetContent() {
  mItems.clear();
  nSelected = -1;
  nTop = 0;
}

int CGUIBaseListBox::AddString(const char* text, int position) {
  const int count = GetCount();
  const int index = position < 0 || position > count ? count : position;
  mItems.insert(mItems.begin() + index, kyrcore::MString(text ? text : ""));
  // With item 2 selected, an insert at 2 moves the selection to 3; an insert at 3 leaves it.
  if (nSelected >= index) ++nSelected;
  return index;
}

void CGUIBaseListBox::SetCurSel(int index, int show) {
  nSelected = index >= 0 && index < GetCount() ? index : -1;
  if (!show || nSelected < 0) return;
  // With 5 rows and top 0, selecting item 7 sets top to 3, showing 3 to 7.
  if (nSelected < nTop) SetTopIndex(nSelected);
  else if (nSelected >= nTop + nVisibleRows)
    SetTopIndex(nSelected - nVisibleRows + 1);
}

const char* CGUIBaseListBox::GetString(int index) const {
  return index >= 0 && index < GetCount() ? mItems[static_cast<std::size_t>(index)].c_str() : "";
}

bool CGUIBaseListBox::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return false;
  mItems.erase(mItems.begin() + index);
  if (nSelected == index) nSelected = -1;
  else if (nSelected > index)
    --nSelected;
  SetTopIndex(nTop);
  return true;
}

void CGUIBaseListBox::SetTopIndex(int top) { nTop = std::clamp(top, 0, std::max(0, GetCount() - nVisibleRows)); }

void CGUIBaseListBox::SetVisibleRows(int rows) {
  nVisibleRows = std::max(1, rows);
  SetTopIndex(nTop);
}

}  // namespace kyrgame
