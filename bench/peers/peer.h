// One renderer drawing a frame dump: ours, SDL2's, SFML's, or raw GLES2 as a floor. Each keeps
// its own GL context (Mesa llvmpipe for all), which is current only between activate and
// release, so that EGL and GLX contexts never meet on the thread.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame_dump.h"

namespace wedding::bench::peers {

// Premultiplied RGBA, top row first.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

class Peer {
 public:
  virtual ~Peer() = default;
  virtual std::string name() const = 0;
  virtual void activate() = 0;
  virtual void release() = 0;
  // Makes the dump's pictures into textures and keeps its geometry (context active).
  virtual void load(const eng::FrameDump& dump) = 0;
  // Clears, draws every draw of the dump, and waits until the frame is drawn.
  virtual void drawFrame() = 0;
  virtual Frame read() = 0;
  virtual std::string glRenderer() const = 0;
};

// A peer drawing into a window of width x height pixels (every dump it loads has that size).
// Each returns null, with a line on stderr, when its library cannot draw here.
std::unique_ptr<Peer> makeOurs(int width, int height);
std::unique_ptr<Peer> makeGles2(int width, int height);
std::unique_ptr<Peer> makeSdl(int width, int height);
std::unique_ptr<Peer> makeSfml(int width, int height);  // null when built without SFML

// The dump's vertices in window pixels with y down (SDL's and SFML's space).
struct PixelVertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};
std::vector<PixelVertex> pixelVertices(const eng::FrameDump& dump);
// SDL_RenderGeometry refuses texture coordinates outside 0..1, which our pictures use to stretch
// their edge pixels (clamp to edge): the same triangles cut where their coordinates cross 0 or
// 1, the pieces outside carrying clamped coordinates (the same pixels, a few more triangles).
std::vector<PixelVertex> clampTextureCoordinates(const PixelVertex* vertices, size_t count);
// A draw's scissor with y down, from the dump's y-up box.
eng::PixelBox topDown(const eng::PixelBox& box, const eng::FrameDump& dump);

// glDrawArrays and glDrawElements calls in the process so far (counted by bench_gl_count).
long glDrawsSoFar();
// The GL framebuffer bound now, read with rows flipped to top first.
Frame readBoundFramebuffer(int width, int height);

}  // namespace wedding::bench::peers
