// TrueType fonts, loaded once per resolved file and shared by every label that uses them.
// Natively FreeType reads them (it checks every table and glyph offset itself, so any bytes are
// safe); in the browser build the browser reads them and draws the glyphs (font_web.cpp).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng::text {

// A glyph's coverage; (left, top) is its top-left pixel from the pen on the baseline, y down.
struct GlyphBitmap {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> cover;
};

class Font {
 public:
  virtual ~Font() = default;
  // Advance of `cp` in font units, with the kerning towards `next` (0: none).
  virtual float advance(int cp, int next) const = 0;
  // The glyph at `pixelSize` per em, shifted right by `shift` (0..1) of a pixel; false when it
  // draws nothing.
  virtual bool render(int cp, float pixelSize, float shift, GlyphBitmap& out) const = 0;

  int unitsPerEm = 0;
  int ascent = 0, descent = 0, lineGap = 0;  // font units
};
using FontPtr = std::shared_ptr<const Font>;

// The font through the search folders, or nullptr (with a line saying why) when it is missing
// or not a usable scalable font.
FontPtr loadFont(const std::string& fileName);
// The same from bytes in memory; `name` only goes into the line.
FontPtr fontFromBytes(std::vector<unsigned char> bytes, const std::string& name);

}  // namespace eng::text
