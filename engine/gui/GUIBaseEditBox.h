#pragma once
// CGUIBaseEditBox: the text part of an edit box: UTF-8 text with a limit in characters, typed into at
// its end and erased from its end one character (not one byte) at a time.
#include "core/MString.h"

namespace kyrgame {

class CGUIBaseEditBox {
public:
  virtual ~CGUIBaseEditBox() = default;

  // Cut to the limit, whole characters only.
  virtual void SetText(const char* text);
  virtual const char* GetText() const { return mText.c_str(); }
  int GetLength() const;  // characters
  // 0: as many as the text type holds.
  void SetMaxLength(int characters) { nMaxLength = characters; }
  int GetMaxLength() const { return nMaxLength; }

protected:
  // Appends the printable characters of utf8 that fit; true when the text changed.
  bool Type(const char* utf8);
  // Erases the last character; true when there was one.
  bool Backspace();

  kyrcore::MString mText;
  int nMaxLength = 0;
};

}  // namespace kyrgame
