/*
 * Turns a label's UTF-8 text into positioned lines and then into an RGBA picture. layOut decodes
 * the bytes to code points, splits them at line feeds, wraps each paragraph to the style's width
 * and settles the picture's size. rasterise takes that Layout with the same font, draws the glyphs
 * into a buffer of one coverage byte per pixel, thickens them for bold and copies the coverage
 * into alpha. Both steps advance the pen through the same helper, so a line is drawn as wide as it
 * was measured.
 */
#include "graphics/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "graphics/picture_decode.h"

namespace eng::text {
namespace {

constexpr int kMaxTextSide = picture::kMaxSide;

std::vector<int> decodeUtf8(const std::string& s) {
  std::vector<int> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);  // a stray byte shows as the replacement mark
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits, and each following byte adds six more. For E2
    // 82 AC, len is 3 and the mask 0x0F, so cp goes 0x2, 0x82, 0x20AC.
    int cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

float advance(const Font& f, float scale, int cp, int next) {
  return f.advance(cp, next) * scale;
}

// Each code point is advanced together with its successor, so pair spacing counts; the last one
// gets 0 for no successor.
float measure(const Font& f, float scale, const std::vector<int>& cps) {
  float w = 0;
  for (size_t i = 0; i < cps.size(); ++i)
    w += advance(f, scale, cps[i], i + 1 < cps.size() ? cps[i + 1] : 0);
  return w;
}

// Greedy wrapping at spaces; a word wider than the line is broken between characters.
std::vector<std::vector<int>> wrap(const Font& f, float scale, const std::vector<int>& para,
                                   float width) {
  std::vector<std::vector<int>> lines;
  std::vector<int> line;
  size_t lastSpace = std::string::npos;
  for (int cp : para) {
    line.push_back(cp);
    if (cp == ' ') lastSpace = line.size() - 1;
    // A lone character stays on its line even when it is too wide, so every break leaves something
    // behind and no empty line is made.
    if (width <= 0 || line.size() == 1 || measure(f, scale, line) <= width) continue;
    // The space broken at is dropped from both lines. A space at index 0 doesn't count, as
    // breaking there would emit an empty line.
    if (lastSpace != std::string::npos && lastSpace > 0) {
      lines.emplace_back(line.begin(), line.begin() + static_cast<long>(lastSpace));
      line.erase(line.begin(), line.begin() + static_cast<long>(lastSpace) + 1);
    } else {
      lines.emplace_back(line.begin(), line.end() - 1);
      line.erase(line.begin(), line.end() - 1);
    }
    lastSpace = std::string::npos;
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == ' ') lastSpace = i;
  }
  // Pushed even when empty, so a blank paragraph still takes up one line.
  lines.push_back(line);
  return lines;
}

}  // namespace

Layout layOut(const Font& font, const std::string& utf8, const Style& style) {
  Layout l;
  l.scale = style.pixelSize / static_cast<float>(font.unitsPerEm);
  l.ascent = font.ascent * l.scale;
  l.lineHeight = (font.ascent - font.descent + font.lineGap) * l.scale;
  // One pixel of radius per 25 pixels of em size, at least 1: size 40 gives 1.6, rounded to 2.
  l.boldRadius = style.bold ? std::max(1, static_cast<int>(std::lround(style.pixelSize / 25))) : 0;
  std::vector<int> all = decodeUtf8(utf8);
  std::vector<int> para;
  auto endParagraph = [&] {
    for (auto& cps : wrap(font, l.scale, para, style.wrapWidth))
      l.lines.push_back({cps, measure(font, l.scale, cps)});
    para.clear();
  };
  for (int cp : all) {
    if (cp == '\n')
      endParagraph();
    else if (cp != '\r')
      para.push_back(cp);
  }
  // Text ending in a line feed gets a final empty line, while an empty string gets no lines at
  // all.
  if (!all.empty()) endParagraph();
  float widest = 0;
  for (const Line& line : l.lines) widest = std::max(widest, line.width);
  // Bold strokes grow by the radius on both sides, hence twice the radius in each direction.
  const int pad = 2 * l.boldRadius;
  l.width = l.lines.empty() ? 0 : static_cast<int>(std::ceil(widest)) + pad;
  l.height = l.lines.empty() ? 0 : static_cast<int>(std::ceil(l.lines.size() * l.lineHeight)) + pad;
  if (style.boxWidth > 0) l.width = style.boxWidth;
  if (style.boxHeight > 0) l.height = style.boxHeight;
  return l;
}

