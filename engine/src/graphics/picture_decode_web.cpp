// Picture decoding in the browser build: the browser decodes (see picture_page.h), so nothing
// of the bytes is parsed inside the wasm but the header's pixel size, which a scene needs as it
// builds, before the browser has answered.
#include <emscripten.h>

#include <cstring>

#include "engine/log.h"
#include "graphics/picture_decode.h"
#include "graphics/picture_page.h"

// clang-format off
EM_JS(void, wedding_picture_start, (uint32_t key, const unsigned char* data, size_t size,
                                    double pixelBytes), {
  Module.weddingPictures.start(key, HEAPU8.slice(data, data + size), pixelBytes);
});
EM_JS(int, wedding_picture_finished, (uint32_t key), {
  return Module.weddingPictures.finished(key) ? 1 : 0;
});
EM_JS(void, wedding_picture_release, (uint32_t key), { Module.weddingPictures.release(key); });
EM_JS(int, wedding_picture_busy, (), { return Module.weddingPictures.busy() ? 1 : 0; });
EM_JS(int, wedding_picture_take, (uint32_t key, uint8_t* out, int width, int height), {
  const pixels = Module.weddingPictures.take(key, width, height);
  if (!pixels) return 0;
  HEAPU8.set(pixels, out);
  return 1;
});
// clang-format on

namespace eng::picture {
namespace {

uint32_t be16(const unsigned char* p) {
  return (uint32_t{p[0]} << 8) | p[1];
}

uint32_t be32(const unsigned char* p) {
  return (be16(p) << 16) | be16(p + 2);
}

uint32_t le16(const unsigned char* p) {
  return p[0] | (uint32_t{p[1]} << 8);
}

uint32_t le24(const unsigned char* p) {
  return le16(p) | (uint32_t{p[2]} << 16);
}

bool pngSize(const unsigned char* d, size_t size, uint32_t& w, uint32_t& h) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size < 33 || std::memcmp(d, kSignature, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0)
    return false;
  w = be32(d + 16);
  h = be32(d + 20);
  return true;
}

// The first start-of-frame segment's size (any of SOF0..SOF15 but the DHT, JPG and DAC markers).
bool jpegSize(const unsigned char* d, size_t size, uint32_t& w, uint32_t& h) {
  if (size < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
  for (size_t at = 2; at + 9 <= size;) {
    if (d[at] != 0xFF) return false;
    const unsigned marker = d[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame before the scan
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      h = be16(d + at + 5);
      w = be16(d + at + 7);
      return true;
    }
    const size_t length = be16(d + at + 2);
    if (length < 2) return false;
    at += 2 + length;
  }
  return false;
}

// Lossy (VP8), lossless (VP8L) or extended (VP8X) WebP.
bool webpSize(const unsigned char* d, size_t size, uint32_t& w, uint32_t& h) {
  if (size < 30 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WEBP", 4) != 0)
    return false;
  const unsigned char* chunk = d + 12;
  if (std::memcmp(chunk, "VP8 ", 4) == 0) {
    if (d[23] != 0x9D || d[24] != 0x01 || d[25] != 0x2A) return false;
    w = le16(d + 26) & 0x3FFF;
    h = le16(d + 28) & 0x3FFF;
    return true;
  }
  if (std::memcmp(chunk, "VP8L", 4) == 0) {
    if (d[20] != 0x2F) return false;
    const uint32_t bits = le24(d + 21) | (uint32_t{d[24]} << 24);
    w = (bits & 0x3FFF) + 1;
    h = ((bits >> 14) & 0x3FFF) + 1;
    return true;
  }
  if (std::memcmp(chunk, "VP8X", 4) == 0) {
    w = le24(d + 24) + 1;
    h = le24(d + 27) + 1;
    return true;
  }
  return false;
}

}  // namespace

bool readSize(const unsigned char* data, size_t size, int& width, int& height) {
  width = height = 0;
  if (!data || size < 8 || size > 0x7FFFFFFF) return false;
  uint32_t w = 0, h = 0;
  if (!pngSize(data, size, w, h) && !jpegSize(data, size, w, h) && !webpSize(data, size, w, h))
    return false;
  if (w == 0 || h == 0 || !withinCap(w, h)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// The page's pixels for bytes it was handed: false when it was not, or could not decode them.
bool decode(const unsigned char* data, size_t size, int& width, int& height,
            std::vector<uint8_t>& pixels) {
  pixels.clear();
  int w = 0, h = 0;
  width = height = 0;
  if (!readSize(data, size, w, h)) return false;
  pixels.resize(static_cast<size_t>(w) * h * 4);
  if (!wedding_picture_take(page::keyOf(data, size), pixels.data(), w, h)) {
    pixels.clear();
    return false;
  }
  width = w;
  height = h;
  return true;
}

namespace page {

// FNV-1a over the size, the first and last 4 KB and 16K bytes spread over the rest: pictures
// of the same size differ early in their compressed bytes and on through them.
uint32_t keyOf(const unsigned char* data, size_t size) {
  uint32_t hash = 2166136261u;
  auto mix = [&hash](uint32_t byte) { hash = (hash ^ byte) * 16777619u; };
  for (int i = 0; i < 4; ++i) mix((size >> (8 * i)) & 0xFF);
  constexpr size_t kEnds = 4096, kSpread = 16384;
  if (size <= 2 * kEnds + kSpread) {
    for (size_t i = 0; i < size; ++i) mix(data[i]);
    return hash;
  }
  for (size_t i = 0; i < kEnds; ++i) mix(data[i]);
  const size_t step = (size - 2 * kEnds) / kSpread;
  for (size_t i = 0; i < kSpread; ++i) mix(data[kEnds + i * step]);
  for (size_t i = size - kEnds; i < size; ++i) mix(data[i]);
  return hash;
}

void start(const unsigned char* data, size_t size, size_t pixelBytes) {
  wedding_picture_start(keyOf(data, size), data, size, static_cast<double>(pixelBytes));
}

bool finished(const unsigned char* data, size_t size) {
  return wedding_picture_finished(keyOf(data, size)) != 0;
}

void release(const unsigned char* data, size_t size) {
  wedding_picture_release(keyOf(data, size));
}

bool busy() {
  return wedding_picture_busy() != 0;
}

}  // namespace page
}  // namespace eng::picture
