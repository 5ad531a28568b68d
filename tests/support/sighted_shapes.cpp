// The sighted player's plain helpers: boxes and grids of window points, the to-and-fro order
// of a rub, a picture turned as drawn.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "support/sighted_tools.h"

namespace wedding {

PixelBox Widened(PixelBox b, float by) {
  // The margin is cut to whole pixels: 7.9 moves each side out by 7 and adds 14 to the width.
  // Nothing is clipped to the window, so x and y may go negative.
  const int d = static_cast<int>(by);
  return {b.x - d, b.y - d, b.width + 2 * d, b.height + 2 * d};
}

eng::Vec2 CentreOf(PixelBox b) {
  return {b.x + b.width / 2.0f, b.y + b.height / 2.0f};
}

std::vector<eng::Vec2> Grid(PixelBox b, float dx, float dy) {
  std::vector<eng::Vec2> points;
  // Points sit in the middle of their cells: a box at x 0, 100 wide, with dx 36 gives 18, 54 and
  // 90. Both steps must be above zero, or the loops never end.
  for (float y = b.y + dy / 2; y < b.y + b.height; y += dy)
    for (float x = b.x + dx / 2; x < b.x + b.width; x += dx) points.push_back({x, y});
  return points;
}

void SightedDebug(const char* format, ...) {
  if (!std::getenv("SIGHTED_DEBUG")) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
}

std::vector<eng::Vec2> Serpentine(std::vector<eng::Vec2> points, float rowHeight) {
  // Rows are fixed bands of window y, not counted from the first point: with a height of 40, y 39
  // is row 0 and y 41 is row 1. Within a band only x decides the order.
  auto row = [rowHeight](eng::Vec2 p) { return static_cast<int>(std::floor(p.y / rowHeight)); };
  std::sort(points.begin(), points.end(), [&](eng::Vec2 a, eng::Vec2 b) {
    const int ra = row(a), rb = row(b);
    if (ra != rb) return ra < rb;
    return (ra % 2 == 0) ? a.x < b.x : a.x > b.x;
  });
  return points;
}

PixelBox BoxAround(const std::vector<eng::Vec2>& points, float margin, int width, int height) {
  if (points.empty()) return {};
  float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
  for (eng::Vec2 p : points) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const int left = std::max(0, static_cast<int>(x0 - margin));
  const int top = std::max(0, static_cast<int>(y0 - margin));
  // The + 1 makes this an exclusive edge: a single point at x 10 with no margin gives left 10,
  // right 11, width 1.
  const int right = std::min(width, static_cast<int>(x1 + margin) + 1);
  const int bottom = std::min(height, static_cast<int>(y1 + margin) + 1);
  return {left, top, right - left, bottom - top};
}

eng::Image Turned(const eng::Image& picture, float degrees) {
  if (degrees == 0 || picture.empty()) return picture;
  const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
  // The diagonal fits every angle: a 30 by 40 picture gets a 50 by 50 canvas.
  const int side = static_cast<int>(std::ceil(std::hypot(picture.width, picture.height)));
  eng::Image out;
  out.width = out.height = side;
  out.pixels.assign(static_cast<size_t>(side) * side * 4, 0);
  const float cx = picture.width / 2.0f, cy = picture.height / 2.0f, oc = side / 2.0f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // y grows downward, so this turn is clockwise on screen; sample the source backwards.
      const float dx = x - oc, dy = y - oc;
      // At 90 degrees, the output pixel 10 right of the centre reads the source 10 above it, so
      // the top turns to the right.
      const int sx = static_cast<int>(std::lround(cx + dx * c + dy * s));
      const int sy = static_cast<int>(std::lround(cy - dx * s + dy * c));
      // Canvas pixels that fall outside the source keep their zero alpha.
      if (sx < 0 || sy < 0 || sx >= picture.width || sy >= picture.height) continue;
      const eng::Color4B p = picture.at(sx, sy);
      uint8_t* o = &out.pixels[(static_cast<size_t>(y) * side + x) * 4];
      o[0] = p.r, o[1] = p.g, o[2] = p.b, o[3] = p.a;
    }
  }
  return out;
}

}  // namespace wedding
