/*
 * Chooses a page size by trial: pack() skips empty sizes, sorts the rest and has packAtWidth() lay
 * them out once per candidate width. A layout tracks its skyline as segments in x order covering
 * the page width without gaps; restingHeight() reads it and raise() rewrites it after each
 * placement. The trials share one boxes vector, copied when a trial wins.
 */
#include "graphics/page_packing.h"

#include <algorithm>
#include <numeric>

namespace eng::packing {
namespace {

struct Segment {
  int x, width, y;  // the skyline is at height y from x to x + width
};

// The height a box `width` wide would sit at if its left edge were at `x`.
int restingHeight(const std::vector<Segment>& sky, int x, int width) {
  int y = 0;
  // Spans that only touch do not overlap: a box at x 4, 4 wide, ignores a segment ending at 4 or
  // starting at 8.
  for (const Segment& s : sky)
    if (s.x < x + width && s.x + s.width > x) y = std::max(y, s.y);
  return y;
}

void raise(std::vector<Segment>& sky, const Box& box) {
  std::vector<Segment> next;
  for (const Segment& s : sky) {
    if (s.x + s.width <= box.x || s.x >= box.x + box.width) {
      next.push_back(s);
      continue;
    }
    // The uncovered ends survive: a segment 0..10 at y 0 under a box 4 wide, 3 high at x 0 leaves
    // {4, 6, 0} beside the new {0, 4, 3}.
    if (s.x < box.x) next.push_back({s.x, box.x - s.x, s.y});
    if (s.x + s.width > box.x + box.width)
      next.push_back({box.x + box.width, s.x + s.width - box.x - box.width, s.y});
  }
  next.push_back({box.x, box.width, box.y + box.height});
  // The box's segment was appended last; the merge below and the early break in packAtWidth() need
  // ascending x.
  std::sort(next.begin(), next.end(), [](const Segment& a, const Segment& b) { return a.x < b.x; });
  sky.clear();
  for (const Segment& s : next) {
    if (!sky.empty() && sky.back().y == s.y)
      sky.back().width += s.width;
    else
      sky.push_back(s);
  }
}

// The page height `pageWidth` needs, the boxes placed in `boxes`.
int packAtWidth(const std::vector<Box>& sizes, const std::vector<size_t>& order, int pageWidth,
                std::vector<Box>& boxes) {
  std::vector<Segment> sky{{0, pageWidth, 0}};
  int height = 0;
  for (size_t i : order) {
    Box best{0, 0, sizes[i].width, sizes[i].height};
    int bestTop = -1;
    for (const Segment& s : sky) {
      if (s.x + best.width > pageWidth) break;
      const int y = restingHeight(sky, s.x, best.width);
      // Strictly lower, so the leftmost spot wins a tie.
      if (bestTop < 0 || y + best.height < bestTop) {
        bestTop = y + best.height;
        best.x = s.x;
        best.y = y;
      }
    }
    boxes[i] = best;
    raise(sky, best);
    height = std::max(height, bestTop);
  }
  return height;
}

}  // namespace

bool pack(const std::vector<Box>& sizes, int maxSide, Packed& out) {
  std::vector<size_t> order;
  int widest = 0, summed = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i].width <= 0 || sizes[i].height <= 0) continue;
    order.push_back(i);
    widest = std::max(widest, sizes[i].width);
    summed += sizes[i].width;
  }
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sizes[a].height != sizes[b].height ? sizes[a].height > sizes[b].height
                                              : sizes[a].width > sizes[b].width;
  });
  if (widest > maxSide) return false;
  Packed best;
  long long bestArea = -1;
  std::vector<Box> boxes(sizes.size());
  auto tryWidth = [&](int width) {
    const int height = packAtWidth(sizes, order, width, boxes);
    const long long area = static_cast<long long>(width) * height;
    if (height > maxSide || (bestArea >= 0 && area >= bestArea)) return;
    bestArea = area;
    best = {width, height, boxes};
  };
  // Coarse steps over every width, then each width around the best of them.
  const int last = std::min(std::max(summed, 1), maxSide);
  constexpr int kStep = 16;
  // At the summed width one row holds everything, so wider pages gain nothing. With widest 50,
  // summed 200 and maxSide 1024 this tries 50, 66, up to 194; if 194 wins, the next pass tries 178
  // to 200.
  for (int width = std::max(widest, 1); width <= last; width += kStep) tryWidth(width);
  const int around = best.width;
  for (int width = std::max(widest, around - kStep); width <= std::min(last, around + kStep);
       ++width)
    tryWidth(width);
  if (bestArea < 0) return false;
  if (order.empty()) best = {1, 1, std::vector<Box>(sizes.size())};
  out = best;
  return true;
}

}  // namespace eng::packing
