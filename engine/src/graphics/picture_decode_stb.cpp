// Picture decoding in the browser build (inside the wasm sandbox): PNG and JPEG through
// stb_image, WebP (what the browser's packages carry where it is smaller) through libwebp's
// decoder, with the same size cap as the native decoders.
#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/log.h"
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

// stb_image 2.27 writes past its code-size table when a Huffman table declares more than 256
// codes, and reads before its symbols when one declares none. Every table of every DHT segment
// (progressive files put some between the scans) is checked before stb sees the file.
bool huffmanTablesFit(const unsigned char* data, size_t size) {
  size_t at = 0;
  while (at < size && data[at] == 0xFF) ++at;  // stb skips fill bytes before each marker
  if (at == 0 || at >= size || data[at] != 0xD8) return true;  // not a JPEG
  ++at;
  while (at + 4 <= size) {
    if (data[at] != 0xFF) {  // entropy-coded data: on to the next marker
      ++at;
      continue;
    }
    const unsigned char marker = data[at + 1];
    if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD8)) {
      at += marker == 0xFF ? 1 : 2;
      continue;
    }
    if (marker == 0xD9) return true;  // end of image
    const size_t length = (size_t{data[at + 2]} << 8) | data[at + 3];
    if (length < 2) return false;
    if (marker == 0xC4) {
      // As stb reads it: tables while the segment has length left, even past its end, and
      // bytes past the file as zero.
      auto byte = [&](size_t i) { return i < size ? data[i] : 0; };
      for (size_t t = at + 4; t < at + 2 + length;) {
        size_t codes = 0;
        for (size_t i = 1; i <= 16; ++i) codes += byte(t + i);
        if (codes == 0 || codes > 256) return false;  // stb indexes before an empty table
        t += 17 + codes;
      }
    }
    at += 2 + length;
  }
  return true;
}

// stb_image 2.27 adds a chunk's length to its read pointer before it compares: a length past the
// file's end overflows the pointer (in the browser's 32-bit memory, it wraps). Every chunk up to
// the end one must lie inside the file.
bool pngChunksFit(const unsigned char* data, size_t size) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size < 8 || !std::equal(kSignature, kSignature + 8, data)) return true;  // not a PNG
  for (size_t at = 8; at + 8 <= size;) {
    const size_t length = (size_t{data[at]} << 24) | (size_t{data[at + 1]} << 16) |
                          (size_t{data[at + 2]} << 8) | data[at + 3];
    if (length > size - at - 8) return false;
    if (std::equal(data + at + 4, data + at + 8, "IEND")) return true;
    at += 12 + length;
  }
  return true;
}

}  // namespace

bool readSize(const unsigned char* data, size_t size, int& width, int& height) {
  width = height = 0;
  if (!data || size < 8 || size > 0x7FFFFFFF) return false;
  int w = 0, h = 0, channels = 0;
  if (isWebP(data, size)) {
    if (!WebPGetInfo(data, size, &w, &h)) return false;
  } else if (!huffmanTablesFit(data, size)) {  // stb's header reader builds the tables too
    log("picture refused: a JPEG Huffman table declares no codes or more than 256");
    return false;
  } else if (!pngChunksFit(data, size)) {
    log("picture refused: a PNG chunk reaches past the end of the file");
    return false;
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
