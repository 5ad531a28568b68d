// The offscreen window: a framebuffer object in the shared context, read back top row first.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/log.h"
#include "graphics/framebuffer_pixels.h"
#include "headless/headless.h"

namespace eng::headless {
namespace {

bool hasExtension(const char* name) {
  // glGetString needs a current context and gives null on failure, hence the null test and the
  // ensureGLContext() call that comes first in the constructor.
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return all && std::strstr(all, name);
}

// Leaves the new buffer bound, which the constructor undoes once both attachments are made. The
// caller must delete it.
unsigned makeRenderbuffer(GLenum format, int width, int height) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  return buffer;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("headless: window size must be > 0");
  ensureGLContext();
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  // The default minifying filter expects mipmaps, and this texture has only its base level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  // With the packed format one buffer serves as both depth and stencil. stencil_ then stays 0,
  // which tells the destructor there is no second buffer to delete.
  if (hasExtension("GL_OES_packed_depth_stencil")) {
    depth_ = makeRenderbuffer(GL_DEPTH24_STENCIL8_OES, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  } else {
    depth_ = makeRenderbuffer(GL_DEPTH_COMPONENT16, width, height);
    stencil_ = makeRenderbuffer(GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    char text[96];
    std::snprintf(text, sizeof text, "headless: window framebuffer %dx%d incomplete (0x%04x)",
                  width, height, status);
    throw std::runtime_error(text);
  }
  // Fresh storage has undefined contents, so the window is cleared to opaque black, and it stays
  // bound when the constructor returns.
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

HeadlessPlatform::~HeadlessPlatform() {
  // GL deletes names in whichever context is current, so the shared one has to be current before
  // these calls.
  ensureGLContext();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  if (stencil_) glDeleteRenderbuffers(1, &stencil_);
}

Size HeadlessPlatform::frameSize() const {
  return {static_cast<float>(width_), static_cast<float>(height_)};
}

void HeadlessPlatform::bindWindowFramebuffer() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // The viewport belongs to the context and not to the framebuffer, so it is set again at each
  // bind; otherwise the size used for another target would carry over.
  glViewport(0, 0, width_, height_);
}

Image HeadlessPlatform::readWindowPixels() {
  // Tells the reader that colours in this framebuffer are already multiplied by alpha, whereas the
  // host's window is read as opaque.
  return readFramebufferPixels(framebuffer_, width_, height_, WindowAlpha::Premultiplied);
}

void HeadlessPlatform::openURL(const std::string& url) {
  // Nothing is opened; the address is kept so that a test can check it through openedURLs().
  urls_.push_back(url);
  eng::log("open URL %s", url.c_str());
}

void HeadlessPlatform::log(const std::string& line) {
  if (logSink) {
    logSink(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

void HeadlessPlatform::presentFrame() {
  // glFinish returns only when the queued commands have completed, whereas glFlush would merely
  // submit them and let frames pile up.
  glFinish();
}

void HeadlessPlatform::finish() {
  glFinish();
}

}  // namespace eng::headless
