// The picture size cap every decoder (native, browser and the stored form) checks first.
#include "engine/log.h"
#include "graphics/picture_decode.h"

namespace eng::picture {

bool withinCap(uint64_t w, uint64_t h) {
  if (w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels) return true;
  log("picture of %llux%llu pixels refused: over the %dx%d cap", static_cast<unsigned long long>(w),
      static_cast<unsigned long long>(h), kMaxSide, kMaxSide);
  return false;
}

}  // namespace eng::picture
