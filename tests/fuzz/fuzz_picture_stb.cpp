// libFuzzer target: the browser build's picture decoding (stb_image through the engine's own
// browser decoder, size cap first) on any bytes, natively under ASan and UBSan.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/log.h"
#include "graphics/picture_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    return true;
  }();
  (void)quiet;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  const bool sized = eng::picture::readSize(data, size, width, height);
  if (eng::picture::decode(data, size, width, height, pixels) &&
      (!sized || width > eng::picture::kMaxSide || height > eng::picture::kMaxSide ||
       pixels.size() != static_cast<size_t>(width) * height * 4))
    __builtin_trap();
  return 0;
}
