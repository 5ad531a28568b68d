/*
 * Keeps one Mersenne Twister for the process, built on first use, which reseeding and draws share.
 */
#include "core/random.h"

#include <random>

namespace wedding {

namespace {
std::mt19937& source() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}
}  // namespace

void seedRandom(uint32_t seed) {
  source().seed(seed);
}

uint32_t random32() {
  return static_cast<uint32_t>(source()());
}

float randomUnit() {
  // Dividing as double keeps all 32 bits until the final rounding to float; the largest draw gives
  // exactly 1.
  return static_cast<float>(static_cast<double>(random32()) / 4294967295.0);
}

}  // namespace wedding
