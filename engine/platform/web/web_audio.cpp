#include "web/web_audio.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"

// The browser side: one AudioContext, decoded buffers by name, a music source and the playing
// effects by id. The context is made on the page's first touch, click or key: before one no
// browser on a phone lets it play, and making it at start held the main thread while the
// browser readied its audio side. Until then sounds wait as their bytes (decoded once the
// context comes), the music asked for starts with it, and effects are dropped, as on a device
// without sound.
// clang-format off
EM_JS(void, wedding_audio_init, (), {
  if (Module.weddingAudio) return;
  const Ctx = window.AudioContext || window.webkitAudioContext;
  const a = { ctx: null, buffers: {}, pending: {}, effects: {}, music: null, musicName: "",
              musicLoop: true, musicGain: null, effectGain: null, musicPaused: false,
              effectsPaused: false, musicVolume: 1, effectVolume: 1 };
  let started;
  a.started = new Promise(done => { started = done; });
  a.gains = () => {
    if (!a.ctx) return;
    a.musicGain.gain.value = a.musicPaused ? 0 : a.musicVolume;
    a.effectGain.gain.value = a.effectsPaused ? 0 : a.effectVolume;
  };
  const unlock = () => {
    if (!Ctx) return;
    if (!a.ctx) {
      try { a.ctx = new Ctx(); } catch (e) { console.log("no sound: " + e); return; }
      a.musicGain = a.ctx.createGain(); a.musicGain.connect(a.ctx.destination);
      a.effectGain = a.ctx.createGain(); a.effectGain.connect(a.ctx.destination);
      a.gains(); started();
    }
    if (a.ctx.state === "suspended") a.ctx.resume();
  };
  ["pointerdown", "touchstart", "touchend", "keydown"].forEach(e => window.addEventListener(e, unlock));
  Module.weddingAudio = a;
});

EM_JS(void, wedding_audio_load, (const char* name, const unsigned char* bytes, int size), {
  const a = Module.weddingAudio; const key = UTF8ToString(name);
  if (a.buffers[key] || a.pending[key]) return;
  const copy = HEAPU8.slice(bytes, bytes + size).buffer;
  a.pending[key] = a.started.then(() => a.ctx.decodeAudioData(copy)).then(b => {
    a.buffers[key] = b; return b; }, () => { console.log("sound unreadable: " + key); return null; });
});

EM_JS(void, wedding_audio_play_music, (const char* name, int loop), {
  const a = Module.weddingAudio; const key = UTF8ToString(name);
  if (a.music) { try { a.music.stop(); } catch (e) {} a.music = null; }
  a.musicName = key; a.musicLoop = !!loop;
  a.pending[key].then(b => {
    if (!b || a.musicName !== key) return;
    const s = a.ctx.createBufferSource(); s.buffer = b; s.loop = a.musicLoop;
    s.connect(a.musicGain); s.start(); a.music = s;
  });
});

// Clearing the name also cancels music that is still decoding, when there is no source yet to
// stop.
EM_JS(void, wedding_audio_stop_music, (), {
  const a = Module.weddingAudio; a.musicName = "";
  if (a.music) { try { a.music.stop(); } catch (e) {} a.music = null; }
});

EM_JS(void, wedding_audio_music_paused, (int paused), {
  const a = Module.weddingAudio; a.musicPaused = !!paused; a.gains();
});

EM_JS(void, wedding_audio_volume, (int music, float v), {
  const a = Module.weddingAudio;
  if (music) a.musicVolume = v; else a.effectVolume = v;
  a.gains();
});

// The entry is stored before decoding ends, so a stop that comes first can mark or remove it and
// the callback then starts nothing. An effect that plays to its end removes its own entry.
EM_JS(void, wedding_audio_play_effect, (const char* name, int id, int loop), {
  const a = Module.weddingAudio; const key = UTF8ToString(name);
  if (!a.ctx) return;
  a.effects[id] = { source: null, stopped: false };
  a.pending[key].then(b => {
    const e = a.effects[id]; if (!b || !e || e.stopped) return;
    const s = a.ctx.createBufferSource(); s.buffer = b; s.loop = !!loop;
    s.connect(a.effectGain); s.onended = () => { delete a.effects[id]; };
    s.start(); e.source = s;
  });
});

// An unknown id, such as that of an effect that has already ended, is ignored.
EM_JS(void, wedding_audio_stop_effect, (int id), {
  const a = Module.weddingAudio; const e = a.effects[id]; if (!e) return;
  e.stopped = true; if (e.source) { try { e.source.stop(); } catch (err) {} }
  delete a.effects[id];
});

