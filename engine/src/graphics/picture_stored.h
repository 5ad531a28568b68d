// The stored picture format of the built content: the pixels of a PNG already premultiplied,
// in strips of rows each LZ4-compressed on its own, behind a small header and a table of the
// strips' lengths. Decoding is bounds-checked decompression straight into the buffer an upload
// takes, many times faster than inflating and unfiltering a PNG; strip by strip, a picture
// uploads through a small buffer instead of one of its whole size.
//
//   bytes 0-3    "\x89PMS"
//   bytes 4-7    width, little-endian      bytes 8-11   height
//   bytes 12-15  flags (bit 0: every alpha is 255; no other bit is set)
//   bytes 16-19  rows a strip (the last strip holds the rows left)
//   then         each strip's compressed length (4 bytes each), then the strips, which fill
//                the rest of the file exactly; a strip is one LZ4 block of its rows of
//                premultiplied RGBA8, top row first
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::picture::stored {

constexpr size_t kHeaderSize = 20;  // before the table of strip lengths

// True when the bytes begin like a stored picture (whether the rest is sound or not).
bool isStored(const unsigned char* data, size_t size);

// A stored picture whose header and strip table are whole and within the size cap (an
// over-cap header is refused with the same line as a PNG's). The bytes must outlive it.
class Reader {
 public:
  bool open(const unsigned char* data, size_t size);
  int width() const { return width_; }
  int height() const { return height_; }
  bool opaque() const { return opaque_; }
  int strips() const { return static_cast<int>(offsets_.size()); }
  int stripRows() const { return rows_; }  // rows of every strip but perhaps the last
  int rowsOf(int strip) const;             // rows of one strip
  // Fills `out` (room for rowsOf(strip) rows) with one strip's pixels; false unless the strip
  // decompresses to exactly that size.
  bool decodeStrip(int strip, uint8_t* out) const;

 private:
  const unsigned char* data_ = nullptr;
  int width_ = 0, height_ = 0, rows_ = 0;
  bool opaque_ = false;
  std::vector<size_t> offsets_, lengths_;
};

// The pixel size from a well-formed header and table; false otherwise.
bool readSize(const unsigned char* data, size_t size, int& width, int& height);

// All the premultiplied RGBA into `pixels`; false (pixels empty) unless the whole file is well
// formed and every strip decompresses to exactly the size the header gives.
bool decode(const unsigned char* data, size_t size, int& width, int& height,
            std::vector<uint8_t>& pixels, bool& opaque);

// A stored picture of premultiplied RGBA8 pixels (the build's side); empty when the size is
// outside the cap or the pixels are fewer than it needs.
std::vector<unsigned char> encode(int width, int height, const std::vector<uint8_t>& pixels,
                                  bool opaque);

}  // namespace eng::picture::stored
