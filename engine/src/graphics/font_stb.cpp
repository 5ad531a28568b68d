// Fonts through stb_truetype (the browser build, where FreeType is not at hand; it runs inside
// the wasm sandbox). stb trusts the table directory, so every table must lie inside the file.
#include <algorithm>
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

uint32_t be16(const unsigned char* p) {
  return (uint32_t{p[0]} << 8) | p[1];
}

struct Table {
  size_t offset = 0, length = 0;
  bool found = false;
};

// The table `tag` of the directory at `start` (tablesInside has held every one to the file).
Table tableOf(const std::vector<unsigned char>& bytes, size_t start, const char* tag) {
  const size_t tables = be16(bytes.data() + start + 4);
  for (size_t i = 0; i < tables; ++i) {
    const unsigned char* entry = bytes.data() + start + 12 + 16 * i;
    if (std::equal(tag, tag + 4, entry)) return {be32(entry + 8), be32(entry + 12), true};
  }
  return {};
}

// Whether the outline of the glyph in [g, end) lies inside it, as stb reads it: a simple glyph's
// contours, instructions, flags and coordinates; a composite's components, each a simple glyph
// of the font (nesting and cycles are refused: stb follows them without a bound).
bool simpleGlyphInside(const unsigned char* b, size_t g, size_t end);

bool glyphInside(const unsigned char* b, size_t glyf, const std::vector<size_t>& starts,
                 size_t index) {
  const size_t g = glyf + starts[index], end = glyf + starts[index + 1];
  if (end <= g) return true;  // an empty glyph
  if (g + 10 > end) return false;
  const int16_t contours = static_cast<int16_t>(be16(b + g));
  if (contours >= 0) return simpleGlyphInside(b, g, end);
  for (size_t at = g + 10;;) {
    if (at + 4 > end) return false;
    const uint32_t flags = be16(b + at), component = be16(b + at + 2);
    at += 4 + ((flags & 1) ? 4 : 2) +
          ((flags & 8)      ? 2
           : (flags & 0x40) ? 4
           : (flags & 0x80) ? 8
                            : 0);
    if (at > end || component + 1 >= starts.size()) return false;
    const size_t cg = glyf + starts[component], cend = glyf + starts[component + 1];
    if (component == index || (cend > cg + 2 && static_cast<int16_t>(be16(b + cg)) < 0))
      return false;
    if (!(flags & 0x20)) return true;
  }
}

bool simpleGlyphInside(const unsigned char* b, size_t g, size_t end) {
  const size_t contours = be16(b + g);
  if (contours == 0) return true;
  size_t at = g + 10 + 2 * contours;
  if (at + 2 > end) return false;
  const size_t points = 1 + size_t{be16(b + at - 2)};
  at += 2 + be16(b + at);  // the instructions
  size_t coordinates = 0;
  for (size_t i = 0; i < points;) {
    if (at >= end) return false;
    const unsigned flags = b[at++];
    size_t repeat = 1;
    if (flags & 8) {
      if (at >= end) return false;
      repeat += b[at++];
    }
    const size_t x = (flags & 2)    ? 1
                     : (flags & 16) ? 0
                                    : 2,
                 y = (flags & 4)    ? 1
                     : (flags & 32) ? 0
                                    : 2;
    coordinates += std::min(repeat, points - i) * (x + y);
    i += repeat;
  }
  return at + coordinates <= end;
}

