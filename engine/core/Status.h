#pragma once
// Status results of the engine and the game: 0 or more is success, negative is failure.
#include <cstdint>

constexpr long S_OK = 0;
// Held in a signed 32-bit type first so that it stays negative where long has 64 bits.
constexpr long E_FAIL = static_cast<int32_t>(0x80004005u);

constexpr bool SUCCEEDED(long status) { return status >= 0; }
constexpr bool FAILED(long status) { return status < 0; }
