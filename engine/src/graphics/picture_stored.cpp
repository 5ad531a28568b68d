/*
 * Keeps pictures as RGBA texels cut into strips of whole rows, each strip packed as its own LZ4
 * block so that it can be unpacked without the others. The encoder writes a header, a table of
 * packed lengths and then the blocks in order. Opening a reader checks all of that and turns the
 * lengths into offsets, which strip decoding relies on without checking again. The reader points
 * into the caller's bytes instead of copying them, so they must outlive it.
 */
#include "graphics/picture_stored.h"

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <cstring>

#include "graphics/picture_decode.h"

namespace eng::picture::stored {
namespace {

constexpr unsigned char kMagic[4] = {0x89, 'P', 'M', 'S'};
// The one flag bit a reader accepts; a header with another bit set is refused.
constexpr uint32_t kOpaque = 1;
constexpr size_t kStripBytes = 256 * 1024;  // about; a strip is whole rows

// Assembled byte by byte, lowest first, so neither the machine's byte order nor the alignment of
// `p` matters.
uint32_t read32(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void write32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

bool isStored(const unsigned char* data, size_t size) {
  return data && size >= kHeaderSize && std::memcmp(data, kMagic, sizeof kMagic) == 0;
}

// Every length in the table is one LZ4 could have made for its strip, and together they fill
// the file exactly.
bool Reader::open(const unsigned char* data, size_t size) {
  *this = Reader();
  if (!isStored(data, size)) return false;
  const uint32_t w = read32(data + 4), h = read32(data + 8), flags = read32(data + 12);
  const uint32_t rows = read32(data + 16);
  // Zero rows must be refused before the division below.
  if (!withinCap(w, h) || (flags & ~kOpaque) != 0 || rows == 0 || rows > h) return false;
  const size_t strips = (h + rows - 1) / rows;
  const size_t table = kHeaderSize + 4 * strips;
  // With the table inside the file, its reads stay in bounds and `size - at` below cannot wrap.
  if (table > size) return false;
  const uint64_t bound = static_cast<uint64_t>(LZ4_compressBound(static_cast<int>(rows * w * 4)));
  size_t at = table;
  for (size_t i = 0; i < strips; ++i) {
    const uint32_t length = read32(data + kHeaderSize + 4 * i);
    // Stopping early leaves fewer lengths than strips, which the check after the loop refuses.
    if (length == 0 || length > bound || length > size - at) break;
    offsets_.push_back(at);
    lengths_.push_back(length);
    at += length;
  }
  if (lengths_.size() != strips || at != size) {
    *this = Reader();
    return false;
  }
  data_ = data;
  width_ = static_cast<int>(w);
  height_ = static_cast<int>(h);
  rows_ = static_cast<int>(rows);
  opaque_ = (flags & kOpaque) != 0;
  return true;
}

// The last strip takes what is left: 100 rows in strips of 64 make strips of 64 and 36.
int Reader::rowsOf(int strip) const {
  return std::min(rows_, height_ - strip * rows_);
}

// `out` needs room for the strip's rows at four bytes a texel. A block that unpacks to fewer bytes
// than that counts as failed, and `out` may then be partly written.
bool Reader::decodeStrip(int strip, uint8_t* out) const {
  if (strip < 0 || strip >= strips()) return false;
  const int raw = rowsOf(strip) * width_ * 4;  // the cap keeps it in int
  const auto i = static_cast<size_t>(strip);
  return LZ4_decompress_safe(reinterpret_cast<const char*>(data_ + offsets_[i]),
                             reinterpret_cast<char*>(out), static_cast<int>(lengths_[i]),
                             raw) == raw;
}

bool readSize(const unsigned char* data, size_t size, int& width, int& height) {
  Reader reader;
  const bool ok = reader.open(data, size);
  width = reader.width();
  height = reader.height();
  return ok;
}

// On failure the size is 0 and `pixels` empty, but `opaque` keeps the caller's value.
bool decode(const unsigned char* data, size_t size, int& width, int& height,
            std::vector<uint8_t>& pixels, bool& opaque) {
  width = height = 0;
  pixels.clear();
  Reader reader;
  if (!reader.open(data, size)) return false;
  const size_t stride = static_cast<size_t>(reader.width()) * 4;
  pixels.resize(stride * reader.height());
  for (int s = 0; s < reader.strips(); ++s) {
    if (!reader.decodeStrip(s, pixels.data() + stride * reader.stripRows() * s)) {
      pixels.clear();
      return false;
    }
  }
  width = reader.width();
  height = reader.height();
  opaque = reader.opaque();
  return true;
}

std::vector<unsigned char> encode(int width, int height, const std::vector<uint8_t>& pixels,
                                  bool opaque) {
  if (width <= 0 || height <= 0 || !withinCap(uint64_t(width), uint64_t(height))) return {};
  const size_t stride = static_cast<size_t>(width) * 4;
  if (pixels.size() < stride * height) return {};
  // A width of 1000 has a stride of 4000, so 262144 / 4000 gives 65 rows a strip.
  const int rows = std::clamp(static_cast<int>(kStripBytes / stride), 1, height);
  const int strips = (height + rows - 1) / rows;
  // The table is reserved first and filled in as each strip's packed length becomes known.
  std::vector<unsigned char> out(kHeaderSize + 4 * static_cast<size_t>(strips));
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  write32(out.data() + 4, static_cast<uint32_t>(width));
  write32(out.data() + 8, static_cast<uint32_t>(height));
  write32(out.data() + 12, opaque ? kOpaque : 0);
  write32(out.data() + 16, static_cast<uint32_t>(rows));
  // Sized for a full strip at its worst, so one buffer serves every strip.
  std::vector<char> block(static_cast<size_t>(LZ4_compressBound(static_cast<int>(stride * rows))));
  for (int s = 0; s < strips; ++s) {
    const int raw = static_cast<int>(stride) * std::min(rows, height - s * rows);
    const int packed =
        LZ4_compress_HC(reinterpret_cast<const char*>(pixels.data() + stride * rows * s),
                        block.data(), raw, static_cast<int>(block.size()), LZ4HC_CLEVEL_DEFAULT);
    if (packed <= 0) return {};
    write32(out.data() + kHeaderSize + 4 * s, static_cast<uint32_t>(packed));
    out.insert(out.end(), block.begin(), block.begin() + packed);
  }
  return out;
}

}  // namespace eng::picture::stored
