// What every peer shares: the dump's geometry in window pixels, the draw counter, read-back.
#include <GLES2/gl2.h>

#include <cstring>

#include "bench/peers/peer.h"

// Converts a dump's geometry from y-up design units to y-down window pixels, and GL read-back from
// bottom-first to top-first rows, so that the peers start from the same data and their frames can
// be compared row by row. The read-back takes whatever framebuffer is bound, so a caller binds its
// own first.
extern "C" long wedding_gl_draws();

namespace wedding::bench::peers {

std::vector<PixelVertex> pixelVertices(const eng::FrameDump& dump) {
  const float kx = static_cast<float>(dump.pixelWidth) / dump.design.width;
  const float ky = static_cast<float>(dump.pixelHeight) / dump.design.height;
  std::vector<PixelVertex> out;
  out.reserve(dump.vertices.size());
  for (const eng::Vertex& v : dump.vertices)
    out.push_back(
        {v.x * kx, static_cast<float>(dump.pixelHeight) - v.y * ky, v.u, v.v, v.r, v.g, v.b, v.a});
  return out;
}

// A box at y 100 and 50 high in a 2340-pixel frame moves to y 2340 - 100 - 50 = 2190.
eng::PixelBox topDown(const eng::PixelBox& box, const eng::FrameDump& dump) {
  return {box.x, dump.pixelHeight - box.y - box.h, box.w, box.h};
}

long glDrawsSoFar() {
  return wedding_gl_draws();
}

Frame readBoundFramebuffer(int width, int height) {
  Frame frame{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  std::vector<uint8_t> bottomFirst(frame.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::memcpy(&frame.rgba[y * row], &bottomFirst[(height - 1 - y) * row], row);
  return frame;
}

}  // namespace wedding::bench::peers
