/*
 * Turns picture files into eng::Image, either straight from a path or by name through a content
 * index. ReadBuiltPicture locks one shared BuiltPictureReader, whose read() looks the name up,
 * gets the atlas page through ReadPictureFile and copies the trimmed rect into a transparent
 * picture of the original size. A name the index lacks is read from its own file in the folder.
 */
#include "support/picture_file.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

eng::Image ReadPictureFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  return eng::Image::decode(bytes);
}

eng::Image ReadBuiltPicture(const std::string& folder, const std::string& name) {
  // One reader for the process: a fresh one parsed the index and decoded a whole atlas page for
  // every picture asked for. The built content does not change while the tests run.
  static std::mutex mutex;
  static BuiltPictureReader reader;
  // Held for the whole read, because read() fills the index and the page map as it goes.
  const std::lock_guard lock(mutex);
  return reader.read(folder, name);
}

struct BuiltPictureReader::Index {
  nlohmann::json frames;
};

eng::Image BuiltPictureReader::read(const std::string& folder, const std::string& name) {
  const std::string root = WEDDING_ASSET_DIR;
  if (!index) {
    index = std::make_shared<Index>();
    // With exceptions off, a missing or malformed index gives a discarded value; frames then stays
    // null and every name takes the own-file path below.
    nlohmann::json all = nlohmann::json::parse(readText(root + "/content.json"), nullptr, false);
    if (!all.is_discarded() && all.contains("frames")) index->frames = std::move(all["frames"]);
  }
  if (!index->frames.is_object() || !index->frames.contains(name))
    return ReadPictureFile(root + "/" + folder + "/" + name);
  const nlohmann::json& f = index->frames[name];
  const std::string pagePath = root + "/" + folder + "/" + f["atlas"].get<std::string>();
  auto it = pages.find(pagePath);
  if (it == pages.end()) it = pages.emplace(pagePath, ReadPictureFile(pagePath)).first;
  const eng::Image& page = it->second;
  const int x = f["rect"][0], y = f["rect"][1], w = f["rect"][2], h = f["rect"][3];
  eng::Image picture;
  picture.width = f["original"][0];
  picture.height = f["original"][1];
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
  // The trimmed rect's top-left corner in the picture, from its centre's offset (y up).
  const int left = static_cast<int>(f["offset"][0].get<float>() + (picture.width - w) / 2.0f);
  // The offset is subtracted because rows count downwards: original height 100, h 60 and offset 10
  // give 20 - 10 = row 10.
  const int top = static_cast<int>((picture.height - h) / 2.0f - f["offset"][1].get<float>());
  // Returns an empty image, not the zero-filled one, so callers can tell a missing page from a
  // transparent picture.
  if (page.empty()) return {};
  for (int row = 0; row < h; ++row) {
    const auto* from = &page.pixels[(static_cast<size_t>(y + row) * page.width + x) * 4];
    std::copy(from, from + static_cast<size_t>(w) * 4,
              &picture.pixels[(static_cast<size_t>(top + row) * picture.width + left) * 4]);
  }
  return picture;
}
