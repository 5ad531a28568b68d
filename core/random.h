// The game's one uniform random source: pimple shuffles, drop timings, stamp turns, sparkle
// sounds and praise voices.
#pragma once
#include <cstdint>
#include <limits>

namespace wedding {

// Restarts the source at `seed`: the same seed and the same input give the same run. Without a
// call the source starts from a random seed per process.
void seedRandom(uint32_t seed);
// A uniform 32-bit value.
uint32_t random32();
// A uniform value in 0..1: a 32-bit value divided by 4294967295.
float randomUnit();

// random32 as a standard random-bit generator, for std::shuffle and the like.
struct Random32Bits {
  using result_type = uint32_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<uint32_t>::max(); }
  result_type operator()() { return random32(); }
};

}  // namespace wedding
