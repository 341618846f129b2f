#pragma once
// The game's random generator: values 0..32767, reproducible from a seed (the game never calls rand()).
namespace kyrcore {
constexpr int kRandMax = 32767;
int Rand();
void SRand(unsigned int seed);
}  // namespace kyrcore
