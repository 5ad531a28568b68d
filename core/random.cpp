#include "core/random.h"

#include <random>

namespace wedding {

namespace {
std::mt19937& source() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}
}  // namespace

void SeedRandom(uint32_t seed) {
  source().seed(seed);
}

uint32_t Random32() {
  return static_cast<uint32_t>(source()());
}

float RandomUnit() {
  return static_cast<float>(static_cast<double>(Random32()) / 4294967295.0);
}

}  // namespace wedding
