// Picture decoding through libpng and libjpeg-turbo (the browser build: the browser, see
// picture_page.h), with a size cap: a picture with more
// pixels than any screen of the game needs is refused with a line before anything is
// allocated for it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::picture {

constexpr int kMaxSide = 4096;  // pixels, either side
constexpr uint64_t kMaxPixels = uint64_t{kMaxSide} * kMaxSide;

// True for a pixel size within the cap; anything else is refused with one line.
bool withinCap(uint64_t width, uint64_t height);

// RGBA, straight alpha, top row first; false (pixels empty) for anything that is not a whole
// PNG or JPEG within the cap. `eighths` below 8 has a JPEG decoded at that many eighths of its
// size (libjpeg scales as it decodes, which costs less than the whole picture); PNGs and the
// browser's decoder ignore it.
bool decode(const unsigned char* data, size_t size, int& width, int& height,
            std::vector<uint8_t>& pixels, int eighths = 8);

// The pixel size from the header alone, for a PNG or JPEG within the cap (an over-cap header
// is refused with the same line as decoding); false otherwise.
bool readSize(const unsigned char* data, size_t size, int& width, int& height);

}  // namespace eng::picture
