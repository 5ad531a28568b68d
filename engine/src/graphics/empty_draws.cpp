#include "graphics/empty_draws.h"

namespace eng {
namespace {

// The source's share, factor times source, is 0 for a source of alpha 0 (and of colour 0 when
// `colourless`): any factor times a zero source, or the source's own alpha as the factor.
bool sourceAddsNothing(BlendFactor f, bool colourless) {
  return colourless || f == BlendFactor::Zero || f == BlendFactor::SrcAlpha;
}

// The target's factor is 1 in every channel for a source of alpha 0 (and colour 0).
bool targetFactorIsOne(BlendFactor f, bool colourless) {
  switch (f) {
    case BlendFactor::One:
    case BlendFactor::OneMinusSrcAlpha:
      return true;
    case BlendFactor::OneMinusSrcColor:
      return colourless;
    default:  // 0, the source's (0) or the target's own alpha or colour: changes the target
      return false;
  }
}

// Twice the signed area; exactly 0 for a triangle whose corners coincide or lie on one line.
double doubledArea(const Vertex* v) {
  const double ax = double(v[1].x) - v[0].x, ay = double(v[1].y) - v[0].y;
  const double bx = double(v[2].x) - v[0].x, by = double(v[2].y) - v[0].y;
  return ax * by - ay * bx;
}

}  // namespace

bool keepsTargetUnderTransparent(BlendFunc blend, bool colourless) {
  return sourceAddsNothing(blend.src, colourless) && targetFactorIsOne(blend.dst, colourless);
}

bool drawsNothing(const Vertex* v, BlendFunc blend) {
  if (doubledArea(v) == 0) return true;
  bool transparent = true, colourless = true;
  for (int i = 0; i < 3; ++i) {
    transparent = transparent && v[i].a == 0;
    colourless = colourless && v[i].r == 0 && v[i].g == 0 && v[i].b == 0;
  }
  return transparent && keepsTargetUnderTransparent(blend, colourless);
}

}  // namespace eng
