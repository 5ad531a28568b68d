// The desktop audio reports what it plays to the trace, with SDL_mixer on SDL's dummy audio
// device and with the silent engine of a machine without sound.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

INSTANTIATE_TEST_SUITE_P(Devices, SdlAudioTrace,
                         ::testing::Values(AudioCase{"Mixer", "dummy", false},
                                           AudioCase{"Silent", "no-such-audio-driver", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
