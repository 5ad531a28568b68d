// The desktop audio reports what it plays to the trace, with SDL_mixer on SDL's dummy audio
// device and with the silent engine of a machine without sound.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "headless/headless.h"
#include "sdl/sdl_audio.h"

namespace {

struct AudioCase {
  const char* name;
  const char* sdlAudioDriver;  // "dummy" opens a mixer; an unknown name leaves sound off
  bool soundOff;
};

class SdlAudioTrace : public ::testing::TestWithParam<AudioCase> {};

TEST_P(SdlAudioTrace, ReportsMusicEffectsAndStopsButNotWhatCouldNotPlay) {
  setenv("SDL_AUDIODRIVER", GetParam().sdlAudioDriver, 1);
  eng::headless::Driver files;  // the built sounds, found through the search folders
  eng::director().getFileSystem().addSearchPath("Common");
  std::vector<std::string> logs;
  eng::setLogSink(
      [&](eng::LogLevel, const std::string&, const std::string& l) { logs.push_back(l); });
  std::vector<std::string> heard;
  {
    auto audio = eng::sdl::createAudio();
    audio->setTraceObserver([&](eng::AudioTrace kind, const std::string& file) {
      const char* names[] = {"music", "effect", "effect-stop"};
      heard.push_back(names[static_cast<int>(kind)] + (file.empty() ? "" : " " + file));
    });
    audio->playBackgroundMusic("bgMusic.mp3", true);
    audio->playBackgroundMusic("no-such-music.mp3", true);
    audio->stopEffect(audio->playEffect("GOOD_JOB.mp3"));
    audio->pauseAllEffects();
    audio->stopAllEffects();
    EXPECT_EQ(audio->playEffect("no-such-sound.mp3"), 0u);
  }
  eng::setLogSink(nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"music bgMusic.mp3", "effect GOOD_JOB.mp3",
                                             "effect-stop", "effect-stop"}));
  for (const char* line :
       {"sound unreadable: no-such-music.mp3", "sound unreadable: no-such-sound.mp3"})
    EXPECT_NE(std::find(logs.begin(), logs.end(), line), logs.end()) << line;
  const bool saidOff = std::any_of(logs.begin(), logs.end(), [](const std::string& l) {
    return l.find("sound is off") != std::string::npos;
  });
  EXPECT_EQ(saidOff, GetParam().soundOff);
}

// A broken sound is read, reported and handed to SDL_mixer once per run, however often the
// game asks for it (SDL_mixer leaks a little on each failed load).
TEST_P(SdlAudioTrace, ABrokenSoundIsRefusedOnceAndRemembered) {
  setenv("SDL_AUDIODRIVER", GetParam().sdlAudioDriver, 1);
  char pattern[] = "/tmp/sdl-audio-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string root = pattern;
  std::string frame(417, '\0');  // one MPEG-1 layer III frame, cut short below
  frame[0] = '\xFF';
  frame[1] = '\xFB';
  frame[2] = '\x90';
  std::ofstream(root + "/cut.mp3", std::ios::binary) << frame.substr(0, 300);
  std::ofstream(root + "/noise.mp3", std::ios::binary) << std::string(900, 'x');
  eng::headless::Driver files(eng::headless::Options{.assetRoot = root});
  std::vector<std::string> logs;
  eng::setLogSink(
      [&](eng::LogLevel, const std::string&, const std::string& l) { logs.push_back(l); });
  {
    auto audio = eng::sdl::createAudio();
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(audio->playEffect("cut.mp3"), 0u);
      audio->playBackgroundMusic("noise.mp3", true);
    }
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  }
  eng::setLogSink(nullptr);
  std::filesystem::remove_all(root);
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "sound unreadable: cut.mp3 (truncated MP3)"), 1);
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "sound unreadable: noise.mp3 (not an MP3)"), 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, SdlAudioTrace,
                         ::testing::Values(AudioCase{"Mixer", "dummy", false},
                                           AudioCase{"Silent", "no-such-audio-driver", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
