// The stb harnesses' stand-in for libwebp's decoder, which the native build does not have: the
// harnesses look at stb's paths, so a WebP file is refused here (libwebp is fuzzed upstream).
#pragma once
#include <cstddef>
#include <cstdint>

inline int WebPGetInfo(const uint8_t*, size_t, int*, int*) {
  return 0;
}

inline uint8_t* WebPDecodeRGBAInto(const uint8_t*, size_t, uint8_t*, size_t, int) {
  return nullptr;
}
