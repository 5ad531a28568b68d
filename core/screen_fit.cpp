/*
 * Computes the fit from the two width-to-height ratios, shrinking one axis and leaving the other
 * at 1.
 */
#include "core/screen_fit.h"

namespace wedding {

ScreenFit screenFitOf(eng::Size window, eng::Size design) {
  ScreenFit fit;
  if (window.width <= 0 || window.height <= 0) return fit;  // no window yet: no correction
  // A 1920 x 1080 window over a 960 x 640 design gives scaleX 0.84375 and, at scaleY 1, gapX of
  // about 88.9.
  fit.scaleX = (design.width * window.height) / (design.height * window.width);
  if (fit.scaleX > 1.0f) {
    fit.scaleY = 1.0f / fit.scaleX;
    fit.scaleX = 1.0f;
  }
  fit.gapX = design.width * (1.0f / fit.scaleX - 1.0f) * 0.5f;
  fit.gapY = design.height * (1.0f / fit.scaleY - 1.0f) * 0.5f;
  return fit;
}

}  // namespace wedding
