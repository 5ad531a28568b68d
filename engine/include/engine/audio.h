// Background music and sound effects. Files are looked up through the search folders.
// A missing or unreadable file logs "sound unreadable: NAME" and plays nothing (id 0).
#pragma once
#include <functional>
#include <string>
#include <utility>

namespace eng {

// What the trace output hears of the audio: music started, an effect started, one or all
// effects stopped.
enum class AudioTrace { Music, Effect, EffectStop };

class AudioEngine {
 public:
  using TraceObserver = std::function<void(AudioTrace kind, const std::string& file)>;

  virtual ~AudioEngine() = default;
  // Optional. Every backend reports each music and effect that starts playing (with the file
  // name it was asked for) and each stop of one or all effects (no file name); a sound that
  // could not be played reports nothing.
  void setTraceObserver(TraceObserver observer) { traceObserver_ = std::move(observer); }

  virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual bool isBackgroundMusicPlaying() const = 0;
  virtual void setBackgroundMusicVolume(float v) = 0;  // 0..1
  virtual float getBackgroundMusicVolume() const = 0;

  // Returns an id > 0, or 0 when nothing plays.
  virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                              float pan = 0.0f, float gain = 1.0f) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void setEffectsVolume(float v) = 0;  // 0..1
  virtual float getEffectsVolume() const = 0;

 protected:
  void trace(AudioTrace kind, const std::string& file = {}) const {
    if (traceObserver_) traceObserver_(kind, file);
  }

 private:
  TraceObserver traceObserver_;
};

}  // namespace eng
