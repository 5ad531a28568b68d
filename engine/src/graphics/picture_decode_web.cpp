// Picture decoding in the browser build: the browser decodes (see picture_page.h); inside the
// wasm only the header's pixel size is read (picture_header.h), which a scene needs as it
// builds, before the browser has answered.
#include <emscripten.h>

#include "engine/log.h"
#include "graphics/picture_decode.h"
#include "graphics/picture_header.h"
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
EM_JS(int, wedding_picture_upload, (uint32_t key, unsigned texture, int width, int height), {
  return Module.weddingPictures.upload(key, GLctx, GL.textures[texture], width, height) ? 1 : 0;
});
EM_JS(int, wedding_picture_busy, (), { return Module.weddingPictures.busy() ? 1 : 0; });
EM_JS(int, wedding_picture_take, (uint32_t key, uint8_t* out, int width, int height), {
  const pixels = Module.weddingPictures.take(key, width, height);
  if (!pixels) return 0;
  HEAPU8.set(pixels, out);
  return 1;
});
// clang-format on

namespace eng::picture {

bool readSize(const unsigned char* data, size_t size, int& width, int& height) {
  width = height = 0;
  if (!data || size < 8 || size > 0x7FFFFFFF) return false;
  uint32_t w = 0, h = 0;
  if (!headerSize(data, size, w, h)) return false;
  if (w == 0 || h == 0 || !withinCap(w, h)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// The page's pixels for bytes it was handed: false when it was not, or could not decode them.
// Whole size always: the texture cache asks the browser build for no smaller JPEG.
bool decode(const unsigned char* data, size_t size, int& width, int& height,
            std::vector<uint8_t>& pixels, int /*eighths*/) {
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

bool upload(const unsigned char* data, size_t size, unsigned texture, int width, int height) {
  return wedding_picture_upload(keyOf(data, size), texture, width, height) != 0;
}

bool busy() {
  return wedding_picture_busy() != 0;
}

}  // namespace page
}  // namespace eng::picture
