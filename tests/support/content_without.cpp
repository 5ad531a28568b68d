/*
 * Mirrors the built asset folder as a tree of symbolic links, leaving out the named files. One
 * recursive walk sorts the entries: directories are created, the content index is rewritten
 * without the named frames, and other files are linked unless their name is in the set. The links
 * lead to the build's own files, so writing through one would change the built content.
 */
#include "tests/support/content_without.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace wedding {

namespace fs = std::filesystem;

namespace {

// A stored twin ("name.png.pix") goes with its picture.
std::string pictureOf(const std::string& file) {
  // Drops the four characters of the suffix: "spa_eyedark.png.pix" gives "spa_eyedark.png", so
  // naming the picture also leaves out its twin.
  return file.ends_with(".pix") ? file.substr(0, file.size() - 4) : file;
}

// The content index without the frames of the missing pictures: a packed picture is missing when
// its index entry is.
void writeIndexWithout(const std::set<std::string>& missing, const fs::path& from,
                       const fs::path& to) {
  std::ifstream in(from, std::ios::binary);
  nlohmann::json index = nlohmann::json::parse(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), nullptr,
      false);
  // An index that does not parse is no object, so the erasing is skipped. Erasing a name that has
  // no frame does nothing, so the set may also hold effects and sounds.
  if (index.is_object() && index.contains("frames") && index["frames"].is_object())
    for (const std::string& name : missing) index["frames"].erase(name);
  std::ofstream(to, std::ios::binary) << index.dump();
}

}  // namespace

std::string ContentWithout(const std::set<std::string>& missing, const std::string& where) {
  fs::path root = fs::path(where) / "content";
  for (const auto& entry : fs::recursive_directory_iterator(WEDDING_ASSET_DIR)) {
    fs::path relative = fs::relative(entry.path(), WEDDING_ASSET_DIR);
    if (entry.is_directory()) {
      fs::create_directories(root / relative);
    } else if (relative == "content.json") {
      writeIndexWithout(missing, entry.path(), root / relative);
    } else if (!missing.count(pictureOf(entry.path().filename().string()))) {
      fs::create_directories((root / relative).parent_path());
      // Throws if the link already exists, so `where` must not hold a copy from an earlier call.
      fs::create_symlink(entry.path(), root / relative);
    }
  }
  return root.string();
}

}  // namespace wedding
