// The stored picture format of the built content: the pixels of a PNG already premultiplied,
// LZ4-compressed, behind a small header. Decoding is one bounds-checked decompression straight
// into the buffer the upload takes, many times faster than inflating and unfiltering a PNG.
//
//   bytes 0-3    "\x89PMA"
//   bytes 4-7    width, little-endian      bytes 8-11   height
//   bytes 12-15  flags (bit 0: every alpha is 255; no other bit is set)
//   bytes 16-19  the LZ4 block's length, exactly the rest of the file
//   bytes 20-    one LZ4 block of width x height premultiplied RGBA8, top row first
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::picture::stored {

constexpr size_t kHeaderSize = 20;

// True when the bytes begin like a stored picture (whether the rest is sound or not).
bool isStored(const unsigned char* data, size_t size);

// The pixel size from a well-formed header within the picture size cap (an over-cap header is
// refused with the same line as a PNG's); false otherwise.
bool readSize(const unsigned char* data, size_t size, int& width, int& height);

// Premultiplied RGBA into `pixels`; false (pixels empty) unless the whole file is well formed
// and decompresses to exactly the size its header gives.
bool decode(const unsigned char* data, size_t size, int& width, int& height,
            std::vector<uint8_t>& pixels, bool& opaque);

// A stored picture of premultiplied RGBA8 pixels (the build's side); empty when the size is
// outside the cap or the pixels are fewer than it needs.
std::vector<unsigned char> encode(int width, int height, const std::vector<uint8_t>& pixels,
                                  bool opaque);

}  // namespace eng::picture::stored
