// Headless backend: EGL surfaceless GLES2 on Mesa, an offscreen window framebuffer of any size,
// a virtual clock of one 1/60 s frame per step, scripted input at window pixels, recording
// audio and PNG screenshots. Tests, bots, benchmarks and screenshots run here.
#pragma once
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/texture.h"

namespace eng::headless {

struct AudioEvent {
  enum Kind {
    Music,
    MusicStop,
    MusicPause,
    MusicResume,
    Effect,
    EffectStop,
    EffectStopAll,
    EffectPauseAll,
    EffectResumeAll,
    MusicVolume,
    EffectVolume
  } kind;
  std::string file;
  bool loop = false;
  unsigned id = 0;
  float volume = 0;
};

// Plays nothing; remembers everything (files must still resolve, as on a real device).
class RecordingAudio : public AudioEngine {
 public:
  // ... AudioEngine overrides ...
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override;
  void setBackgroundMusicVolume(float v) override;
  float getBackgroundMusicVolume() const override;
  // Same defaults as AudioEngine, so tests can call it directly.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float v) override;
  float getEffectsVolume() const override;

  const std::vector<AudioEvent>& events() const { return events_; }
  void clear() { events_.clear(); }
  std::vector<std::string> effectsPlayed() const;  // file names, in order

 private:
  std::vector<AudioEvent> events_;
  std::string music_;
  bool musicPlaying_ = false, musicPaused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  unsigned nextId_ = 1;
  void record(AudioEvent e);
};

// Makes the process's one GLES2 context current (EGL surfaceless on Mesa, else the default
// display with a 1x1 pbuffer). Created on first use and kept for the life of the process:
// Mesa leaks when contexts are made and dropped over and over, and tests make many Drivers.
// Throws std::runtime_error when no context can be made.
void ensureGLContext();

// The offscreen "window": a framebuffer object (RGBA8 colour, depth and stencil) of any size
// in the shared context.
class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform(int width, int height);
  ~HeadlessPlatform() override;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  const char* name() const override { return "headless"; }
  Size frameSize() const override;
  void bindWindowFramebuffer() override;
  // Waits for the frame to be drawn, as a swap waits for the display: frames queued faster than
  // the rasteriser draws them would hold their commands and vertex data in memory.
  void presentFrame() override;
  Image readWindowPixels() override;  // straight alpha, top row first
  AudioEngine& audio() override { return audio_; }
  void openURL(const std::string& url) override;
  void log(const std::string& line) override;  // to `logSink` when set, else stderr

  RecordingAudio& recordingAudio() { return audio_; }
  const std::vector<std::string>& openedURLs() const { return urls_; }
  std::function<void(const std::string&)> logSink;
  // Waits until every queued GL command has run (benchmarks time the real work).
  void finish();

 private:
  int width_, height_;
  unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0, stencil_ = 0;
  RecordingAudio audio_;
  std::vector<std::string> urls_;
};

struct Options {
  int width = 640;
  int height = 1136;
  bool drawEveryFrame = false;
  std::string assetRoot;     // default: the build's asset folder
  std::string writablePath;  // default: a fresh temporary folder, removed when the driver ends
};

// Owns the offscreen window (the GL context itself is the process's, see ensureGLContext) and
// drives the engine one frame at a time. One per process at a time; a new one starts afresh
// (scenes, listeners, file system, store).
class Driver {
 public:
  explicit Driver(Options options = {});
  ~Driver();
  HeadlessPlatform& platform();
  RecordingAudio& audio();

  // Runs the application's launch (the first scene starts running at the next step).
  void launch(Application& app);
  void step(int frames = 1);
  void wait(double seconds);  // whole frames: round(seconds * 60)
  // Input at window pixel coordinates, y down; each call is followed by one frame.
  void down(float x, float y);
  void move(float x, float y);
  void up(float x, float y);
  void cancel(float x, float y);  // the touch is lost (the window went away under the finger)
  void tap(float x, float y);     // down, one frame, up
  // One move per frame over `seconds`, then up.
  void drag(float x1, float y1, float x2, float y2, double seconds);
  void back();             // back key press and release
  void enterBackground();  // application pause, as minimising does
  void enterForeground();
  bool shot(const std::string& pngPath);  // draws the current frame and writes it

  // What the driver fed the game, so that a test can record a session and play it again on
  // another backend: `frame` is the number of frames stepped before the input arrived.
  struct InputRecord {
    uint64_t frame = 0;
    bool backKey = false;  // else a touch
    TouchPhase phase = TouchPhase::Began;
    Vec2 pixels;
  };
  void setInputObserver(std::function<void(const InputRecord&)> observer);
  // Called after every frame step, between frames (a test host answers the host's calls here).
  void setStepObserver(std::function<void()> observer);
  uint64_t stepsTaken() const;
  int width() const;
  int height() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Script lines: wait S, tap X Y, drag X1 Y1 X2 Y2 S, down/move/up/cancel X Y, back, pause,
// resume, shot FILE; anything else goes to `extra` (which returns false for an unknown line).
// Returns false (with a log line) on the first bad line.
bool runScript(Driver& driver, std::istream& script,
               const std::function<bool(const std::vector<std::string>& words)>& extra);

}  // namespace eng::headless
