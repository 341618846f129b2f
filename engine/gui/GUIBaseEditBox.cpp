#include "gui/GUIBaseEditBox.h"

#include "render/Utf8.h"

#include <string>

namespace kyrgame {

namespace {

int CountCharacters(const char* text) {
  int count = 0;
  for (const char* c = text; *c; ++count) kyrcore::NextCodePoint(c);
  return count;
}

}  // namespace

void CGUIBaseEditBox::SetText(const char* text) {
  mText = "";
  Type(text);
}

int CGUIBaseEditBox::GetLength() const { return CountCharacters(mText.c_str()); }

bool CGUIBaseEditBox::Type(const char* utf8) {
  if (!utf8) return false;
  std::string text = mText.c_str();
  int length = CountCharacters(text.c_str());
  bool changed = false;
  for (const char* c = utf8; *c;) {
    const char* begin = c;
    const uint32_t code = kyrcore::NextCodePoint(c);
    // Control characters (Enter, Tab, Escape...) are the owner's keys, not text.
    if (code < 0x20 || code == 0x7F || code == 0xFFFD) continue;
    if (nMaxLength > 0 && length >= nMaxLength) break;
    const std::size_t bytes = static_cast<std::size_t>(c - begin);
    if (text.size() + bytes >= kyrcore::MString::kCapacity) break;
    text.append(begin, bytes);
    ++length;
    changed = true;
  }
  if (changed) mText = text.c_str();
  return changed;
}

bool CGUIBaseEditBox::Backspace() {
  int end = mText.Lenght();
  if (end == 0) return false;
  // Back over the continuation bytes (10xxxxxx) to the first byte of the last character.
  do --end;
  while (end > 0 && (static_cast<unsigned char>(mText[static_cast<std::size_t>(end)]) & 0xC0) == 0x80);
  mText[static_cast<std::size_t>(end)] = 0;
  return true;
}

}  // namespace kyrgame
