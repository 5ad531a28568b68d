/*
 * Sends the game's drawing to one of two targets: the host's framebuffer 0, or an offscreen
 * HeadlessPlatform made when the constructor is told to use its own context. Binding and pixel
 * reading choose between them by testing that one pointer.
 */
#include "android/hosted_platform.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "graphics/framebuffer_pixels.h"

namespace eng::android {

HostedPlatform::HostedPlatform(int w, int h, bool ownContext) : width(w), height(h) {
  if (ownContext) offscreen = std::make_unique<headless::HeadlessPlatform>(w, h);
}

Size HostedPlatform::frameSize() const {
  return {static_cast<float>(width), static_cast<float>(height)};
}

void HostedPlatform::bindWindowFramebuffer() {
  if (offscreen) {
    offscreen->bindWindowFramebuffer();
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

Image HostedPlatform::readWindowPixels() {
  if (offscreen) return offscreen->readWindowPixels();
  return readFramebufferPixels(0, width, height, WindowAlpha::Opaque);
}

void HostedPlatform::openURL(const std::string& url) {
  // On a phone the game opens pages through the host's own methods; a bare request is logged.
  log("open URL " + url);
}

void HostedPlatform::log(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

void HostedPlatform::resize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  // The old window is destroyed after its replacement is built, and its destructor leaves
  // framebuffer 0 bound, so bindWindowFramebuffer must run before anything draws here.
  if (offscreen) offscreen = std::make_unique<headless::HeadlessPlatform>(newWidth, newHeight);
}

}  // namespace eng::android
