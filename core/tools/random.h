// The game's one uniform random source: pimple shuffles, drop timings, stamp turns, sparkle
// sounds and praise voices.
#pragma once
#include <cstdint>

namespace wedding {

// A uniform 32-bit value.
uint32_t Random32();
// A uniform value in 0..1: a 32-bit value divided by 4294967295.
float RandomUnit();

}  // namespace wedding
