// One frame's draw list as the renderer saw it, for benchmarks and tests (game code never uses
// it): every picture the frame drew with (premultiplied pixels, read back from the GPU when the
// frame first drew with it, so render textures hold what the frame showed of them), every draw
// with its vertices (design units after all transforms, premultiplied tint), blend function,
// scissor and where the renderer flushed. Draws into render textures during the
// frame are counted, not kept: their result is in the pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/renderer.h"

namespace eng {

struct DumpPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // premultiplied RGBA; row 0 is texture coordinate v = 0
};

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;  // pixels of the window, y up from its bottom row
  bool operator==(const PixelBox&) const = default;
};

struct DumpDraw {
  int picture = -1;               // index into FrameDump::pictures; -1 for flat colour
  BlendFunc blend;                // as drawn (an opaque picture's draw has blending off: One, Zero)
  uint32_t first = 0, count = 0;  // a range of FrameDump::vertices, whole triangles
  // The live frame drew what was queued between two flushes (a target change, a clear, the
  // frame's end) together, each batch with its own scissor, in as few draw calls as its
  // batching found: draws of one such group share this number.
  uint32_t flushGroup = 0;
  bool clipped = false;
  PixelBox clip;
};

// Both drawn without a scissor, or with the same one.
inline bool sameScissor(const DumpDraw& a, const DumpDraw& b) {
  return a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

struct FrameDump {
  Size design;  // the window's design size (the projection)
  int pixelWidth = 0, pixelHeight = 0;
  std::vector<DumpPicture> pictures;
  std::vector<Vertex> vertices;
  std::vector<DumpDraw> draws;                          // in drawing order
  uint32_t drawCalls = 0;                               // into the window
  uint32_t offscreenDraws = 0, offscreenDrawCalls = 0;  // into render textures
};

// Binary file: a header, then the pictures, the vertices and the draws, little-endian.
bool writeFrameDump(const std::string& path, const FrameDump& dump);
// Every size and index is checked against the file; on failure `error` says what is wrong.
bool readFrameDump(const std::string& path, FrameDump& dump, std::string& error);
bool parseFrameDump(const std::vector<uint8_t>& bytes, FrameDump& dump, std::string& error);

// Records the next frame a renderer draws, from its beginFrame to its endFrame.
class FrameRecorder {
 public:
  explicit FrameRecorder(Renderer& renderer);
  ~FrameRecorder();
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;
  bool done() const { return state_ == State::Done; }
  FrameDump take() { return std::move(dump_); }

  // Called by the renderer.
  void frameBegan(Size design, Size pixels);
  void drew(const Texture* texture, const Vertex* vertices, int count, BlendFunc blend,
            bool intoWindow, const PixelBox* clip);
  void flushed(bool intoWindow);
  void frameEnded();

 private:
  enum class State { Waiting, Recording, Done };
  Renderer& renderer_;
  State state_ = State::Waiting;
  FrameDump dump_;
  std::vector<std::pair<unsigned, int>> pictureOf_;  // GL name to picture index
  uint32_t windowDrawCalls_ = 0;
  int pictureFor(const Texture& texture);
};

// The dump's pictures as textures of ours, for drawing the dump with our renderer.
class DumpReplay {
 public:
  explicit DumpReplay(const FrameDump& dump);
  // Draws the frame into the bound framebuffer: clear, every draw with its scissor, end.
  void draw(Renderer& renderer) const;

 private:
  const FrameDump& dump_;
  std::vector<TexturePtr> textures_;
};

}  // namespace eng
