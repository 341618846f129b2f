#pragma once
// MString: the engine's text type, a fixed 400-byte in-place buffer of UTF-8 text.
// Copies truncate at 399 bytes (never inside a multibyte character) and never overflow.
#include <cstddef>
#include <cstring>

namespace kyrcore {

class MString {
public:
  static constexpr std::size_t kCapacity = 400;

  // The last byte is written once here and never by index, so every MString stays terminated however
  // its bytes are written later.
  MString() {
    mText[0] = 0;
    mText[kCapacity - 1] = 0;
  }
  MString(const char* text) { Assign(text); }  // NOLINT: implicit by design, as the game passes literals
  MString(const MString& other) = default;
  MString& operator=(const MString& other) = default;
  MString& operator=(const char* text) {
    Assign(text);
    return *this;
  }

  MString operator+(const MString& other) const {
    MString r(*this);
    r += other;
    return r;
  }
  MString operator+(const char* text) const {
    MString r(*this);
    r += text;
    return r;
  }
  MString& operator+=(const MString& other) { return *this += other.mText; }
  MString& operator+=(const char* text);

  bool operator==(const MString& other) const { return std::strcmp(mText, other.mText) == 0; }
  bool operator!=(const MString& other) const { return !(*this == other); }
  bool operator==(const char* text) const { return std::strcmp(mText, text ? text : "") == 0; }
  bool operator!=(const char* text) const { return !(*this == text); }

  // Writable up to the byte before the last: an index from the last on reaches a scratch byte, so the
  // text always keeps its terminator.
  char& operator[](std::size_t i) {
    if (i < kCapacity - 1) return mText[i];
    static thread_local char sScratch;
    sScratch = 0;
    return sScratch;
  }
  char operator[](std::size_t i) const { return i < kCapacity ? mText[i] : 0; }

  // The spelling is the engine's own.
  int Lenght() const { return static_cast<int>(std::strlen(mText)); }
  bool IsEmpty() const { return mText[0] == 0; }
  const char* c_str() const { return mText; }
  char* GetBuffer() {
    mText[kCapacity - 1] = 0;
    return mText;
  }
  operator char*() { return GetBuffer(); }
  operator const char*() const { return mText; }

  // printf into the buffer, truncating.
  int Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
  void Assign(const char* text);
  char mText[kCapacity];
};

// Truncation that never cuts a UTF-8 sequence: returns how many of the n bytes fit in room.
std::size_t Utf8FitLength(const char* text, std::size_t n, std::size_t room);

}  // namespace kyrcore

using kyrcore::MString;
