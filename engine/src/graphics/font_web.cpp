// Fonts in the browser build: the browser reads the font (a FontFace made from its bytes) and
// draws each glyph with canvas text, so no font parser runs inside the wasm but one for the
// four metrics the layout needs before anything is drawn (unitsPerEm, ascent, descent, gap).
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/log.h"
#include "graphics/font.h"

// clang-format off
// The face's number, the same for the same bytes; -1 when the browser refuses them.
EM_JS(int, wedding_font_open, (const unsigned char* data, size_t size), {
  return Module.weddingFonts.open(HEAPU8.subarray(data, data + size));
});
EM_JS(double, wedding_font_measure, (int face, int cp, int next, double size), {
  return Module.weddingFonts.measure(face, cp, next, size);
});
// Draws the glyph and writes its box (left, top, width, height) to `box`; 0 when it is empty.
EM_JS(int, wedding_font_draw, (int face, int cp, double size, double shift, int* box), {
  const drawn = Module.weddingFonts.draw(face, cp, size, shift);
  if (!drawn) return 0;
  HEAP32.set(drawn, box >> 2);
  return 1;
});
EM_JS(void, wedding_font_cover, (uint8_t* out), { HEAPU8.set(Module.weddingFonts.cover(), out); });
// clang-format on

namespace eng::text {
namespace {

struct Metrics {
  int unitsPerEm = 0, ascent = 0, descent = 0, lineGap = 0;
};

uint32_t be16(const std::vector<unsigned char>& b, size_t at) {
  return (uint32_t{b[at]} << 8) | b[at + 1];
}

uint32_t be32(const std::vector<unsigned char>& b, size_t at) {
  return (be16(b, at) << 16) | be16(b, at + 2);
}

// The metrics from the "head" and "hhea" tables of a TrueType or OpenType font; false when the
// directory or either table is not inside the bytes.
bool readMetrics(const std::vector<unsigned char>& b, Metrics& m) {
  if (b.size() < 12) return false;
  const size_t tables = be16(b, 4);
  if (b.size() < 12 + 16 * tables) return false;
  size_t head = 0, hhea = 0;
  for (size_t i = 0; i < tables; ++i) {
    const size_t entry = 12 + 16 * i;
    const uint64_t offset = be32(b, entry + 8), length = be32(b, entry + 12);
    if (offset + length > b.size()) return false;
    if (std::equal(b.begin() + entry, b.begin() + entry + 4, "head") && length >= 54) head = offset;
    if (std::equal(b.begin() + entry, b.begin() + entry + 4, "hhea") && length >= 36) hhea = offset;
  }
  if (!head || !hhea) return false;
  auto signed16 = [&](size_t at) { return static_cast<int>(static_cast<int16_t>(be16(b, at))); };
  m.unitsPerEm = static_cast<int>(be16(b, head + 18));
  m.ascent = signed16(hhea + 4);
  m.descent = signed16(hhea + 6);
  m.lineGap = signed16(hhea + 8);
  return m.unitsPerEm >= 16 && m.ascent - m.descent > 0;
}

class CanvasFont : public Font {
 public:
  explicit CanvasFont(int face) : face_(face) {}

  // Advances are measured at one pixel per font unit, so they come in font units; a pair's
  // kerning is what the pair measures beyond its two glyphs.
  float advance(int cp, int next) const override {
    const uint64_t pair = (uint64_t(uint32_t(cp)) << 32) | uint32_t(next);
    if (auto it = advances_.find(pair); it != advances_.end()) return it->second;
    const float a =
        static_cast<float>(wedding_font_measure(face_, cp, next, static_cast<double>(unitsPerEm)));
    advances_[pair] = a;
    return a;
  }

  bool render(int cp, float pixelSize, float shift, GlyphBitmap& out) const override {
    if (!(pixelSize > 0) || pixelSize > 2048) return false;
    int box[4] = {0, 0, 0, 0};
    if (!wedding_font_draw(face_, cp, pixelSize, shift, box)) return false;
    out.left = box[0];
    out.top = box[1];
    out.width = box[2];
    out.height = box[3];
    out.cover.assign(static_cast<size_t>(out.width) * out.height, 0);
    wedding_font_cover(out.cover.data());
    return true;
  }

 private:
  int face_;
  mutable std::unordered_map<uint64_t, float> advances_;
};

}  // namespace

FontPtr fontFromBytes(std::vector<unsigned char> bytes, const std::string& name) {
  Metrics m;
  if (!readMetrics(bytes, m)) {
    log("font %s is not a TrueType font", name.c_str());
    return nullptr;
  }
  const int face = wedding_font_open(bytes.data(), bytes.size());
  if (face < 0) {
    log("font %s is not a font the browser can read", name.c_str());
    return nullptr;
  }
  auto font = std::make_shared<CanvasFont>(face);
  font->unitsPerEm = m.unitsPerEm;
  font->ascent = m.ascent;
  font->descent = m.descent;
  font->lineGap = m.lineGap;
  return font;
}

}  // namespace eng::text
