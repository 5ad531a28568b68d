// TrueType fonts, loaded once per resolved file and shared by every label that uses them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "graphics/stb.h"

namespace eng::text {

struct Font {
  std::vector<unsigned char> bytes;  // stb_truetype reads the file in place
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;  // font units
};
using FontPtr = std::shared_ptr<const Font>;

// The font through the search folders, or nullptr when it is missing or not a TrueType font.
FontPtr loadFont(const std::string& fileName);

}  // namespace eng::text
