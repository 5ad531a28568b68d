/*
 * Adapts an SDL window and its default framebuffer to the engine's platform calls. Sizes are asked
 * of SDL on each call rather than stored, so a resize or a move to a display of another density is
 * picked up without a notification. The audio engine is owned here, while the window pointer is
 * only borrowed.
 */
#include "sdl/sdl_platform.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "engine/log.h"

namespace eng::sdl {

SdlPlatform::SdlPlatform(SDL_Window* window, std::unique_ptr<AudioEngine> audio)
    : window_(window), audio_(std::move(audio)) {}

Size SdlPlatform::frameSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlPlatform::bindWindowFramebuffer() {
  Size size = frameSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
}

void SdlPlatform::presentFrame() {
  SDL_GL_SwapWindow(window_);
}

Image SdlPlatform::readWindowPixels() {
  Size size = frameSize();
  Image image;
  image.width = static_cast<int>(size.width);
  image.height = static_cast<int>(size.height);
  const size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> bottomFirst(row * image.height);
  // The caller may be drawing into an offscreen framebuffer, so its binding is saved here and put
  // back after the read.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  image.pixels.resize(bottomFirst.size());
  // OpenGL returns the bottom row first and Image wants the top one first: with a height of 3, row
  // 0 is copied from row 2.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(&image.pixels[y * row], &bottomFirst[(image.height - 1 - y) * row], row);
  // The window is opaque: whatever alpha the drawable holds, the picture is what is seen.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

void SdlPlatform::openURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    eng::log("could not open %s (%s)", url.c_str(), SDL_GetError());
}

void SdlPlatform::log(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

Vec2 SdlPlatform::toPixels(int windowX, int windowY) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  Size pixels = frameSize();
  // A window without a size would divide by zero below. Otherwise a 640 wide window with a 1280
  // wide drawable maps x 100 to 200.
  if (w <= 0 || h <= 0) return {static_cast<float>(windowX), static_cast<float>(windowY)};
  return {windowX * pixels.width / w, windowY * pixels.height / h};
}

}  // namespace eng::sdl
