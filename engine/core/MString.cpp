/*
 * Assignment and appending measure the source, cut it to the room left at a character boundary,
 * move the bytes and then write the terminator. Format prints into a larger local buffer first, so
 * its arguments may point into this string's own text. Null text empties the string on assignment
 * but changes nothing on append.
 */
#include "core/MString.h"

#include <cstdarg>
#include <cstdio>
#include <type_traits>

namespace kyrcore {

static_assert(sizeof(MString) == MString::kCapacity, "MString is exactly its buffer");
static_assert(std::is_trivially_copyable<MString>::value, "MString is copied as plain bytes");

std::size_t Utf8FitLength(const char* text, std::size_t n, std::size_t room) {
  if (n <= room) return n;
  std::size_t cut = room;
  // Step back over continuation bytes so the cut lands on a character boundary.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

void MString::Assign(const char* text) {
  mText[kCapacity - 1] = 0;
  if (!text) {
    mText[0] = 0;
    return;
  }
  if (text == mText) return;
  std::size_t n = Utf8FitLength(text, std::strlen(text), kCapacity - 1);
  std::memmove(mText, text, n);
  mText[n] = 0;
}

MString& MString::operator+=(const char* text) {
  if (!text) return *this;
  std::size_t have = std::strlen(mText);
  // With 398 bytes held the room is 1, so a two-byte character is dropped whole.
  std::size_t n = Utf8FitLength(text, std::strlen(text), kCapacity - 1 - have);
  std::memmove(mText + have, text, n);
  mText[have + n] = 0;
  return *this;
}

int MString::Format(const char* format, ...) {
  char wide[4096];
  va_list args;
  va_start(args, format);
  int written = std::vsnprintf(wide, sizeof(wide), format, args);
  va_end(args);
  Assign(wide);
  // This is the untruncated length from vsnprintf, so it can exceed 399.
  return written;
}

}  // namespace kyrcore
