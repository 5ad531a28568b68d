// Picture textures given up keep their GPU storage for a while, by size, so that the next picture
// of the same size (a scene change swaps pages and backgrounds of the same sizes) refills it
// with a sub-image upload instead of allocating fresh storage, whose pages the driver and the
// kernel would fault in and zero again. What nobody reused is deleted a little later.
#pragma once
#include <cstddef>
#include <cstdint>

namespace eng::gl {

// A texture of RGBA8 rows holding `pixels` (every row: a picture's whole content), linear and
// clamped to its edges, reusing pooled storage of that size when there is some; it stays bound.
// `pixels` nullptr: the caller fills every row with sub-image uploads before drawing it.
unsigned pictureTexture(int width, int height, const uint8_t* pixels);
// Instead of deleting a picture texture of the current context: pooled as of `frame`.
void keepForReuse(unsigned name, int width, int height, uint64_t frame);
// Deletes what was pooled before `frame` minus `frames`; everything with frames = 0.
void releasePooled(uint64_t frame, uint64_t frames);
size_t pooledBytes();

}  // namespace eng::gl
