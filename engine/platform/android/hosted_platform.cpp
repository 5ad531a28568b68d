#include "android/hosted_platform.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>
#include <vector>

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
  // The host's surface is opaque: its alpha carries nothing to undo.
  Image image;
  image.width = width;
  image.height = height;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomFirst(row * height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  image.pixels.resize(bottomFirst.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.pixels[y * row], &bottomFirst[(height - 1 - y) * row], row);
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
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
  if (offscreen) offscreen = std::make_unique<headless::HeadlessPlatform>(newWidth, newHeight);
}

}  // namespace eng::android
