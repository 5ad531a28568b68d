// The window a Java host lends the game: its own GL surface (framebuffer 0 of the context the
// host made current), or, when the host has none, an offscreen window in the backend's own
// EGL context. Sound is recorded, not played: a phone build plays it through the host.
#pragma once
#include <memory>
#include <string>

#include "engine/platform.h"
#include "headless/headless.h"

namespace eng::android {

class HostedPlatform : public Platform {
 public:
  // `ownContext`: no host context was current, so draw offscreen in the backend's own.
  HostedPlatform(int width, int height, bool ownContext);

  const char* name() const override { return "android"; }
  Size frameSize() const override;
  void bindWindowFramebuffer() override;
  void presentFrame() override {}  // the host swaps its surface after the frame
  Image readWindowPixels() override;
  AudioEngine& audio() override { return sound; }
  void openURL(const std::string& url) override;
  void log(const std::string& line) override;

  void resize(int newWidth, int newHeight);
  bool drawsOffscreen() const { return offscreen != nullptr; }

 private:
  int width, height;
  std::unique_ptr<headless::HeadlessPlatform> offscreen;
  headless::RecordingAudio sound;
};

}  // namespace eng::android
