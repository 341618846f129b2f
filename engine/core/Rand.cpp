#include "core/Rand.h"

#include <cstdint>

namespace kyrcore {
namespace {
uint32_t gState = 1;
}

// The classic linear congruential generator: cheap, 15 bits out, and the same on every machine.
int Rand() {
  gState = gState * 1103515245u + 12345u;
  return static_cast<int>((gState >> 16) & 0x7FFF);
}

void SRand(unsigned int seed) { gState = seed; }

}  // namespace kyrcore
