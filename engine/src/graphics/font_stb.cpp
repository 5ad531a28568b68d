// Fonts through stb_truetype (the browser build, where FreeType is not at hand; it runs inside
// the wasm sandbox). stb trusts the table directory, so every table must lie inside the file.
#include <cmath>
#include <cstdint>

#include "engine/log.h"
#include "graphics/font.h"
#include "graphics/stb.h"

namespace eng::text {
namespace {

uint32_t be32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The table count sits at bytes 4 and 5 past `start`, and 16-byte entries follow the 12-byte
// header. Ten tables at start 0 thus need at least 172 bytes before an entry is read.
bool tablesInside(const std::vector<unsigned char>& bytes, size_t start) {
  if (bytes.size() < start + 12) return false;
  const size_t tables = (size_t{bytes[start + 4]} << 8) | bytes[start + 5];
  if (tables == 0 || bytes.size() < start + 12 + 16 * tables) return false;
  for (size_t i = 0; i < tables; ++i) {
    const unsigned char* entry = bytes.data() + start + 12 + 16 * i;
    // Held in 64 bits because two 32-bit values can add up past 32 bits; a wrapped sum would pass
    // the test below.
    uint64_t offset = be32(entry + 8), length = be32(entry + 12);
    if (offset + length > bytes.size()) return false;
  }
  return true;
}

class StbFont : public Font {
 public:
  // `info` keeps a pointer into these bytes, so they must not be resized or replaced once
  // stbtt_InitFont has run.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};

  float advance(int cp, int next) const override {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info, cp, &adv, &lsb);
    return static_cast<float>(adv + (next ? stbtt_GetCodepointKernAdvance(&info, cp, next) : 0));
  }

  bool render(int cp, float pixelSize, float shift, GlyphBitmap& out) const override {
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, pixelSize);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBoxSubpixel(&info, cp, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
    // A glyph with no ink, such as a space, has an empty box.
    if (x1 <= x0 || y1 <= y0) return false;
    out.left = x0;
    out.top = y0;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.cover.assign(static_cast<size_t>(out.width) * out.height, 0);
    stbtt_MakeCodepointBitmapSubpixel(&info, out.cover.data(), out.width, out.height, out.width,
                                      scale, scale, shift, 0, cp);
    return true;
  }
};

}  // namespace

FontPtr fontFromBytes(std::vector<unsigned char> bytes, const std::string& name) {
  auto font = std::make_shared<StbFont>();
  font->bytes = std::move(bytes);
  // stbtt_GetFontOffsetForIndex reads up to 16 bytes for a font collection, and it runs before the
  // directory is checked.
  if (font->bytes.size() < 16) {
    log("font %s is too short to be a font", name.c_str());
    return nullptr;
  }
  const unsigned char* data = font->bytes.data();
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  // The order matters: a negative offset must not reach the cast, and stbtt_InitFont follows table
  // offsets, so it comes last.
  if (offset < 0 || !tablesInside(font->bytes, static_cast<size_t>(offset)) ||
      !stbtt_InitFont(&font->info, data, offset)) {
    log("font %s is not a TrueType font", name.c_str());
    return nullptr;
  }
  stbtt_GetFontVMetrics(&font->info, &font->ascent, &font->descent, &font->lineGap);
  // The scale for one pixel per em is 1 / unitsPerEm, so its inverse gives the units back: 1/2048
  // becomes 2048. Rounding absorbs the float error.
  font->unitsPerEm =
      static_cast<int>(std::lround(1.0f / stbtt_ScaleForMappingEmToPixels(&font->info, 1.0f)));
  if (font->ascent - font->descent <= 0 || font->unitsPerEm <= 0) return nullptr;
  return font;
}

}  // namespace eng::text
