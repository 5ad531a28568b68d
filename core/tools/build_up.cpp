/*
 * Raises a sprite's opacity rub by rub and jumps to full once the threshold has been reached.
 */
#include "core/tools/build_up.h"

#include <algorithm>

namespace wedding {

void BuildUp::attach(eng::Sprite* shown, int stepSize, int completeAt, int start) {
  node = shown;
  step = stepSize;
  completeFrom = completeAt;
  level = start;
  show();
}

BuildUpStep BuildUp::rub() {
  if (level == kFull) return BuildUpStep::kWasFull;
  // Tested before adding: from 0 with step 50 and threshold 200, four rubs grow to 200 and the
  // fifth completes.
  if (level >= completeFrom) {
    level = kFull;
    show();
    return BuildUpStep::kCompleted;
  }
  level = std::min(level + step, kFull);
  show();
  return BuildUpStep::kGrew;
}

}  // namespace wedding
