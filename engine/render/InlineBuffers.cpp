/*
 * Takes base64 buffers out of glTF text and hands their bytes over by name. Lift puts a short name
 * in place of every embedded buffer it can decode and stores the bytes, so it must run before Has
 * or Take can find anything. A name carries the buffer's index in mBuffers, and mTaken, kept in
 * step with it, marks those already handed over. Other uris stay in the text as they were.
 */
#include "render/InlineBuffers.h"

#include <array>
#include <charconv>
#include <cctype>
#include <cstring>

namespace kyrcore {
namespace {

// The two types a glTF buffer's data address may carry.
constexpr const char* kBufferPrefixes[] = {"data:application/octet-stream;base64,",
                                           "data:application/gltf-buffer;base64,"};
constexpr char kNamePrefix[] = "inline-buffer-";
// Both markers are negative, so a single test for v < 0 refuses a foreign character and misplaced
// padding alike.
constexpr int kNotBase64 = -1;
constexpr int kPadding = -2;

std::array<int, 256> Base64Values() {
  std::array<int, 256> values;
  values.fill(kNotBase64);
  const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(alphabet[i])] = i;
  values['='] = kPadding;
  return values;
}

// Where the string value of a "uri" key starts (just past its opening quote), searching from `from`;
// npos when there is none.
std::size_t NextUriValue(const std::string& text, std::size_t from) {
  // A plain text search, not a JSON parse: "uri" standing as a value has no colon after it and is
  // passed over.
  for (std::size_t key = text.find("\"uri\"", from); key != std::string::npos;
       key = text.find("\"uri\"", key + 1)) {
    std::size_t at = key + 5;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at >= text.size() || text[at] != ':') continue;
    ++at;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at < text.size() && text[at] == '"') return at + 1;
  }
  return std::string::npos;
}

// The length of the buffer prefix the value at `at` starts with, 0 for none.
std::size_t BufferPrefixAt(const std::string& text, std::size_t at) {
  for (const char* prefix : kBufferPrefixes)
    if (text.compare(at, std::strlen(prefix), prefix) == 0) return std::strlen(prefix);
  return 0;
}

}  // namespace

// Takes padded base64 without line breaks; empty text gives an empty buffer and true. After false,
// out may hold the bytes decoded so far.
bool DecodeBase64(const char* text, std::size_t length, std::vector<unsigned char>& out) {
  static const std::array<int, 256> kValues = Base64Values();
  out.clear();
  if (length % 4 != 0) return false;
  out.reserve(length / 4 * 3);
  for (std::size_t at = 0; at < length; at += 4) {
    int v[4];
    for (int i = 0; i < 4; ++i) v[i] = kValues[static_cast<unsigned char>(text[at + i])];
    const bool last = at + 4 == length;
    // Padding only at the very end, as "xx==" or "xxx=".
    const int padding = last ? (v[3] == kPadding) + (v[2] == kPadding) : 0;
    // Checks the places that must hold digits. "xx=x" counts one padding, so its third place is
    // tested here and refused.
    for (int i = 0; i < 4 - padding; ++i)
      if (v[i] < 0) return false;
    // Four digits of 6 bits make three bytes, with padded places put in as 0 to keep the negative
    // marker out of the bits. "TWE=" is 19, 22, 4, which gives 0x4D6100 and the two bytes 4D 61.
    const unsigned bits =
        (v[0] << 18) | (v[1] << 12) | ((padding < 2 ? v[2] : 0) << 6) | (padding < 1 ? v[3] : 0);
    out.push_back(static_cast<unsigned char>(bits >> 16));
    if (padding < 2) out.push_back(static_cast<unsigned char>(bits >> 8));
    if (padding < 1) out.push_back(static_cast<unsigned char>(bits));
  }
  return true;
}

std::string CInlineBuffers::Lift(const std::string& text) {
  std::string lifted;
  std::size_t copied = 0;
  for (std::size_t value = NextUriValue(text, 0); value != std::string::npos; value = NextUriValue(text, value)) {
    const std::size_t prefix = BufferPrefixAt(text, value);
    // The prefixes contain no quote, so once one has matched, the closing quote lies at or after
    // its end and the length below cannot go negative.
    const std::size_t end = text.find('"', value);
    std::vector<unsigned char> bytes;
    if (prefix == 0 || end == std::string::npos ||
        !DecodeBase64(text.data() + value + prefix, end - value - prefix, bytes))
      continue;
    lifted.append(text, copied, value - copied);
    // The size before push_back is the index the buffer is about to get. Numbers run on over
    // several calls of Lift, so names from different texts do not clash.
    lifted += kNamePrefix + std::to_string(mBuffers.size());
    // The closing quote is not skipped; it is copied with the next stretch of text.
    copied = end;
    mBuffers.push_back(std::move(bytes));
    mTaken.push_back(false);
  }
  lifted.append(text, copied, std::string::npos);
  return lifted;
}

// Gives -1 for a foreign name, a number out of range, trailing characters as in
// "inline-buffer-1x", and a buffer already taken.
int CInlineBuffers::IndexOf(const std::string& name) const {
  const std::size_t prefix = std::strlen(kNamePrefix);
  if (name.compare(0, prefix, kNamePrefix) != 0) return -1;
  std::size_t index = 0;
  const char* end = name.data() + name.size();
  const std::from_chars_result read = std::from_chars(name.data() + prefix, end, index);
  const bool whole = read.ec == std::errc() && read.ptr == end;
  return whole && index < mBuffers.size() && !mTaken[index] ? static_cast<int>(index) : -1;
}

bool CInlineBuffers::Has(const std::string& name) const { return IndexOf(name) >= 0; }

bool CInlineBuffers::Take(const std::string& name, std::vector<unsigned char>& out) {
  const int index = IndexOf(name);
  if (index < 0) return false;
  out = std::move(mBuffers[index]);
  // The emptied slot stays in place, so the indices in other names still hold. A second Take of
  // this name returns false and leaves out alone.
  mTaken[index] = true;
  return true;
}

}  // namespace kyrcore
