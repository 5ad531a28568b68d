// libFuzzer target: the picture decoders (PNG and JPEG) on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/texture.h"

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
  return 0;
}
