// Triangles whose texture coordinates leave 0..1, cut into pieces inside which clamping the
// coordinates is linear, so that each piece can carry clamped coordinates and show the same
// pixels as the whole triangle under clamp-to-edge sampling.
#include <algorithm>
#include <array>

#include "bench/peers/peer.h"

namespace wedding::bench::peers {
namespace {

using Polygon = std::vector<PixelVertex>;

PixelVertex mix(const PixelVertex& a, const PixelVertex& b, float t) {
  auto lerp = [t](float x, float y) { return x + (y - x) * t; };
  auto byte = [&](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::clamp(lerp(x, y) + 0.5f, 0.0f, 255.0f));
  };
  return {lerp(a.x, b.x), lerp(a.y, b.y), lerp(a.u, b.u), lerp(a.v, b.v),
          byte(a.r, b.r), byte(a.g, b.g), byte(a.b, b.b), byte(a.a, b.a)};
}

// The part of `in` where side(vertex) >= 0 (side is linear in the vertex).
template <class Side>
Polygon keep(const Polygon& in, Side side) {
  Polygon out;
  for (size_t i = 0; i < in.size(); ++i) {
    const PixelVertex& a = in[i];
    const PixelVertex& b = in[(i + 1) % in.size()];
    const float sa = side(a), sb = side(b);
    if (sa >= 0) out.push_back(a);
    if ((sa < 0) != (sb < 0)) out.push_back(mix(a, b, sa / (sa - sb)));
  }
  return out;
}

// The three bands of one coordinate: below 0, 0..1, above 1.
template <class Get>
std::array<Polygon, 3> bands(const Polygon& p, Get get) {
  return {keep(p, [&](const PixelVertex& v) { return -get(v); }),
          keep(keep(p, [&](const PixelVertex& v) { return get(v); }),
               [&](const PixelVertex& v) { return 1 - get(v); }),
          keep(p, [&](const PixelVertex& v) { return get(v) - 1; })};
}

bool inRange(const PixelVertex& v) {
  return v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1;
}

void appendFan(const Polygon& p, std::vector<PixelVertex>& out) {
  for (size_t i = 1; i + 1 < p.size(); ++i)
    for (const PixelVertex* v : {&p[0], &p[i], &p[i + 1]}) {
      PixelVertex c = *v;
      c.u = std::clamp(c.u, 0.0f, 1.0f);
      c.v = std::clamp(c.v, 0.0f, 1.0f);
      out.push_back(c);
    }
}

}  // namespace

std::vector<PixelVertex> clampTextureCoordinates(const PixelVertex* vertices, size_t count) {
  std::vector<PixelVertex> out;
  for (size_t t = 0; t + 2 < count; t += 3) {
    const PixelVertex* tri = vertices + t;
    if (inRange(tri[0]) && inRange(tri[1]) && inRange(tri[2])) {
      out.insert(out.end(), tri, tri + 3);
      continue;
    }
    for (const Polygon& column :
         bands(Polygon(tri, tri + 3), [](const PixelVertex& v) { return v.u; }))
      for (const Polygon& piece : bands(column, [](const PixelVertex& v) { return v.v; }))
        appendFan(piece, out);
  }
  return out;
}

}  // namespace wedding::bench::peers
