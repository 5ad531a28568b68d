// Fonts through FreeType (the native builds).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "graphics/font.h"

namespace eng::text {
namespace {

// One library for the process. It is never closed: faces may be released as late as the
// static font cache is, and a library closed before them would leave them dangling.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) {
      log("font library could not start; labels draw nothing");
      return static_cast<FT_Library>(nullptr);
    }
    return l;
  }();
  return lib;
}

constexpr size_t kMaxFontBytes = 32u << 20;
// A glyph may overhang its em box a little; a damaged font can give one points thousands of ems
// away, and FreeType would spend minutes filling a bitmap that size. Such glyphs draw nothing.
constexpr float kMaxGlyphEms = 4.0f;

class FreeTypeFont : public Font {
 public:
  FreeTypeFont(std::vector<unsigned char> bytes, std::string name)
      : bytes_(std::move(bytes)), name_(std::move(name)) {}
  ~FreeTypeFont() override {
    if (face_) FT_Done_Face(face_);
  }
  FreeTypeFont(const FreeTypeFont&) = delete;
  FreeTypeFont& operator=(const FreeTypeFont&) = delete;

  FT_Error open() {
    return FT_New_Memory_Face(library(), bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0,
                              &face_);
  }
  FT_Face face() const { return face_; }

  float advance(int cp, int next) const override {
    FT_Set_Transform(face_, nullptr, nullptr);  // drop a glyph's sub-pixel shift
    const FT_UInt glyph = indexOf(cp);
    float x = 0;
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
      x = static_cast<float>(face_->glyph->advance.x);
    FT_Vector kern{0, 0};
    if (next && FT_HAS_KERNING(face_) &&
        FT_Get_Kerning(face_, glyph, indexOf(next), FT_KERNING_UNSCALED, &kern) == 0)
      x += static_cast<float>(kern.x);
    return x;
  }

  bool render(int cp, float pixelSize, float shift, GlyphBitmap& out) const override {
    const FT_F26Dot6 size = std::max<FT_F26Dot6>(1, std::lround(pixelSize * 64.0f));
    if (FT_Set_Char_Size(face_, 0, size, 72, 72) != 0) return false;
    FT_Vector delta{static_cast<FT_Pos>(std::lround(shift * 64.0f)), 0};
    FT_Set_Transform(face_, nullptr, &delta);
    if (FT_Load_Glyph(face_, indexOf(cp), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
      return false;
    if (!fitsItsEm(pixelSize) || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0)
      return false;
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0)
      return false;
    out.left = face_->glyph->bitmap_left;
    out.top = -face_->glyph->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.cover.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
      std::copy_n(bitmap.buffer + static_cast<long>(y) * bitmap.pitch, out.width,
                  out.cover.begin() + static_cast<long>(y) * out.width);
    return true;
  }

 private:
  // The loaded glyph's outline stays within a few ems of its pen (the first glyph that does not
  // is logged once for the font).
  bool fitsItsEm(float pixelSize) const {
    const FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const double limit = kMaxGlyphEms * std::max(pixelSize, 1.0f) * 64.0;
    const double width = double(box.xMax) - box.xMin, height = double(box.yMax) - box.yMin;
    const double reach = std::max({std::abs(double(box.xMin)), std::abs(double(box.xMax)),
                                   std::abs(double(box.yMin)), std::abs(double(box.yMax))});
    if (width <= limit && height <= limit && reach <= 2 * limit) return true;
    if (!reportedHugeGlyph_)
      log("font %s has a glyph %.0f x %.0f pixels across at %.0f pixels per em; it draws nothing",
          name_.c_str(), width / 64, height / 64, pixelSize);
    reportedHugeGlyph_ = true;
    return false;
  }
  FT_UInt indexOf(int cp) const { return FT_Get_Char_Index(face_, static_cast<FT_ULong>(cp)); }
  std::vector<unsigned char> bytes_;  // FreeType reads the file in place
  std::string name_;
  FT_Face face_ = nullptr;
  mutable bool reportedHugeGlyph_ = false;
};

}  // namespace

FontPtr fontFromBytes(std::vector<unsigned char> bytes, const std::string& name) {
  if (!library()) return nullptr;
  if (bytes.empty() || bytes.size() > kMaxFontBytes) {
    log("font %s refused: %zu bytes", name.c_str(), bytes.size());
    return nullptr;
  }
  auto font = std::make_shared<FreeTypeFont>(std::move(bytes), name);
  if (const FT_Error error = font->open(); error != 0 || !font->face()) {
    log("font %s is not a font FreeType can read (error %d)", name.c_str(), error);
    return nullptr;
  }
  FT_Face face = font->face();
  font->unitsPerEm = face->units_per_EM;
  font->ascent = face->ascender;
  font->descent = face->descender;
  font->lineGap = std::max(0, face->height - (face->ascender - face->descender));
  if (!FT_IS_SCALABLE(face) || font->unitsPerEm <= 0 || font->ascent - font->descent <= 0) {
    log("font %s has no usable outlines or metrics", name.c_str());
    return nullptr;
  }
  return font;
}

}  // namespace eng::text
