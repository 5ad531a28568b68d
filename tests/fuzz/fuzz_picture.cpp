// libFuzzer target: the picture decoders (PNG, JPEG and the stored form) on any bytes, and the
// browser build's header reader, which must agree with them on what they decode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/texture.h"
#include "graphics/picture_header.h"
#include "graphics/picture_stored.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    return true;
  }();
  (void)quiet;
  const eng::Image image = eng::Image::decode(std::vector<unsigned char>(data, data + size));
  if (!image.empty() &&
      (image.width > 4096 || image.height > 4096 ||
       image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4))
    __builtin_trap();
  uint32_t headerWidth = 0, headerHeight = 0;
  if (eng::picture::headerSize(data, size, headerWidth, headerHeight) && !image.empty() &&
      (headerWidth != uint32_t(image.width) || headerHeight != uint32_t(image.height)))
    __builtin_trap();
  int width = 0, height = 0;
  bool opaque = false;
  std::vector<uint8_t> pixels;
  const bool sized = eng::picture::stored::readSize(data, size, width, height);
  if (eng::picture::stored::decode(data, size, width, height, pixels, opaque) &&
      (!sized || width > 4096 || height > 4096 ||
       pixels.size() != static_cast<size_t>(width) * height * 4))
    __builtin_trap();
  return 0;
}
