#include "tests/support/content_without.h"

#include <filesystem>

namespace wedding {

namespace fs = std::filesystem;

namespace {

// A stored twin ("name.png.pix") goes with its picture.
std::string pictureOf(const std::string& file) {
  return file.ends_with(".pix") ? file.substr(0, file.size() - 4) : file;
}

}  // namespace

std::string ContentWithout(const std::set<std::string>& missing, const std::string& where) {
  fs::path root = fs::path(where) / "content";
  for (const auto& entry : fs::recursive_directory_iterator(WEDDING_ASSET_DIR)) {
    fs::path relative = fs::relative(entry.path(), WEDDING_ASSET_DIR);
    if (entry.is_directory()) {
      fs::create_directories(root / relative);
    } else if (!missing.count(pictureOf(entry.path().filename().string()))) {
      fs::create_directories((root / relative).parent_path());
      fs::create_symlink(entry.path(), root / relative);
    }
  }
  return root.string();
}

}  // namespace wedding
