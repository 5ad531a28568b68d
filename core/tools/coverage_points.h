// A hidden list of points over a body part that measures how much of it a tool has covered.
// Each move strikes at most one point: the first, in list order, under the tool's hit area.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/math.h"

namespace wedding {

class CoveragePoints {
 public:
  // Replaces the list with `points`, in order.
  void fill(const std::vector<eng::Vec2>& points);
  // Fills with `first` the first time it is called and with `later` every time after: a body
  // whose first pass is measured on other points than the passes that follow.
  void fillFirstThen(const std::vector<eng::Vec2>& first, const std::vector<eng::Vec2>& later);
  bool filledOnce() const { return pointsFilledOnce; }
  void clear() { list.clear(); }
  // Removes the first point inside `hitArea` (the later points move up). True when one was struck.
  bool strikeFirstIn(const eng::Rect& hitArea);
  size_t remaining() const { return list.size(); }
  const std::vector<eng::Vec2>& points() const { return list; }

 private:
  std::vector<eng::Vec2> list;
  bool pointsFilledOnce = false;
};

}  // namespace wedding
