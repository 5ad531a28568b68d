// SDL2_mixer audio: looping MP3 music, effects as cached chunks on mixer channels, and the
// silent fallback for machines without an audio device.
#include "sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/sound_check.h"
#include "engine/director.h"
#include "engine/log.h"

namespace eng::sdl {
namespace {

constexpr int kChannels = 32;

float clampVolume(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
int mixerVolume(float v) {
  return static_cast<int>(clampVolume(v) * MIX_MAX_VOLUME + 0.5f);
}

std::string resolve(const std::string& file) {
  return file.empty() ? "" : director().getFileSystem().fullPathForFilename(file);
}

// A missing file is the plain line; a damaged one says what is wrong with it.
void reportUnreadable(const std::string& file, const std::string& why) {
  if (why == "not found")
    eng::log("sound unreadable: %s", file.c_str());
  else
    eng::log("sound unreadable: %s (%s)", file.c_str(), why.c_str());
}

// Remembers the sounds that could not be played, so that a broken file is read, reported and
// handed to the decoder once per run (SDL_mixer leaks a little on every failed load).
class Refusals {
 public:
  // True when `file` can be handed to the decoder; false (with one line per file) otherwise.
  bool usable(const std::string& file) {
    if (refused_.count(file)) return false;
    const std::string problem = sound::problemWith(resolve(file));
    if (problem.empty()) return true;
    refuse(file, problem);
    return false;
  }
  void refuse(const std::string& file, const std::string& why) {
    if (refused_.insert(file).second) reportUnreadable(file, why);
  }

 private:
  std::unordered_set<std::string> refused_;
};

// Keeps the state a game reads back (volumes, music playing) and plays nothing.
class SilentAudio : public AudioEngine {
 public:
  void playBackgroundMusic(const std::string& file, bool) override {
    if (!refusals_.usable(file)) return;
    musicPlaying_ = true;
    musicPaused_ = false;
    trace(AudioTrace::Music, file);
  }
  void stopBackgroundMusic() override { musicPlaying_ = musicPaused_ = false; }
  void pauseBackgroundMusic() override { musicPaused_ = musicPlaying_; }
  void resumeBackgroundMusic() override { musicPaused_ = false; }
  bool isBackgroundMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
  void setBackgroundMusicVolume(float v) override { musicVolume_ = clampVolume(v); }
  float getBackgroundMusicVolume() const override { return musicVolume_; }
  unsigned playEffect(const std::string& file, bool, float, float, float) override {
    if (!refusals_.usable(file)) return 0;
    trace(AudioTrace::Effect, file);
    return nextId_++;
  }
  void stopEffect(unsigned) override { trace(AudioTrace::EffectStop); }
  void stopAllEffects() override { trace(AudioTrace::EffectStop); }
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void setEffectsVolume(float v) override { effectsVolume_ = clampVolume(v); }
  float getEffectsVolume() const override { return effectsVolume_; }

 private:
  Refusals refusals_;
  bool musicPlaying_ = false, musicPaused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  unsigned nextId_ = 1;
};

class MixerAudio : public AudioEngine {
 public:
  MixerAudio() : owner_(kChannels, 0), gain_(kChannels, 1.0f) { Mix_AllocateChannels(kChannels); }
  ~MixerAudio() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playBackgroundMusic(const std::string& file, bool loop) override {
    if (!refusals_.usable(file)) return;
    Mix_Music* music = Mix_LoadMUS(resolve(file).c_str());
    if (!music) return refusals_.refuse(file, Mix_GetError());
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = music;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
      return eng::log("music could not start: %s (%s)", file.c_str(), Mix_GetError());
    trace(AudioTrace::Music, file);
  }
  void stopBackgroundMusic() override { Mix_HaltMusic(); }
  void pauseBackgroundMusic() override { Mix_PauseMusic(); }
  void resumeBackgroundMusic() override { Mix_ResumeMusic(); }
  bool isBackgroundMusicPlaying() const override {
    return Mix_PlayingMusic() && !Mix_PausedMusic();
  }
  void setBackgroundMusicVolume(float v) override {
    musicVolume_ = clampVolume(v);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
  }
  float getBackgroundMusicVolume() const override { return musicVolume_; }

  unsigned playEffect(const std::string& file, bool loop, float, float pan, float gain) override;
  void stopEffect(unsigned id) override {
    trace(AudioTrace::EffectStop);
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    if (owner_[it->second] == id) Mix_HaltChannel(it->second);
    channelOf_.erase(it);
  }
  void stopAllEffects() override {
    Mix_HaltChannel(-1);
    trace(AudioTrace::EffectStop);
  }
  void pauseAllEffects() override { Mix_Pause(-1); }
  void resumeAllEffects() override { Mix_Resume(-1); }
  void setEffectsVolume(float v) override {
    effectsVolume_ = clampVolume(v);
    for (int c = 0; c < kChannels; ++c) Mix_Volume(c, mixerVolume(effectsVolume_ * gain_[c]));
  }
  float getEffectsVolume() const override { return effectsVolume_; }

 private:
  Mix_Chunk* chunkFor(const std::string& file) {
    std::string path = resolve(file);
    if (path.empty()) {
      refusals_.refuse(file, "not found");
      return nullptr;
    }
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    if (!refusals_.usable(file)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk) {
      chunks_[path] = chunk;
    } else {
      refusals_.refuse(file, Mix_GetError());
    }
    return chunk;
  }

  Refusals refusals_;
  Mix_Music* music_ = nullptr;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by resolved path
  std::unordered_map<unsigned, int> channelOf_;         // effect id -> channel
  std::vector<unsigned> owner_;                         // channel -> effect id playing there
  std::vector<float> gain_;                             // channel -> the effect's own gain
  float musicVolume_ = 1, effectsVolume_ = 1;
  unsigned nextId_ = 1;
};

unsigned MixerAudio::playEffect(const std::string& file, bool loop, float, float pan, float gain) {
  Mix_Chunk* chunk = chunkFor(file);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: this one is dropped
  // The channel may have belonged to an earlier effect; its id no longer stops anything.
  if (owner_[channel]) channelOf_.erase(owner_[channel]);
  unsigned id = nextId_++;
  owner_[channel] = id;
  channelOf_[id] = channel;
  gain_[channel] = clampVolume(gain);
  Mix_Volume(channel, mixerVolume(effectsVolume_ * gain_[channel]));
  // Pan -1 (left) .. 1 (right); 255/255 removes the panning effect again.
  float p = std::clamp(pan, -1.0f, 1.0f);
  auto left = static_cast<Uint8>(255 * std::min(1.0f, 1.0f - p));
  auto right = static_cast<Uint8>(255 * std::min(1.0f, 1.0f + p));
  Mix_SetPanning(channel, left, right);
  trace(AudioTrace::Effect, file);
  return id;
}

}  // namespace

std::unique_ptr<AudioEngine> createAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    eng::log("no audio device (%s): sound is off", SDL_GetError());
    return std::make_unique<SilentAudio>();
  }
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
    eng::log("no MP3 decoder in SDL_mixer (%s)", Mix_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    eng::log("no audio output (%s): sound is off", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
  }
  return std::make_unique<MixerAudio>();
}

}  // namespace eng::sdl
