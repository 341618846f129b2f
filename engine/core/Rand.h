#pragma once
// The game's random generator: values 0..32767, reproducible from a seed (the game never calls rand()).
#include <functional>

namespace kyrcore {
constexpr int kRandMax = 32767;
int Rand();
void SRand(unsigned int seed);

// The seed a fresh run starts from: the calendar time, unless a source was set (a test that must come
// out alike on every run sets one; an empty source puts the calendar back).
using SeedSource = std::function<unsigned int()>;
void SetSeedSource(SeedSource source);
unsigned int StartSeed();
}  // namespace kyrcore
