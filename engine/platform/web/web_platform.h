// The browser page as the engine's platform: the canvas's WebGL framebuffer, Web Audio, a new
// tab for web pages, the console as the log, and downloads for pictures the player keeps.
#pragma once
#include <memory>
#include <string>

#include "engine/platform.h"

namespace eng::web {

class WebPlatform : public Platform {
 public:
  explicit WebPlatform(std::unique_ptr<AudioEngine> audio);
  const char* name() const override { return "web"; }
  Size frameSize() const override;  // the canvas's drawing buffer in pixels
  void bindWindowFramebuffer() override;
  void presentFrame() override {}  // the browser shows the canvas when the frame returns
  Image readWindowPixels() override;
  AudioEngine& audio() override { return *sound; }
  void openURL(const std::string& url) override;
  void log(const std::string& line) override;
  bool offerFile(const std::string& path, const std::string& downloadName) override;

  void setCanvasSize(int width, int height);

 private:
  std::unique_ptr<AudioEngine> sound;
  int width = 640, height = 1136;
};

}  // namespace eng::web
