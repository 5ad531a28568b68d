// How the window's shape differs from the design frame's. The exact-fit view stretches each axis
// on its own; a node scaled by (scaleX, scaleY) keeps its proportions on screen, and gapX / gapY
// are half the extra width / height, in design units, that a wider / taller window offers, which
// edge items move outward by.
#pragma once
#include "engine/math.h"

namespace wedding {

struct ScreenFit {
  float scaleX = 1.0f, scaleY = 1.0f, gapX = 0.0f, gapY = 0.0f;
};

// The fit of a window of `window` pixels over a design frame of `design` units (32-bit float
// arithmetic throughout, in the order the values were always computed in).
ScreenFit screenFitOf(eng::Size window, eng::Size design);

}  // namespace wedding
