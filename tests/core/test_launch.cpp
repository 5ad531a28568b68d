// Launch: fit values, start-up log lines, search folders and first-run defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/game_layer.h"
#include "core/globals.h"
#include "core/screen_fit.h"
#include "engine/director.h"
#include "host/native_callbacks.h"
#include "support/game_fixture.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

struct FitCase {
  int w, h;
  float scaleX, scaleY, gapX, gapY;
};

// GoogleTest finds this by argument-dependent lookup and prints a case as "1080x2340" instead of
// its raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.w << "x" << c.h;
}

// The value of the start-up line "Veilora::NAME : %f", or NaN when there is none.
float LoggedValue(const std::vector<std::string>& logs, const std::string& name) {
  // The prefix and the " : " close the name in on both sides, so it cannot match as part of a
  // longer name.
  const std::string key = "Veilora::" + name + " : ";
  for (const std::string& line : logs) {
    const size_t at = line.find(key);
    // The first matching line wins, and strtof stops at the first character that is not part of
    // the number.
    if (at != std::string::npos) return std::strtof(line.c_str() + at + key.size(), nullptr);
  }
  // NaN is near no number, so a missing line fails the caller's EXPECT_NEAR without a check of its
  // own.
  return std::nanf("");
}

// GameFixture already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class LaunchTest : public GameFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LaunchTest, FitValuesFollowTheSurface) {
  const FitCase c = GetParam();
  launch(c.w, c.h);
  // The main screen is built with the launch's fit.
  const auto* screen = probe::RunningLayer<GameLayer>();
  // Stops here, as the next line reads the fit through this pointer.
  ASSERT_NE(screen, nullptr);
  const ScreenFit fit = screen->fit();
  EXPECT_NEAR(fit.scaleX, c.scaleX, 1e-3);
  EXPECT_NEAR(fit.scaleY, c.scaleY, 1e-3);
  EXPECT_NEAR(fit.gapX, c.gapX, 0.02);
  EXPECT_NEAR(fit.gapY, c.gapY, 0.02);
  EXPECT_EQ(screenSize, eng::Size(c.w, c.h));
  // The window size stays at the design size on every surface; only screenSize follows the device.
  EXPECT_EQ(eng::director().getWinSize(), eng::Size(640, 1136));
  // Each of the six lines carries its own value: a line printing a neighbour's value fails.
  const std::pair<const char*, float> lines[] = {{"width", float(c.w)}, {"height", float(c.h)},
                                                 {"iScaleX", c.scaleX}, {"iScaleY", c.scaleY},
                                                 {"iGapX", c.gapX},     {"iGapY", c.gapY}};
  for (const auto& [name, expected] : lines) {
    const float value = LoggedValue(logLines(), name);
    EXPECT_NEAR(value, expected, 0.02) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, LaunchTest,
                         ::testing::Values(FitCase{640, 1136, 1, 1, 0, 0},
                                           FitCase{1080, 2340, 1, 0.8192f, 0, 125.33f},
                                           FitCase{1080, 1920, 1, 0.9984f, 0, 0.89f},
                                           FitCase{1536, 2048, 0.7512f, 1, 106, 0}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// Computed without a launch, the same values; a window of no size gets no correction.
TEST(ScreenFitTest, SameValuesAsTheLaunchAndNoCorrectionWithoutAWindow) {
  const ScreenFit tall = screenFitOf({1080, 2340}, {640, 1136});
  EXPECT_FLOAT_EQ(tall.scaleX, 1.0f);
  EXPECT_NEAR(tall.scaleY, 0.8192f, 1e-4);
  EXPECT_NEAR(tall.gapY, 125.33f, 0.01);
  const ScreenFit wide = screenFitOf({1536, 2048}, {640, 1136});
  EXPECT_NEAR(wide.gapX, 106, 0.01);
  EXPECT_FLOAT_EQ(wide.gapY, 0);
  // Both sides zero, then each alone, since one zero side is enough to spoil the ratios.
  for (eng::Size none : {eng::Size{0, 0}, eng::Size{0, 1136}, eng::Size{640, 0}}) {
    const ScreenFit fit = screenFitOf(none, {640, 1136});
    EXPECT_FLOAT_EQ(fit.scaleX, 1.0f);
    EXPECT_FLOAT_EQ(fit.scaleY, 1.0f);
    EXPECT_FLOAT_EQ(fit.gapX, 0);
    EXPECT_FLOAT_EQ(fit.gapY, 0);
  }
}

class StartUpTest : public GameFixture {};

TEST_F(StartUpTest, SearchFoldersFollowTheAssetRootInOrder) {
  launch();
  const std::vector<std::string> expected = {
      "Common",     "Particles", "SpaView",     "MehndiView", "LevelScreen", "MainScreen",
      "PhotoShoot", "Makeup",    "GirlDressup", "HandClean",  "Icon_Ad"};
  auto paths = eng::director().getFileSystem().getSearchPaths();
  // Without this, a shorter list would put the start of `tail` before the beginning of `paths`.
  ASSERT_GE(paths.size(), expected.size());
  // Only the last eleven entries are compared, so other folders may come before them. Each is
  // searched for its folder name, as the path in front of it depends on the asset root.
  std::vector<std::string> tail(paths.end() - expected.size(), paths.end());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(tail[i].find(expected[i]), std::string::npos) << tail[i];
}

TEST_F(StartUpTest, FirstRunDefaultsAreWrittenOnceAndProgressSurvivesRestart) {
  launch();
  auto& store = eng::director().getStore();
  EXPECT_TRUE(store.getBoolForKey("isFirstTime"));
  EXPECT_EQ(store.getIntegerForKey("UnlockLevel"), 1);
  // Different from the default of 1, so a second launch that wrote the defaults again would show.
  store.setIntegerForKey("UnlockLevel", 6);
  store.flush();
  relaunch();
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), 6);
}

