/*
 * Holds the points still uncovered and drops one per hit, so the remaining count measures
 * progress.
 */
#include "core/tools/coverage_points.h"

namespace wedding {

void CoveragePoints::fill(const std::vector<eng::Vec2>& points) {
  list = points;
}

void CoveragePoints::fillFirstThen(const std::vector<eng::Vec2>& first,
                                   const std::vector<eng::Vec2>& later) {
  // Only this method sets the flag; after fill or clear alone, the next call still uses `first`.
  fill(pointsFilledOnce ? later : first);
  pointsFilledOnce = true;
}

bool CoveragePoints::strikeFirstIn(const eng::Rect& hitArea) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (hitArea.containsPoint(*it)) {
      list.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace wedding
