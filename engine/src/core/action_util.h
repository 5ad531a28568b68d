// Small helpers shared by the action files.
#pragma once
#include <algorithm>
#include <cmath>

#include "core/internal.h"

namespace eng::internal {

// Progress 0..1 of an action `elapsed` seconds into `duration`; within the tolerance of the
// end it is exactly 1, so the last frame lands on the end value.
inline float progressOf(double elapsed, double duration) {
  if (duration <= kTimeEpsilon || elapsed + kTimeEpsilon >= duration) return 1.0f;
  return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

// Durations are never negative (or NaN).
inline double clampDuration(float seconds) {
  return std::isfinite(seconds) && seconds > 0 ? static_cast<double>(seconds) : 0.0;
}

}  // namespace eng::internal
