// The pixel size a PNG, JPEG or WebP header gives, read without decoding anything (the browser
// build's pictures are decoded by the browser, but a scene needs their sizes as it builds). It
// reads only inside [data, data + size).
#pragma once
#include <cstddef>
#include <cstdint>

namespace eng::picture {

// False when the bytes start with none of the three headers whole.
bool headerSize(const unsigned char* data, size_t size, uint32_t& width, uint32_t& height);

}  // namespace eng::picture
