// Audio that plays nothing and remembers every call. Files must still resolve through the
// search folders, as on a device, so a misspelt sound shows up in tests.
#include <algorithm>

#include "core/sound_check.h"
#include "engine/director.h"
#include "engine/log.h"
#include "headless/headless.h"

namespace eng::headless {
namespace {

// Resolved, not empty and, for an MP3, whole: anything else could not be played on a device
// either.
bool usable(const std::string& file) {
  const std::string problem = sound::problemWith(
      file.empty() ? std::string() : director().getFileSystem().fullPathForFilename(file));
  if (problem.empty()) return true;
  // A missing file is the plain line; a damaged one says what is wrong with it.
  if (problem == "not found")
    eng::log("sound unreadable: %s", file.c_str());
  else
    eng::log("sound unreadable: %s (%s)", file.c_str(), problem.c_str());
  return false;
}

float clampVolume(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void RecordingAudio::record(AudioEvent e) {
  events_.push_back(e);
  switch (e.kind) {
    case AudioEvent::Music:
      trace(AudioTrace::Music, e.file);
      break;
    case AudioEvent::Effect:
      trace(AudioTrace::Effect, e.file);
      break;
    case AudioEvent::EffectStop:
    case AudioEvent::EffectStopAll:
      trace(AudioTrace::EffectStop);
      break;
    default:
      break;
  }
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
  if (!usable(file)) return;
  music_ = file;
  musicPlaying_ = true;
  musicPaused_ = false;
  record({AudioEvent::Music, file, loop});
}

void RecordingAudio::stopBackgroundMusic() {
  musicPlaying_ = false;
  musicPaused_ = false;
  record({AudioEvent::MusicStop, music_});
}

void RecordingAudio::pauseBackgroundMusic() {
  if (musicPlaying_) musicPaused_ = true;
  record({AudioEvent::MusicPause, music_});
}

void RecordingAudio::resumeBackgroundMusic() {
  musicPaused_ = false;
  record({AudioEvent::MusicResume, music_});
}

bool RecordingAudio::isBackgroundMusicPlaying() const {
  return musicPlaying_ && !musicPaused_;
}

void RecordingAudio::setBackgroundMusicVolume(float v) {
  musicVolume_ = clampVolume(v);
  AudioEvent e{AudioEvent::MusicVolume};
  e.volume = musicVolume_;
  record(e);
}

float RecordingAudio::getBackgroundMusicVolume() const {
  return musicVolume_;
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float, float, float gain) {
  if (!usable(file)) return 0;
  AudioEvent e{AudioEvent::Effect, file, loop};
  e.id = nextId_++;
  e.volume = clampVolume(gain);
  record(e);
  return e.id;
}

void RecordingAudio::stopEffect(unsigned id) {
  AudioEvent e{AudioEvent::EffectStop};
  e.id = id;
  record(e);
}

void RecordingAudio::stopAllEffects() {
  record({AudioEvent::EffectStopAll});
}
void RecordingAudio::pauseAllEffects() {
  record({AudioEvent::EffectPauseAll});
}
void RecordingAudio::resumeAllEffects() {
  record({AudioEvent::EffectResumeAll});
}

void RecordingAudio::setEffectsVolume(float v) {
  effectsVolume_ = clampVolume(v);
  AudioEvent e{AudioEvent::EffectVolume};
  e.volume = effectsVolume_;
  record(e);
}

float RecordingAudio::getEffectsVolume() const {
  return effectsVolume_;
}

std::vector<std::string> RecordingAudio::effectsPlayed() const {
  std::vector<std::string> files;
  for (const AudioEvent& e : events_)
    if (e.kind == AudioEvent::Effect) files.push_back(e.file);
  return files;
}

}  // namespace eng::headless
