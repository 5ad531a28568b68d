/*
 * Copies a framebuffer's RGBA bytes into an Image, turning the rows over, then either divides
 * alpha out of the colours or overwrites it with 255.
 */
#include "graphics/framebuffer_pixels.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

namespace eng {

namespace {

void unpremultiply(std::vector<uint8_t>& pixels) {
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    unsigned a = pixels[i + 3];
    // Alpha 0 would divide by zero; 255 leaves colours unchanged.
    if (a == 255 || a == 0) continue;
    for (size_t c = 0; c < 3; ++c) {
      // Adding a / 2 rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. A colour above
      // its alpha can exceed 255, hence the clamp.
      unsigned v = (pixels[i + c] * 255u + a / 2) / a;
      pixels[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
  }
}

}  // namespace

Image readFramebufferPixels(unsigned framebuffer, int width, int height, WindowAlpha alpha) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomFirst(row * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(bottomFirst.size());
  // GL returns the bottom row first: at height 3, picture row 0 comes from buffer row 2.
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.pixels[y * row], &bottomFirst[(height - 1 - y) * row], row);
  if (alpha == WindowAlpha::Premultiplied)
    unpremultiply(image.pixels);
  else
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

}  // namespace eng
