// Reading saved pictures and screenshots in tests: pixels by design coordinates, mean colour
// differences over a box, and the box where two pictures differ.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/texture.h"
#include "support/picture_file.h"

namespace wedding::probe {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* at(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

inline Picture FromImage(const eng::Image& image) {
  return Picture{image.width, image.height, image.pixels};
}

inline Picture ReadPng(const std::string& path) {
  return FromImage(ReadPictureFile(path));
}

inline int ColourDistance(const unsigned char* a, const unsigned char* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Mean colour difference of two same-sized pictures over a box given in pixels with y up (the
// design box of a picture drawn at design size).
inline double MeanDifference(const Picture& a, const Picture& b, const eng::Rect& box) {
  double sum = 0;
  int n = 0;
  const int x0 = std::max(0, int(box.getMinX())), x1 = std::min(a.width, int(box.getMaxX()));
  const int y0 = std::max(0, int(a.height - box.getMaxY()));
  const int y1 = std::min(a.height, int(a.height - box.getMinY()));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++n) sum += ColourDistance(a.at(x, y), b.at(x, y));
  return n ? sum / (3.0 * n) : 0;
}

// Pixel rows and columns (top row first) where two same-sized pictures differ by more than
// `threshold` summed over red, green and blue; empty (right < left) when they are alike.
struct PixelBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < left; }
};

inline PixelBox DifferenceBox(const Picture& a, const Picture& b, int threshold = 60) {
  PixelBox box;
  for (int y = 0; y < std::min(a.height, b.height); ++y)
    for (int x = 0; x < std::min(a.width, b.width); ++x) {
      if (ColourDistance(a.at(x, y), b.at(x, y)) <= threshold) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  return box;
}

// Among the pixels where `a` and `b` differ (what one change drew), the share where `a` and `c`
// differ too (what a second change touched as well).
inline double SharedChangeShare(const Picture& a, const Picture& b, const Picture& c,
                                int threshold = 60) {
  int drawn = 0, both = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (ColourDistance(a.at(x, y), b.at(x, y)) <= threshold) continue;
      ++drawn;
      both += ColourDistance(a.at(x, y), c.at(x, y)) > threshold;
    }
  return drawn ? double(both) / drawn : 0;
}

}  // namespace wedding::probe
