#include "core/tools/coverage_points.h"

namespace wedding {

void CoveragePoints::fill(const std::vector<eng::Vec2>& points) {
  points_ = points;
}

bool CoveragePoints::strikeFirstIn(const eng::Rect& hitArea) {
  for (auto it = points_.begin(); it != points_.end(); ++it) {
    if (hitArea.containsPoint(*it)) {
      points_.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace wedding
