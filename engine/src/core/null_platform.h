// What the director uses when no platform backend is attached (logic-only tests): a frame of
// a chosen size, silent audio that still remembers its volumes, and no drawing.
#pragma once
#include <cstdio>

#include "engine/audio.h"
#include "engine/platform.h"

namespace eng::internal {

// Lets the director run with no window, sound device or browser. NoPlatform answers each request
// with a fixed or empty result and owns the one SilentAudio, which accepts playback calls and does
// nothing with them. What persists between calls is the two volumes and the frame size; URLs and
// log lines go to stderr.
class SilentAudio : public AudioEngine {
 public:
  void playBackgroundMusic(const std::string&, bool) override {}
  void stopBackgroundMusic() override {}
  void pauseBackgroundMusic() override {}
  void resumeBackgroundMusic() override {}
  // Stays false even right after playBackgroundMusic(), so logic that waits for music to start
  // would keep waiting here.
  bool isBackgroundMusicPlaying() const override { return false; }
  void setBackgroundMusicVolume(float v) override { music_ = v; }
  float getBackgroundMusicVolume() const override { return music_; }
  unsigned playEffect(const std::string&, bool, float, float, float) override { return 0; }
  void stopEffect(unsigned) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void setEffectsVolume(float v) override { effects_ = v; }
  float getEffectsVolume() const override { return effects_; }

 private:
  float music_ = 1, effects_ = 1;
};

class NoPlatform : public Platform {
 public:
  const char* name() const override { return "none"; }
  Size frameSize() const override { return frame; }
  void bindWindowFramebuffer() override {}
  void presentFrame() override {}
  Image readWindowPixels() override { return {}; }
  AudioEngine& audio() override { return audio_; }
  void openURL(const std::string& url) override {
    std::fprintf(stderr, "open URL: %s\n", url.c_str());
  }
  void log(const std::string& line) override { std::fprintf(stderr, "%s\n", line.c_str()); }

  // Writable from outside: assigning it changes what frameSize() returns from then on.
  Size frame{640, 1136};

 private:
  SilentAudio audio_;
};

}  // namespace eng::internal
