// Laying text out in lines and rasterising it into a coverage picture for a label.
#pragma once
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/texture.h"
#include "graphics/font.h"

namespace eng::text {

struct Line {
  std::vector<int> codepoints;
  float width = 0;  // pixels
};

struct Layout {
  std::vector<Line> lines;
  float scale = 0;            // font units -> pixels
  float lineHeight = 0;       // pixels
  float ascent = 0;           // pixels above the baseline
  int boldRadius = 0;         // pixels the strokes are thickened by
  int width = 0, height = 0;  // pixel size of the label's picture
};

struct Style {
  float pixelSize = 0;              // em size in pixels
  float wrapWidth = 0;              // pixels; 0 = break only at line feeds
  int boxWidth = 0, boxHeight = 0;  // fixed picture size in pixels, 0 = natural
  bool bold = false;
};

Layout layOut(const Font& font, const std::string& utf8, const Style& style);
// White pixels whose alpha is the text's coverage, aligned within the picture.
Image rasterise(const Font& font, const Layout& layout, TextHAlign h, TextVAlign v);

}  // namespace eng::text
