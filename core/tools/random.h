// One uniform random source for the tool scenes: pimple shuffles, drop timings, stamp turns.
#pragma once
#include <cstdint>

// A uniform 32-bit value.
uint32_t Random32();
// A uniform value in 0..1: a 32-bit value divided by 4294967295.
float RandomUnit();
