// Recording audio: every call is remembered, sounds resolve through the search folders, and a
// missing sound fails cleanly with a log line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/director.h"
#include "engine/log.h"
#include "headless/headless.h"

namespace {

using eng::headless::AudioEvent;
using eng::headless::Driver;

// One whole MPEG-1 layer III frame: 128 kbit/s at 44.1 kHz is 417 bytes.
std::string oneFrameMp3() {
  std::string frame(417, '\0');
  frame[0] = '\xFF';
  frame[1] = '\xFB';
  frame[2] = '\x90';
  return frame;
}

// A driver over a small asset folder holding two sounds in a search folder.
class RecordingAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/audio-assets-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ / "Sound");
    for (const char* name : {"Sound/pop.mp3", "Sound/theme.mp3"})
      std::ofstream(root_ / name, std::ios::binary) << oneFrameMp3();
    std::ofstream(root_ / "Sound/empty.mp3");
    std::ofstream(root_ / "Sound/cut.mp3", std::ios::binary) << oneFrameMp3().substr(0, 200);
    std::ofstream(root_ / "Sound/noise.mp3", std::ios::binary) << std::string(600, 'n');
    driver_ = std::make_unique<Driver>(
        eng::headless::Options{.width = 32, .height = 32, .assetRoot = root_.string()});
    eng::director().getFileSystem().addSearchPath("Sound");
    eng::setLogSink(
        [this](eng::LogLevel, const std::string&, const std::string& l) { logs_.push_back(l); });
  }
  void TearDown() override {
    eng::setLogSink(nullptr);
    driver_.reset();
    std::filesystem::remove_all(root_);
  }
  eng::headless::RecordingAudio& audio() { return driver_->audio(); }
  std::filesystem::path root_;
  std::unique_ptr<Driver> driver_;
  std::vector<std::string> logs_;
};

TEST_F(RecordingAudioTest, EffectsGetRisingIdsAndEveryCallIsRecorded) {
  auto& a = audio();
  EXPECT_EQ(a.playEffect("pop.mp3"), 1u);
  EXPECT_EQ(a.playEffect("pop.mp3", true), 2u);
  a.stopEffect(1);
  a.setEffectsVolume(0.25f);
  a.pauseAllEffects();
  a.resumeAllEffects();
  a.stopAllEffects();

  const auto& e = a.events();
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[0].kind, AudioEvent::Effect);
  EXPECT_EQ(e[0].file, "pop.mp3");
  EXPECT_FALSE(e[0].loop);
  EXPECT_TRUE(e[1].loop);
  EXPECT_EQ(e[1].id, 2u);
  EXPECT_EQ(e[2].kind, AudioEvent::EffectStop);
  EXPECT_EQ(e[2].id, 1u);
  EXPECT_EQ(e[3].kind, AudioEvent::EffectVolume);
  EXPECT_FLOAT_EQ(e[3].volume, 0.25f);
  EXPECT_EQ(e[4].kind, AudioEvent::EffectPauseAll);
  EXPECT_EQ(e[5].kind, AudioEvent::EffectResumeAll);
  EXPECT_EQ(e[6].kind, AudioEvent::EffectStopAll);
  EXPECT_EQ(a.effectsPlayed(), (std::vector<std::string>{"pop.mp3", "pop.mp3"}));
  EXPECT_FLOAT_EQ(a.getEffectsVolume(), 0.25f);
  EXPECT_TRUE(logs_.empty());
}

TEST_F(RecordingAudioTest, MusicStateFollowsPlayPauseResumeStop) {
  auto& a = audio();
  a.playBackgroundMusic("theme.mp3", true);
  EXPECT_TRUE(a.isBackgroundMusicPlaying());
  a.pauseBackgroundMusic();
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
  a.resumeBackgroundMusic();
  EXPECT_TRUE(a.isBackgroundMusicPlaying());
  a.setBackgroundMusicVolume(1.5f);  // volumes are 0..1
  EXPECT_FLOAT_EQ(a.getBackgroundMusicVolume(), 1.0f);
  a.stopBackgroundMusic();
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
  ASSERT_EQ(a.events().size(), 5u);
  EXPECT_EQ(a.events()[0].kind, AudioEvent::Music);
  EXPECT_EQ(a.events()[0].file, "theme.mp3");
  EXPECT_TRUE(a.events()[0].loop);
}

// A sound that cannot be found or is empty plays nothing, returns id 0 and says so once.
TEST_F(RecordingAudioTest, UnreadableSoundsLogAndPlayNothing) {
  auto& a = audio();
  for (const char* name : {"missing.mp3", "empty.mp3", ""}) {
    logs_.clear();
    EXPECT_EQ(a.playEffect(name), 0u) << name;
    const std::string why = *name == 'e' ? " (empty)" : "";
    EXPECT_EQ(logs_, (std::vector<std::string>{std::string("sound unreadable: ") + name + why}));
  }
  // Damaged files say what is wrong: a device would stop or stutter in the middle.
  for (const auto& [name, why] : {std::pair<const char*, const char*>{"cut.mp3", "truncated MP3"},
                                  {"noise.mp3", "not an MP3"}}) {
    logs_.clear();
    EXPECT_EQ(a.playEffect(name), 0u) << name;
    EXPECT_EQ(logs_, (std::vector<std::string>{std::string("sound unreadable: ") + name + " (" +
                                               why + ")"}));
  }
  logs_.clear();
  a.playBackgroundMusic("missing.mp3", true);
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
  EXPECT_EQ(logs_, (std::vector<std::string>{"sound unreadable: missing.mp3"}));
  EXPECT_TRUE(a.events().empty());
  // The next sound that does play still gets the first id.
  EXPECT_EQ(a.playEffect("pop.mp3"), 1u);
}

TEST_F(RecordingAudioTest, TheDirectorsAudioIsTheRecording) {
  EXPECT_EQ(&eng::director().getAudio(), &audio());
  eng::director().getAudio().playEffect("pop.mp3");
  EXPECT_EQ(audio().effectsPlayed(), (std::vector<std::string>{"pop.mp3"}));
}

}  // namespace
