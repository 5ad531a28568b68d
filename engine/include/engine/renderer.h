// The GLES2 renderer that node kinds draw through. Quads are batched by texture, blend
// function and shader (textured or flat colour), so quads of one picture that follow each other
// in draw order share a draw call; each pixel reads at most one texture, which keeps frames
// cheap on a software rasteriser. Game code never uses this header: it places nodes, the
// engine draws them.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace eng {

class FrameRecorder;  // engine/frame_dump.h

struct Vertex {
  float x, y;          // design units (before the view projection)
  float u, v;          // texture coordinates
  uint8_t r, g, b, a;  // premultiplied tint
};

// What drawing since pushTarget left in the current target: whether it was cleared (then
// `drawn` is all it holds) and the bounds, in its design units, of everything drawn that can
// add colour (erasing draws only take away).
struct TargetContent {
  bool cleared = false;
  Rect drawn;            // empty (zero size) when nothing was drawn
  bool leftOut = false;  // a picture the browser was still decoding was not drawn
};

// The draws of a render texture pass, kept so the pass can be drawn again as it was.
struct RecordedPass;

struct RendererStats {
  int drawCalls = 0;
  int quads = 0;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  void init();  // needs a current GL context
  // Starts drawing into the window (projection from the design size onto the frame size).
  void beginFrame(Size designSize, Size framePixels);
  void endFrame();
  // Redirects drawing into a framebuffer object of `pixels`, with a `designSize` projection.
  void pushTarget(unsigned framebuffer, Size designSize, Size pixels);
  void popTarget();
  TargetContent targetContent() const;  // of the current target
  void clear(Color4F c);
  // Four vertices in order bottom-left, bottom-right, top-left, top-right. A null texture draws
  // flat colour.
  void drawQuad(const Texture* texture, const Vertex quad[4], BlendFunc blend);
  void drawTriangles(const Texture* texture, const Vertex* vertices, int count, BlendFunc blend);
  void flush();
  // Draws the pending batch when it samples this texture (a texture about to be deleted).
  void flushIfUsing(unsigned glName);
  // Scissor in design units of the current target (nested clips intersect).
  void pushClip(const Rect& designRect);
  void popClip();
  // From here until the current target is popped, its draws are also added to `into`.
  void recordTarget(std::shared_ptr<RecordedPass> into);
  void replay(const RecordedPass& pass);  // into the current target
  const RendererStats& stats() const { return stats_; }
  void resetStats() { stats_ = {}; }
  // Draw calls since the renderer started, frames and drawing outside frames alike.
  uint64_t drawCallsEver() const { return drawCallsEver_; }
  // Benchmarks and tests: every frame, draw and draw call is also told to `recorder`.
  void setRecorder(FrameRecorder* recorder) { recorder_ = recorder; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  RendererStats stats_;
  uint64_t drawCallsEver_ = 0;
  FrameRecorder* recorder_ = nullptr;
  void releaseGlObjects();  // programs and buffer, when they belong to the current context
};

}  // namespace eng
