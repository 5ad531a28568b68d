// Picture decoding through stb_image (the browser build, inside the wasm sandbox), with the
// same size cap as the native decoders.
#include <cstdint>

#include "graphics/picture_decode.h"
#include "graphics/stb.h"

namespace eng::picture {

bool readSize(const unsigned char* data, size_t size, int& width, int& height) {
  width = height = 0;
  if (!data || size < 8 || size > 0x7FFFFFFF) return false;
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) return false;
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
