#pragma once
// Reading UTF-8 text one code point at a time.
#include <cstdint>

namespace kyrcore {

// The code point at text (advanced past it). A malformed sequence gives U+FFFD and skips one byte.
uint32_t NextCodePoint(const char*& text);

}  // namespace kyrcore
