#include "graphics/picture_stored.h"

#include <lz4.h>
#include <lz4hc.h>

#include <cstring>

#include "graphics/picture_decode.h"

namespace eng::picture::stored {
namespace {

constexpr unsigned char kMagic[4] = {0x89, 'P', 'M', 'A'};
constexpr uint32_t kOpaque = 1;

uint32_t read32(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void write32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

struct Header {
  uint32_t width = 0, height = 0, flags = 0, packed = 0;
};

// The header when the file is whole: known flags, and a block length that is the rest of the
// file and no longer than LZ4 ever makes for this many pixels.
bool readHeader(const unsigned char* data, size_t size, Header& h) {
  if (!isStored(data, size)) return false;
  h = {read32(data + 4), read32(data + 8), read32(data + 12), read32(data + 16)};
  if (!withinCap(h.width, h.height)) return false;
  const uint64_t raw = uint64_t{h.width} * h.height * 4;
  return (h.flags & ~kOpaque) == 0 && h.packed > 0 && h.packed == size - kHeaderSize &&
         h.packed <= static_cast<uint64_t>(LZ4_compressBound(static_cast<int>(raw)));
}

}  // namespace

bool isStored(const unsigned char* data, size_t size) {
  return data && size >= kHeaderSize && std::memcmp(data, kMagic, sizeof kMagic) == 0;
}

bool readSize(const unsigned char* data, size_t size, int& width, int& height) {
  Header h;
  width = height = 0;
  if (!readHeader(data, size, h)) return false;
  width = static_cast<int>(h.width);
  height = static_cast<int>(h.height);
  return true;
}

bool decode(const unsigned char* data, size_t size, int& width, int& height,
            std::vector<uint8_t>& pixels, bool& opaque) {
  Header h;
  width = height = 0;
  pixels.clear();
  if (!readHeader(data, size, h)) return false;
  const int raw = static_cast<int>(uint64_t{h.width} * h.height * 4);  // the cap keeps it in int
  pixels.resize(static_cast<size_t>(raw));
  const int got =
      LZ4_decompress_safe(reinterpret_cast<const char*>(data + kHeaderSize),
                          reinterpret_cast<char*>(pixels.data()), static_cast<int>(h.packed), raw);
  if (got != raw) {
    pixels.clear();
    return false;
  }
  width = static_cast<int>(h.width);
  height = static_cast<int>(h.height);
  opaque = (h.flags & kOpaque) != 0;
  return true;
}

std::vector<unsigned char> encode(int width, int height, const std::vector<uint8_t>& pixels,
                                  bool opaque) {
  if (width <= 0 || height <= 0 || !withinCap(uint64_t(width), uint64_t(height))) return {};
  const int raw = width * height * 4;
  if (pixels.size() < static_cast<size_t>(raw)) return {};
  std::vector<unsigned char> out(kHeaderSize + static_cast<size_t>(LZ4_compressBound(raw)));
  const int packed =
      LZ4_compress_HC(reinterpret_cast<const char*>(pixels.data()),
                      reinterpret_cast<char*>(out.data() + kHeaderSize), raw,
                      static_cast<int>(out.size() - kHeaderSize), LZ4HC_CLEVEL_DEFAULT);
  if (packed <= 0) return {};
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  write32(out.data() + 4, static_cast<uint32_t>(width));
  write32(out.data() + 8, static_cast<uint32_t>(height));
  write32(out.data() + 12, opaque ? kOpaque : 0);
  write32(out.data() + 16, static_cast<uint32_t>(packed));
  out.resize(kHeaderSize + static_cast<size_t>(packed));
  return out;
}

}  // namespace eng::picture::stored
