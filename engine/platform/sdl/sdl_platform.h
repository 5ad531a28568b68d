// The desktop window as the engine's platform: its default framebuffer, SDL audio, the
// desktop's browser and standard error as the log.
#pragma once
#include <memory>

#include "engine/platform.h"

struct SDL_Window;

namespace eng::sdl {

class SdlPlatform : public Platform {
 public:
  SdlPlatform(SDL_Window* window, std::unique_ptr<AudioEngine> audio);
  const char* name() const override { return "sdl"; }
  Size frameSize() const override;  // drawable pixels (HiDPI aware)
  void bindWindowFramebuffer() override;
  void presentFrame() override;
  Image readWindowPixels() override;
  AudioEngine& audio() override { return *audio_; }
  void openURL(const std::string& url) override;
  void log(const std::string& line) override;
  // Window coordinates (screen units, y down) to drawable pixels.
  Vec2 toPixels(int windowX, int windowY) const;

 private:
  SDL_Window* window_;
  std::unique_ptr<AudioEngine> audio_;
};

}  // namespace eng::sdl