// stb_truetype 1.26 reads the fields below without checking them against their tables: every
// one it reads to open the font and draw a glyph must lie inside its table, and every glyph's
// outline inside "glyf".
bool fieldsInside(const std::vector<unsigned char>& bytes, size_t start) {
  const Table head = tableOf(bytes, start, "head"), maxp = tableOf(bytes, start, "maxp"),
              hhea = tableOf(bytes, start, "hhea"), hmtx = tableOf(bytes, start, "hmtx"),
              cmap = tableOf(bytes, start, "cmap"), loca = tableOf(bytes, start, "loca"),
              glyf = tableOf(bytes, start, "glyf");
  if (!head.found || head.length < 54 || !maxp.found || maxp.length < 6 || !hhea.found ||
      hhea.length < 36 || !hmtx.found || !cmap.found || cmap.length < 4)
    return false;
  const unsigned char* b = bytes.data();
  // Glyphs past the long metrics keep the last advance and a 2-byte side bearing each.
  const size_t longMetrics = be16(b + hhea.offset + 34), glyphCount = be16(b + maxp.offset + 4);
  if (longMetrics == 0 ||
      4 * longMetrics + 2 * (glyphCount > longMetrics ? glyphCount - longMetrics : 0) > hmtx.length)
    return false;
  const size_t encodings = be16(b + cmap.offset + 2);
  if (4 + 8 * encodings > cmap.length) return false;
  for (size_t i = 0; i < encodings; ++i) {
    const size_t at = be32(b + cmap.offset + 4 + 8 * i + 4);
    if (at + 8 > cmap.length) return false;
    // Formats 12 and 13 count their groups in 32 bits: all of them must be there.
    const uint32_t format = be16(b + cmap.offset + at);
    if ((format == 12 || format == 13) &&
        (at + 16 > cmap.length ||
         16 + 12 * uint64_t{be32(b + cmap.offset + at + 12)} > cmap.length - at))
      return false;
  }
  if (!glyf.found) return true;  // an outline-less font draws nothing
  const bool longOffsets = be16(b + head.offset + 50) != 0;
  const size_t glyphs = be16(b + maxp.offset + 4), step = longOffsets ? 4 : 2;
  if (!loca.found || (glyphs + 1) * step > loca.length) return false;
  std::vector<size_t> starts(glyphs + 1);
  for (size_t g = 0; g <= glyphs; ++g) {
    const unsigned char* p = b + loca.offset + g * step;
    starts[g] = longOffsets ? be32(p) : size_t{be16(p)} * 2;
    if (starts[g] > glyf.length) return false;
  }
  for (size_t g = 0; g < glyphs; ++g)
    if (!glyphInside(b, glyf.offset, starts, g)) return false;
  return true;
}

class StbFont : public Font {
 public:
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  int glyphCount = 0;

  // A character map may name glyphs the font does not have: those are the missing glyph (0).
  int glyphOf(int cp) const {
    const int glyph = stbtt_FindGlyphIndex(&info, cp);
    return glyph >= 0 && glyph < glyphCount ? glyph : 0;
  }

  float advance(int cp, int next) const override {
    int adv = 0, lsb = 0;
    const int glyph = glyphOf(cp);
    stbtt_GetGlyphHMetrics(&info, glyph, &adv, &lsb);
    return static_cast<float>(adv +
                              (next ? stbtt_GetGlyphKernAdvance(&info, glyph, glyphOf(next)) : 0));
  }

  bool render(int cp, float pixelSize, float shift, GlyphBitmap& out) const override {
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, pixelSize);
    int x0, y0, x1, y1;
    const int glyph = glyphOf(cp);
    stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return false;
    out.left = x0;
    out.top = y0;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.cover.assign(static_cast<size_t>(out.width) * out.height, 0);
    stbtt_MakeGlyphBitmapSubpixel(&info, out.cover.data(), out.width, out.height, out.width, scale,
                                  scale, shift, 0, glyph);
    return true;
  }
};

}  // namespace

FontPtr fontFromBytes(std::vector<unsigned char> bytes, const std::string& name) {
  auto font = std::make_shared<StbFont>();
  font->bytes = std::move(bytes);
  if (font->bytes.size() < 16) {
    log("font %s is too short to be a font", name.c_str());
    return nullptr;
  }
  const int offset = stbtt_GetFontOffsetForIndex(font->bytes.data(), 0);
  if (offset < 0 || !tablesInside(font->bytes, static_cast<size_t>(offset)) ||
      !fieldsInside(font->bytes, static_cast<size_t>(offset))) {
    log("font %s is not a TrueType font", name.c_str());
    return nullptr;
  }
  // The rest of what stb reads (character maps, kerning) it finds through 16-bit offsets from
  // the tables, so it never reaches far past them: zeros after the file keep every such read
  // inside the buffer, where a lie reads as nothing.
  constexpr size_t kGuardBytes = size_t{1} << 20;
  font->bytes.resize(font->bytes.size() + kGuardBytes, 0);
  const unsigned char* data = font->bytes.data();
  if (!stbtt_InitFont(&font->info, data, offset)) {
    log("font %s is not a TrueType font", name.c_str());
    return nullptr;
  }
  font->glyphCount = font->info.numGlyphs;
  stbtt_GetFontVMetrics(&font->info, &font->ascent, &font->descent, &font->lineGap);
  font->unitsPerEm =
      static_cast<int>(std::lround(1.0f / stbtt_ScaleForMappingEmToPixels(&font->info, 1.0f)));
  if (font->ascent - font->descent <= 0 || font->unitsPerEm <= 0) return nullptr;
  return font;
}

}  // namespace eng::text
