/*
 * Turns a font name into a shared font by resolving its path, looking that path up in a cache, and
 * reading and parsing the file only on a miss.
 */
#include "graphics/font.h"

#include <map>

#include "engine/director.h"

namespace eng::text {

FontPtr loadFont(const std::string& fileName) {
  static std::map<std::string, FontPtr> cache;  // by resolved path; fonts live for the process
  FileSystem& files = director().getFileSystem();
  std::string path = fileName.empty() ? std::string() : files.fullPathForFilename(fileName);
  if (path.empty()) return nullptr;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::optional<std::vector<unsigned char>> bytes = files.readBytes(fileName);
  if (!bytes) return nullptr;
  FontPtr font = fontFromBytes(std::move(*bytes), fileName);
  // Failures are not kept, so a later call tries the file again.
  if (font) cache[path] = font;
  return font;
}

}  // namespace eng::text
