// Picture decoding in the browser build (inside the wasm sandbox): PNG and JPEG through
// stb_image, WebP (what the browser's packages carry where it is smaller) through libwebp's
// decoder, with the same size cap as the native decoders.
#include <webp/decode.h>

#include <cstdint>
#include <cstring>

#include "graphics/picture_decode.h"
#include "graphics/stb.h"

namespace eng::picture {

namespace {

bool isWebP(const unsigned char* data, size_t size) {
  return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0;
}

bool decodeWebP(const unsigned char* data, size_t size, int w, int h,
                std::vector<uint8_t>& pixels) {
  pixels.resize(static_cast<size_t>(w) * h * 4);
  if (WebPDecodeRGBAInto(data, size, pixels.data(), pixels.size(), w * 4)) return true;
  pixels.clear();
  return false;
}

}  // namespace

bool readSize(const unsigned char* data, size_t size, int& width, int& height) {
  width = height = 0;
  if (!data || size < 8 || size > 0x7FFFFFFF) return false;
  int w = 0, h = 0, channels = 0;
  if (isWebP(data, size)) {
    if (!WebPGetInfo(data, size, &w, &h)) return false;
  } else if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) {
    return false;
  }
  if (w <= 0 || h <= 0 || !withinCap(uint64_t(w), uint64_t(h))) return false;
  width = w;
  height = h;
  return true;
}

bool decode(const unsigned char* data, size_t size, int& width, int& height,
            std::vector<uint8_t>& pixels) {
  pixels.clear();
  width = height = 0;
  int w = 0, h = 0, channels = 0;
  if (!readSize(data, size, w, h)) return false;
  if (isWebP(data, size)) {
    if (!decodeWebP(data, size, w, h, pixels)) return false;
    width = w;
    height = h;
    return true;
  }
  unsigned char* decoded =
      stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
  if (!decoded) return false;
  width = w;
  height = h;
  pixels.assign(decoded, decoded + static_cast<size_t>(w) * h * 4);
  stbi_image_free(decoded);
  return true;
}

}  // namespace eng::picture
