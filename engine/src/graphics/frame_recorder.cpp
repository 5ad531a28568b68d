// Recording a frame's draw list while the renderer draws it. Pictures are read back from the
// GPU through a framebuffer object of their own (GLES2 has no texture read-back), so what is
// kept is exactly what the frame sampled, atlas pages and render textures alike.
#include <GLES2/gl2.h>

#include "engine/frame_dump.h"

namespace eng {
namespace {

// The texture's texels, row 0 first (texture coordinate v = 0). Bindings are restored.
std::vector<uint8_t> readTexture(unsigned name, int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

}  // namespace

FrameRecorder::FrameRecorder(Renderer& renderer) : renderer_(renderer) {
  renderer_.setRecorder(this);
}

FrameRecorder::~FrameRecorder() {
  if (state_ != State::Done) renderer_.setRecorder(nullptr);
}

void FrameRecorder::frameBegan(Size design, Size pixels) {
  if (state_ != State::Waiting) return;
  state_ = State::Recording;
  dump_ = {};
  dump_.design = design;
  dump_.pixelWidth = static_cast<int>(pixels.width);
  dump_.pixelHeight = static_cast<int>(pixels.height);
}

int FrameRecorder::pictureFor(const Texture& texture) {
  const unsigned name = texture.glName();
  for (const auto& [glName, index] : pictureOf_)
    if (glName == name) return index;
  DumpPicture picture;
  picture.width = texture.pixelWidth();
  picture.height = texture.pixelHeight();
  picture.pixels = readTexture(name, picture.width, picture.height);
  dump_.pictures.push_back(std::move(picture));
  const int index = static_cast<int>(dump_.pictures.size()) - 1;
  pictureOf_.emplace_back(name, index);
  return index;
}

void FrameRecorder::drew(const Texture* texture, const Vertex* vertices, int count, BlendFunc blend,
                         bool intoWindow, const PixelBox* clip) {
  if (state_ != State::Recording || count < 3) return;
  if (!intoWindow) {
    ++dump_.offscreenDraws;
    return;
  }
  DumpDraw d;
  d.picture = texture ? pictureFor(*texture) : -1;
  d.blend = blend;
  d.first = static_cast<uint32_t>(dump_.vertices.size());
  d.count = static_cast<uint32_t>(count - count % 3);
  d.flushGroup = windowDrawCalls_;
  if (clip) {
    d.clipped = true;
    d.clip = *clip;
  }
  dump_.vertices.insert(dump_.vertices.end(), vertices, vertices + d.count);
  dump_.draws.push_back(d);
}

void FrameRecorder::flushed(bool intoWindow) {
  if (state_ != State::Recording) return;
  if (intoWindow) {
    ++windowDrawCalls_;
    dump_.drawCalls = windowDrawCalls_;
  } else {
    ++dump_.offscreenDrawCalls;
  }
}

void FrameRecorder::frameEnded() {
  if (state_ != State::Recording) return;
  state_ = State::Done;
  renderer_.setRecorder(nullptr);
}

}  // namespace eng