TEST_F(StartUpTest, BackgroundWithSoundOffStaysSilentAfterForeground) {
  launch();
  auto& audio = eng::director().getAudio();
  // Both volumes at 0 stand for sound off; coming back to the foreground must not raise them.
  audio.setBackgroundMusicVolume(0);
  audio.setEffectsVolume(0);
  driver().enterBackground();
  EXPECT_TRUE(eng::director().isPaused());
  driver().enterForeground();
  EXPECT_FALSE(eng::director().isPaused());
  EXPECT_EQ(audio.getBackgroundMusicVolume(), 0);
  EXPECT_EQ(audio.getEffectsVolume(), 0);
}

// Which kinds of audio event were recorded since the last clear.
std::vector<eng::headless::AudioEvent::Kind> Kinds(const eng::headless::RecordingAudio& audio) {
  // Keeps the order of the events, so the comparisons below also check that music comes before
  // effects.
  std::vector<eng::headless::AudioEvent::Kind> kinds;
  for (const auto& event : audio.events()) kinds.push_back(event.kind);
  return kinds;
}

TEST_F(StartUpTest, BackgroundPausesMusicAndEffectsAndForegroundResumesThem) {
  using Kind = eng::headless::AudioEvent::Kind;
  launch();
  // Music must be playing first, or its silence in the background would prove nothing.
  ASSERT_TRUE(audio().isBackgroundMusicPlaying());
  audio().clear();
  driver().enterBackground();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_EQ(Kinds(audio()), (std::vector<Kind>{Kind::MusicPause, Kind::EffectPauseAll}));

  // Cleared again so that the second list holds only what the return to the foreground caused.
  audio().clear();
  driver().enterForeground();
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  EXPECT_EQ(Kinds(audio()), (std::vector<Kind>{Kind::MusicResume, Kind::EffectResumeAll}));
}

// The host's pause and the background hold the game separately, and it runs only when both are
// gone. The first return leaves the host's hold; the host's resume then comes while the background
// still holds; the second return finds neither.
TEST_F(StartUpTest, ForegroundDoesNotResumeAGameTheHostHoldsPaused) {
  launch();
  host_callbacks::pause();  // the host shows an interstitial
  driver().enterBackground();
  driver().enterForeground();
  EXPECT_TRUE(eng::director().isPaused()) << "the ad is still up";
  driver().enterBackground();
  host_callbacks::resume();  // the ad closed while the game is in the background
  EXPECT_TRUE(eng::director().isPaused());
  driver().enterForeground();
  EXPECT_FALSE(eng::director().isPaused());
}

}  // namespace
