/*
 * Decodes one UTF-8 sequence per call from zero-terminated text, checking it strictly.
 */
#include "render/Utf8.h"

namespace kyrcore {

// E2 82 AC gives 2, then 0x82, then 0x20AC. A terminator inside a sequence fails the continuation
// test, so nothing beyond it is read; at the terminator itself the result is 0 and text still
// moves on.
uint32_t NextCodePoint(const char*& text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  unsigned char lead = p[0];
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  uint32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (int i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) {
      length = 0;
      break;
    }
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  bool overlong = (length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (length == 0 || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++text;
    return 0xFFFD;
  }
  text += length;
  return cp;
}

}  // namespace kyrcore