namespace {

void drawGlyph(const Font& f, const Layout& l, int cp, float x, int baseline,
               std::vector<uint8_t>& cover) {
  // The whole pixel places the bitmap and the remaining fraction goes to the font. Flooring keeps
  // that fraction in 0 to 1 for negative x too: -0.25 becomes pixel -1 and 0.75.
  const int ix = static_cast<int>(std::floor(x));
  GlyphBitmap g;
  if (!f.render(cp, l.scale * static_cast<float>(f.unitsPerEm), x - ix, g)) return;
  for (int gy = 0; gy < g.height; ++gy) {
    const int py = baseline + g.top + gy;
    if (py < 0 || py >= l.height) continue;
    for (int gx = 0; gx < g.width; ++gx) {
      const int px = ix + g.left + gx;
      if (px < 0 || px >= l.width) continue;
      uint8_t& dst = cover[static_cast<size_t>(py) * l.width + px];
      // Overlapping glyphs keep the stronger coverage; a plain overwrite would let one glyph's
      // empty margin erase its neighbour.
      dst = std::max(dst, g.cover[static_cast<size_t>(gy) * g.width + gx]);
    }
  }
}

// Synthetic bold: every stroke grows by `r` pixels (a separable max filter).
void dilate(std::vector<uint8_t>& cover, int w, int h, int r) {
  // The row pass needs unmodified input: written in place, a maximum would be picked up again by
  // the next pixel and smear along the row.
  std::vector<uint8_t> tmp(cover.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t m = 0;
      for (int k = std::max(0, x - r); k <= std::min(w - 1, x + r); ++k)
        m = std::max(m, cover[static_cast<size_t>(y) * w + k]);
      tmp[static_cast<size_t>(y) * w + x] = m;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t m = 0;
      for (int k = std::max(0, y - r); k <= std::min(h - 1, y + r); ++k)
        m = std::max(m, tmp[static_cast<size_t>(k) * w + x]);
      cover[static_cast<size_t>(y) * w + x] = m;
    }
}

}  // namespace

Image rasterise(const Font& font, const Layout& l, TextHAlign h, TextVAlign v) {
  Image image;
  if (l.width <= 0 || l.height <= 0) return image;
  // A damaged font's metrics can make one line thousands of pixels tall; no texture holds more
  // than the picture cap, so such text is drawn as nothing rather than allocated.
  if (l.width > kMaxTextSide || l.height > kMaxTextSide) {
    log("text of %dx%d pixels is over the %dx%d cap; it draws nothing", l.width, l.height,
        kMaxTextSide, kMaxTextSide);
    return image;
  }
  std::vector<uint8_t> cover(static_cast<size_t>(l.width) * l.height, 0);
  const float r = static_cast<float>(l.boldRadius);
  const float block = l.lines.size() * l.lineHeight;
  float top = v == TextVAlign::Top      ? r
              : v == TextVAlign::Center ? (l.height - block) * 0.5f
                                        : l.height - block - r;
  for (size_t i = 0; i < l.lines.size(); ++i) {
    const Line& line = l.lines[i];
    float x = h == TextHAlign::Left     ? r
              : h == TextHAlign::Center ? (l.width - line.width) * 0.5f
                                        : l.width - line.width - r;
    // Computed from the top for each line, so rounding doesn't accumulate: with top 0, ascent 14
    // and line height 18.4, the baselines are 14, 32 and 51.
    const int baseline = static_cast<int>(std::lround(top + l.ascent + i * l.lineHeight));
    for (size_t k = 0; k < line.codepoints.size(); ++k) {
      const int cp = line.codepoints[k];
      drawGlyph(font, l, cp, x, baseline, cover);
      x += advance(font, l.scale, cp, k + 1 < line.codepoints.size() ? line.codepoints[k + 1] : 0);
    }
  }
  if (l.boldRadius > 0) dilate(cover, l.width, l.height, l.boldRadius);
  image.width = l.width;
  image.height = l.height;
  image.pixels.resize(cover.size() * 4);
  for (size_t i = 0; i < cover.size(); ++i) {
    // Colour stays white even at zero coverage, since alpha is not multiplied in here;
    // Texture::fromImage does that.
    image.pixels[i * 4 + 0] = image.pixels[i * 4 + 1] = image.pixels[i * 4 + 2] = 255;
    image.pixels[i * 4 + 3] = cover[i];
  }
  return image;
}

}  // namespace eng::text
