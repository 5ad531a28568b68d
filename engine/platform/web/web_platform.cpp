/*
 * Carries the engine's platform calls over to the page: JavaScript functions open tabs and start
 * downloads, while drawing goes to WebGL and log lines to stderr. The size last accepted by
 * setCanvasSize serves the frame size, the viewport and pixel reads alike, so it has to follow the
 * canvas.
 */
#include "web/web_platform.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "graphics/framebuffer_pixels.h"

// clang-format off
EM_JS(void, wedding_open_url, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});

// slice copies the bytes out of the program's heap, so the caller may free them on return. The
// object URL outlives the click, which only starts the download.
EM_JS(void, wedding_download, (const unsigned char* bytes, int size, const char* name), {
  const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: "image/png" });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});
// clang-format on

namespace eng::web {

WebPlatform::WebPlatform(std::unique_ptr<AudioEngine> audio) : sound(std::move(audio)) {}

Size WebPlatform::frameSize() const {
  return {static_cast<float>(width), static_cast<float>(height)};
}

void WebPlatform::setCanvasSize(int w, int h) {
  // A zero or negative size keeps the previous one, at first 640 by 1136.
  if (w > 0 && h > 0) {
    width = w;
    height = h;
  }
}

void WebPlatform::bindWindowFramebuffer() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Binding a framebuffer leaves the viewport as it was, so both are set together.
  glViewport(0, 0, width, height);
}

Image WebPlatform::readWindowPixels() {
  return readFramebufferPixels(0, width, height, WindowAlpha::Opaque);
}

void WebPlatform::openURL(const std::string& url) {
  wedding_open_url(url.c_str());
}

void WebPlatform::log(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());  // the browser's console
}

bool WebPlatform::offerFile(const std::string& path, const std::string& downloadName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  // A missing or empty file offers nothing; true means the download was started, not that it was
  // saved.
  if (bytes.empty()) return false;
  wedding_download(bytes.data(), static_cast<int>(bytes.size()), downloadName.c_str());
  return true;
}

}  // namespace eng::web
