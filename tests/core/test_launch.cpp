// Launch: fit values, start-up log lines, search folders and first-run defaults.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/director.h"
#include "host/native_callbacks.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

struct FitCase {
  int w, h;
  float scaleX, scaleY, gapX, gapY;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.w << "x" << c.h;
}

class LaunchTest : public GameFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LaunchTest, FitValuesFollowTheSurface) {
  const FitCase c = GetParam();
  launch(c.w, c.h);
  EXPECT_NEAR(iScaleX, c.scaleX, 1e-3);
  EXPECT_NEAR(iScaleY, c.scaleY, 1e-3);
  EXPECT_NEAR(iGapX, c.gapX, 0.02);
  EXPECT_NEAR(iGapY, c.gapY, 0.02);
  EXPECT_EQ(screenSize, eng::Size(c.w, c.h));
  EXPECT_EQ(eng::director().getWinSize(), eng::Size(640, 1136));
  char line[64];
  std::snprintf(line, sizeof line, "Veilora::width : %f", float(c.w));
  EXPECT_TRUE(logged(line)) << line;
  for (const char* key : {"Veilora::height : ", "Veilora::iScaleX : ", "Veilora::iScaleY : ",
                          "Veilora::iGapX : ", "Veilora::iGapY : "})
    EXPECT_TRUE(logged(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Surfaces, LaunchTest,
                         ::testing::Values(FitCase{640, 1136, 1, 1, 0, 0},
                                           FitCase{1080, 2340, 1, 0.8192f, 0, 125.33f},
                                           FitCase{1080, 1920, 1, 0.9984f, 0, 0.89f},
                                           FitCase{1536, 2048, 0.7512f, 1, 106, 0}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

class StartUpTest : public GameFixture {};

TEST_F(StartUpTest, SearchFoldersFollowTheAssetRootInOrder) {
  launch();
  const std::vector<std::string> expected = {
      "Common",     "Particles", "SpaView",     "MehndiView", "LevelScreen", "MainScreen",
      "PhotoShoot", "Makeup",    "GirlDressup", "HandClean",  "Icon_Ad"};
  auto paths = eng::director().getFileSystem().getSearchPaths();
  ASSERT_GE(paths.size(), expected.size());
  std::vector<std::string> tail(paths.end() - expected.size(), paths.end());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(tail[i].find(expected[i]), std::string::npos) << tail[i];
}

TEST_F(StartUpTest, FirstRunDefaultsAreWrittenOnceAndProgressSurvivesRestart) {
  launch();
  auto& store = eng::director().getStore();
  EXPECT_TRUE(store.getBoolForKey("isFirstTime"));
  EXPECT_EQ(store.getIntegerForKey("UnlockLevel"), 1);
  EXPECT_TRUE(isHand);
  EXPECT_TRUE(isGirl);
  store.setIntegerForKey("UnlockLevel", 6);
  store.flush();
  relaunch();
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), 6);
}

TEST_F(StartUpTest, BackgroundWithSoundOffStaysSilentAfterForeground) {
  launch();
  auto& audio = eng::director().getAudio();
  audio.setBackgroundMusicVolume(0);
  audio.setEffectsVolume(0);
  driver().enterBackground();
  EXPECT_TRUE(eng::director().isPaused());
  driver().enterForeground();
  EXPECT_FALSE(eng::director().isPaused());
  EXPECT_EQ(audio.getBackgroundMusicVolume(), 0);
  EXPECT_EQ(audio.getEffectsVolume(), 0);
}

TEST_F(StartUpTest, ForegroundDoesNotResumeAGameTheHostHoldsPaused) {
  launch();
  host_callbacks::Pause();  // the host shows an interstitial
  driver().enterBackground();
  driver().enterForeground();
  EXPECT_TRUE(eng::director().isPaused()) << "the ad is still up";
  driver().enterBackground();
  host_callbacks::Resume();  // the ad closed while the game is in the background
  EXPECT_TRUE(eng::director().isPaused());
  driver().enterForeground();
  EXPECT_FALSE(eng::director().isPaused());
}

}  // namespace
