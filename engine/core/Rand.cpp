#include "core/Rand.h"

#include <cstdint>
#include <ctime>
#include <utility>

namespace kyrcore {
namespace {
uint32_t gState = 1;
SeedSource gSeedSource;
}  // namespace

// The classic linear congruential generator: cheap, 15 bits out, and the same on every machine.
int Rand() {
  gState = gState * 1103515245u + 12345u;
  return static_cast<int>((gState >> 16) & 0x7FFF);
}

void SRand(unsigned int seed) { gState = seed; }

void SetSeedSource(SeedSource source) { gSeedSource = std::move(source); }

unsigned int StartSeed() {
  return gSeedSource ? gSeedSource() : static_cast<unsigned int>(std::time(nullptr));
}

}  // namespace kyrcore
