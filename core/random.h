// The game's one uniform random source: pimple shuffles, drop timings, stamp turns, sparkle
// sounds and praise voices.
#pragma once
#include <cstdint>

namespace wedding {

// Restarts the source at `seed`: the same seed and the same input give the same run. Without a
// call the source starts from a random seed per process.
void seedRandom(uint32_t seed);
// A uniform 32-bit value.
uint32_t random32();
// A uniform value in 0..1: a 32-bit value divided by 4294967295.
float randomUnit();

}  // namespace wedding
