// Making GL textures, one way for pictures and render textures alike.
#pragma once
#include <cstdint>

namespace eng::gl {

// A new texture name of RGBA8 rows (nullptr: uninitialised), linear and clamped to its edges;
// it stays bound.
unsigned newTexture(int width, int height, const uint8_t* pixels);

}  // namespace eng::gl
