#pragma once
// CGUIBaseListBox: the list part of a list box: the item texts in order, the selected item and the
// first item shown when the list is longer than its box.
#include "core/MString.h"

#include <vector>

namespace kyrgame {

class CGUIBaseListBox {
public:
  virtual ~CGUIBaseListBox() = default;

  virtual void ResetContent();
  // Inserts text before position (-1 or past the end: appends); returns the new item's index. The
  // selection stays on its item.
  virtual int AddString(const char* text, int position);
  // index -1 (or out of range) clears the selection; show: scroll so that the item is in view.
  virtual void SetCurSel(int index, int show);
  virtual int GetCount() const { return static_cast<int>(mItems.size()); }
  // -1 for none.
  virtual int GetCurSel() const { return nSelected; }
  // "" out of range.
  virtual const char* GetString(int index) const;
  // false out of range. The selection stays on its item, or is cleared with it.
  virtual bool DeleteString(int index);

  int GetTopIndex() const { return nTop; }
  // Clamped so that the last page is full when the list is long enough.
  void SetTopIndex(int top);
  int GetVisibleRows() const { return nVisibleRows; }

protected:
  void SetVisibleRows(int rows);

  std::vector<kyrcore::MString> mItems;
  int nSelected = -1;
  int nTop = 0;
  int nVisibleRows = 1;
};

}  // namespace kyrgame
