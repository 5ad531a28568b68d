// Affine transform composition, inversion and rectangle bounds.
#include "engine/math.h"

#include <algorithm>
#include <limits>

namespace eng {

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
  AffineTransform r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

AffineTransform AffineTransform::inverse() const {
  const float det = a * d - b * c;
  if (det == 0.0f) {
    // A node squashed to nothing (scale 0) has no inverse: every point maps to infinity, so
    // no hit test against it can succeed.
    const float inf = std::numeric_limits<float>::infinity();
    return {0, 0, 0, 0, inf, inf};
  }
  const float inv = 1.0f / det;
  AffineTransform r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = (c * ty - d * tx) * inv;
  r.ty = (b * tx - a * ty) * inv;
  return r;
}

Rect AffineTransform::apply(const Rect& r) const {
  const Vec2 p1 = apply(Vec2{r.getMinX(), r.getMinY()});
  const Vec2 p2 = apply(Vec2{r.getMaxX(), r.getMinY()});
  const Vec2 p3 = apply(Vec2{r.getMinX(), r.getMaxY()});
  const Vec2 p4 = apply(Vec2{r.getMaxX(), r.getMaxY()});
  const float minX = std::min({p1.x, p2.x, p3.x, p4.x});
  const float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
  const float minY = std::min({p1.y, p2.y, p3.y, p4.y});
  const float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