EM_JS(void, wedding_audio_stop_all_effects, (), {
  const a = Module.weddingAudio;
  for (const id in a.effects) { const e = a.effects[id]; e.stopped = true;
    if (e.source) { try { e.source.stop(); } catch (err) {} } }
  a.effects = {};
});

EM_JS(void, wedding_audio_effects_paused, (int paused), {
  const a = Module.weddingAudio; a.effectsPaused = !!paused; a.gains();
});
// clang-format on

namespace eng::web {

namespace {

class WebAudio;
WebAudio*& current() {
  static WebAudio* audio = nullptr;
  return audio;
}

class WebAudio : public AudioEngine {
 public:
  WebAudio() {
    wedding_audio_init();
    current() = this;
  }
  ~WebAudio() override { current() = nullptr; }

  void playBackgroundMusic(const std::string& file, bool loop) override {
    waitingMusic.clear();
    if (!file.empty() && !director().getFileSystem().isFileExist(file)) {
      waitingMusic = file;  // its package is on its way
      waitingLoop = loop;
      musicPlaying = true;  // to the game it plays; pausing it now keeps it paused when it starts
      musicPaused = false;
      return;
    }
    if (!load(file)) return;
    wedding_audio_play_music(file.c_str(), loop ? 1 : 0);
    musicPlaying = true;
    musicPaused = false;
    trace(AudioTrace::Music, file);
  }
  void stopBackgroundMusic() override {
    waitingMusic.clear();
    wedding_audio_stop_music();
    musicPlaying = musicPaused = false;
  }
  void pauseBackgroundMusic() override {
    if (!musicPlaying) return;
    musicPaused = true;
    wedding_audio_music_paused(1);
  }
  void resumeBackgroundMusic() override {
    if (!musicPaused) return;
    musicPaused = false;
    wedding_audio_music_paused(0);
  }
  bool isBackgroundMusicPlaying() const override { return musicPlaying && !musicPaused; }
  void setBackgroundMusicVolume(float v) override {
    musicVolume = clamp(v);
    wedding_audio_volume(1, musicVolume);
  }
  float getBackgroundMusicVolume() const override { return musicVolume; }

  unsigned playEffect(const std::string& file, bool loop, float, float, float) override {
    if (!load(file)) return 0;
    // Ids count up from 1, which leaves 0 free to report a sound that could not be read.
    const unsigned id = nextId++;
    wedding_audio_play_effect(file.c_str(), static_cast<int>(id), loop ? 1 : 0);
    trace(AudioTrace::Effect, file);
    return id;
  }
  void stopEffect(unsigned id) override {
    wedding_audio_stop_effect(static_cast<int>(id));
    trace(AudioTrace::EffectStop);
  }
  void stopAllEffects() override {
    wedding_audio_stop_all_effects();
    trace(AudioTrace::EffectStop);
  }
  // The whole effect bus goes quiet and comes back: effects keep their places, as on a phone
  // whose app went to the background for a moment.
  void pauseAllEffects() override { wedding_audio_effects_paused(1); }
  void resumeAllEffects() override { wedding_audio_effects_paused(0); }
  void setEffectsVolume(float v) override {
    effectsVolume = clamp(v);
    wedding_audio_volume(0, effectsVolume);
  }
  float getEffectsVolume() const override { return effectsVolume; }

  void retryMusic() {
    if (waitingMusic.empty() || !director().getFileSystem().isFileExist(waitingMusic)) return;
    const bool paused = musicPaused;
    playBackgroundMusic(std::string(waitingMusic), waitingLoop);
    if (paused) pauseBackgroundMusic();
  }

 private:
  bool musicPlaying = false, musicPaused = false;
  std::string waitingMusic;
  bool waitingLoop = true;
  float musicVolume = 1, effectsVolume = 1;
  unsigned nextId = 1;

  // Keeps volumes within 0 to 1: 1.5 becomes 1 and -0.2 becomes 0.
  static float clamp(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

  // Hands the file's bytes to the browser to decode, once per name.
  static bool load(const std::string& file) {
    // An empty name skips the file system and ends in the same log line as a missing or empty
    // file. The file is read on each call; the JavaScript side drops the bytes when the name is
    // already decoded or decoding.
    auto bytes = file.empty() ? std::nullopt : director().getFileSystem().readBytes(file);
    if (!bytes || bytes->empty()) {
      eng::log("sound unreadable: %s", file.c_str());
      return false;
    }
    wedding_audio_load(file.c_str(), bytes->data(), static_cast<int>(bytes->size()));
    return true;
  }
};

}  // namespace

std::unique_ptr<AudioEngine> createWebAudio() {
  return std::make_unique<WebAudio>();
}

void retryWaitingMusic() {
  if (current()) current()->retryMusic();
}

}  // namespace eng::web
