// libFuzzer target: the content index ("content.json") on any bytes, then the pictures it
// names looked up through it (one real page, "page.png", lies beside it); whatever the index
// holds, the content scale stays a positive number and a frame lies inside its page.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/texture.h"

namespace {

std::string folder() {
  const std::filesystem::path base =
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  return (base / ("fuzz-index-" + std::to_string(::getpid()))).string();
}

// A 4x4 PNG, opaque white.
const unsigned char kPage[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x02, 0x00, 0x00, 0x00, 0x26,
    0x93, 0x09, 0x29, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0x0f, 0x04, 0x0c, 0x70, 0x06, 0x00, 0x8f, 0xfc, 0x0f, 0xf1, 0xb4, 0x38, 0x6d, 0x8e, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    std::filesystem::create_directories(folder());
    std::ofstream(folder() + "/page.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(kPage), sizeof kPage);
    eng::director().getFileSystem().setAssetRoot(folder());
    return folder();
  }();
  std::ofstream(dir + "/content.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  eng::TextureCache& cache = eng::director().getTextureCache();
  cache.reloadContentIndex();
  const float scale = cache.contentScale();
  if (!(scale > 0) || !std::isfinite(scale)) __builtin_trap();
  for (const char* name : {"a.png", "b.png", "page.png", "Level_1.png"}) {
    const eng::SpriteFrame frame = cache.getFrame(name);
    if (!frame.valid()) continue;
    const eng::Size page = frame.texture->contentSize();
    if (frame.rect.getMaxX() > page.width + 1e-3f || frame.rect.getMaxY() > page.height + 1e-3f)
      __builtin_trap();
  }
  cache.removeAllTextures();
  return 0;
}
