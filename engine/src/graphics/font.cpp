#include "graphics/font.h"

#include <cstdint>
#include <map>

#include "engine/director.h"

namespace eng::text {
namespace {

uint32_t be32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// stb_truetype trusts the table directory it is given; a truncated or garbage file must not
// make it read past the bytes, so every table has to lie inside the file.
bool tablesInside(const std::vector<unsigned char>& bytes, size_t start) {
  if (bytes.size() < start + 12) return false;
  const size_t tables = (size_t{bytes[start + 4]} << 8) | bytes[start + 5];
  if (tables == 0 || bytes.size() < start + 12 + 16 * tables) return false;
  for (size_t i = 0; i < tables; ++i) {
    const unsigned char* entry = bytes.data() + start + 12 + 16 * i;
    uint64_t offset = be32(entry + 8), length = be32(entry + 12);
    if (offset + length > bytes.size()) return false;
  }
  return true;
}

}  // namespace

FontPtr loadFont(const std::string& fileName) {
  static std::map<std::string, FontPtr> cache;  // by resolved path; fonts live for the process
  FileSystem& files = director().getFileSystem();
  std::string path = fileName.empty() ? std::string() : files.fullPathForFilename(fileName);
  if (path.empty()) return nullptr;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::optional<std::vector<unsigned char>> bytes = files.readBytes(fileName);
  if (!bytes || bytes->empty()) return nullptr;
  auto font = std::make_shared<Font>();
  font->bytes = std::move(*bytes);
  if (font->bytes.size() < 16) return nullptr;  // room for a collection header too
  const unsigned char* data = font->bytes.data();
  int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !tablesInside(font->bytes, static_cast<size_t>(offset))) return nullptr;
  if (!stbtt_InitFont(&font->info, data, offset)) return nullptr;
  stbtt_GetFontVMetrics(&font->info, &font->ascent, &font->descent, &font->lineGap);
  if (font->ascent - font->descent <= 0) return nullptr;
  cache[path] = font;
  return font;
}

}  // namespace eng::text
