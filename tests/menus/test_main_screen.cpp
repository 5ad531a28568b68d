// The title screen: play, share, the sound switch and the quit alert, driven by touches, the back
// key and the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "host/host_settings.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "support/case_name.h"
#include "support/game_fixture.h"
#include "tests/menus/picture_probe.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

constexpr double kSlideInsDone = 2.5;  // the last small button lands 1.9 s after the screen

using probe::FromImage;
using probe::MeanDifference;
using probe::Picture;
using probe::ReadPng;

// SetUp needs the title screen to be what launch() ends on, and it stops a test early when it
// isn't. The screen pointer is borrowed from the running scene, so a test that leaves the title
// and comes back must fetch it again.
class MainScreenTest : public GameFixture {
 protected:
  // Virtual so that a subclass can run the same SetUp at another window size; SetUp runs after
  // construction, so the override is the one it calls.
  virtual eng::Size windowSize() const { return {640, 1136}; }
  void SetUp() override {
    launch(int(windowSize().width), int(windowSize().height));
    ASSERT_EQ(sceneName(), "MainScreen");
    screen = probe::RunningLayer<MainScreen>();
    ASSERT_NE(screen, nullptr);
  }
  // The centre is worked out at the moment of the call, so tests wait for kSlideInsDone before
  // tapping a button that slides in.
  void tapNode(const eng::Node* node) { tapDesign(probe::WorldCentre(node)); }
  int shares() { return host().count("SaveImageAndroidJNI"); }
  MainScreen* screen = nullptr;
};

TEST_F(MainScreenTest, PlayTwiceQuicklyChangesSceneOnce) {
  int built = 0;
  // Counts the builds but still returns the real level screen, so the scene name can be checked
  // too.
  registerScene(kLevelScreen, [&built](const SceneContext& context) {
    ++built;
    return LevelScreen::createScene(context);
  });
  driver().wait(kSlideInsDone);
  tapNode(screen->playButton());
  driver().wait(0.1);
  tapNode(screen->playButton());
  // Long enough for a second scene change to show up in the count, had the second tap started one.
  driver().wait(1.0);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(sceneName(), "LevelScreen");
  EXPECT_EQ(requestedScene(), kLevelScreen);
}

// Counted from the first tap, the second comes at 0.5 s and the third at about 0.5 + 2.0 + 0.6 =
// 3.1 s, just past the busy time.
TEST_F(MainScreenTest, ShareTwiceWithinBusyTimeCapturesOnce) {
  driver().wait(kSlideInsDone);
  tapNode(screen->shareButton());
  driver().wait(0.5);
  ASSERT_EQ(shares(), 1);
  EXPECT_EQ(probe::LastCall(host(), "SaveImageAndroidJNI").args,
            std::vector<std::string>{"Wedding.png"});
  tapNode(screen->shareButton());  // 0.5 s in: still busy
  driver().wait(2.0);
  EXPECT_EQ(shares(), 1);
  driver().wait(0.6);  // past the 3 s
  tapNode(screen->shareButton());
  driver().wait(0.5);
  EXPECT_EQ(shares(), 2);
}

TEST_F(MainScreenTest, CaptureLeavesOutTheSmallButtons) {
  driver().wait(kSlideInsDone);
  // Taken before the tap, while the buttons are at rest and in view. In this 640x1136 window one
  // design unit is one pixel, so both pictures can be compared over the same boxes.
  const Picture onScreen = FromImage(eng::director().screenshot());
  tapNode(screen->shareButton());
  driver().wait(0.5);
  const Picture saved = ReadPng(writablePath() + "/Wedding.png");
  ASSERT_EQ(saved.width, 640);
  ASSERT_EQ(saved.height, 1136);
  ASSERT_EQ(onScreen.width, 640);

  // The bride stands still enough to compare; the buttons must differ from the screen there.
  eng::Sprite* const buttons[] = {screen->soundButton(), screen->rateButton(),
                                  screen->shareButton(), screen->privacyButton()};
  // A patch without buttons measures how much the animation alone changes between the two
  // pictures. Each button's box must differ by 15 more than that: with a control of 4, by more
  // than 19.
  const double control = MeanDifference(onScreen, saved, eng::Rect(150, 120, 120, 250));
  EXPECT_LT(control, 6.0);
  for (eng::Sprite* button : buttons) {
    EXPECT_GT(MeanDifference(onScreen, saved, button->getBoundingBox()), control + 15.0)
        << button->getName();
    EXPECT_TRUE(button->isVisible());  // shown again right after drawing
  }
  EXPECT_FLOAT_EQ(screen->getScaleY(), fit().scaleY);
}

class TallMainScreenTest : public MainScreenTest {
 protected:
  // Taller in proportion than the design: at 1080 pixels wide, 640x1136 would fill only 1917 of
  // the 2340 rows.
  eng::Size windowSize() const override { return {1080, 2340}; }
};

TEST_F(TallMainScreenTest, CaptureHasTheDesignSize) {
  driver().wait(kSlideInsDone);
  const float titleY = screen->title()->getPositionY();
  tapNode(screen->shareButton());
  driver().wait(0.5);
  ASSERT_EQ(shares(), 1);
  const Picture saved = ReadPng(writablePath() + "/Wedding.png");
  EXPECT_EQ(saved.width, 640);
  EXPECT_EQ(saved.height, 1136);
  // Everything is put back: the fit scale and the title.
  EXPECT_FLOAT_EQ(screen->getScaleY(), fit().scaleY);
  EXPECT_NEAR(screen->title()->getPositionY(), titleY, 1e-3);
}

TEST_F(MainScreenTest, SoundOffSurvivesLeavingAndReentering) {
  auto& audio = driver().audio();
  driver().wait(kSlideInsDone);
  tapNode(screen->soundButton());
  EXPECT_FALSE(isSound);
  EXPECT_EQ(audio.getBackgroundMusicVolume(), 0);
  EXPECT_EQ(audio.getEffectsVolume(), 0);

  tapNode(screen->playButton());
  driver().wait(1.0);
  ASSERT_EQ(sceneName(), "LevelScreen");
  auto* levels = probe::RunningLayer<LevelScreen>();
  // Forgets the events from the tap that turned the sound off, which would otherwise pass for
  // those of the new title screen.
  audio.clear();
  tapNode(levels->homeButton());
  driver().wait(0.6);
  ASSERT_EQ(sceneName(), "MainScreen");
  screen = probe::RunningLayer<MainScreen>();

  // The new title screen sets both volumes to 0 again and shows the off picture.
  bool musicMuted = false, effectsMuted = false;
  // The last event of each kind decides: 0 and then 0.5 ends as not muted. With no event at all
  // the flags stay false and the checks below fail.
  for (const auto& e : audio.events()) {
    if (e.kind == eng::headless::AudioEvent::MusicVolume) musicMuted = e.volume == 0;
    if (e.kind == eng::headless::AudioEvent::EffectVolume) effectsMuted = e.volume == 0;
  }
  EXPECT_TRUE(musicMuted);
  EXPECT_TRUE(effectsMuted);
  ASSERT_NE(screen->soundButton()->getTexture(), nullptr);
  EXPECT_NE(screen->soundButton()->getSpriteFrame().name.find("Btn_SoundOff"), std::string::npos);

  driver().wait(kSlideInsDone);
  tapNode(screen->soundButton());
  EXPECT_TRUE(isSound);
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
}

TEST_F(MainScreenTest, RateAndPrivacyOpenTheirPagesOncePerPress) {
  HostSettingsOverrides pages;
  pages.privacyUrl = "https://example.org/privacy";
  setHostSettingsOverrides(pages);
  driver().wait(kSlideInsDone);
  tapNode(screen->rateButton());
  driver().wait(0.1);
  tapNode(screen->rateButton());  // still giving its press feedback
  EXPECT_EQ(host().count("openRatePage"), 1);
  tapNode(screen->privacyButton());
  EXPECT_EQ(driver().platform().openedURLs(),
            std::vector<std::string>{"https://example.org/privacy"});
  // One for the first press on rate and one for privacy; the ignored second press adds none.
  EXPECT_EQ(probe::Count(effects(), "Other button.mp3"), 2);
  EXPECT_EQ(sceneName(), "MainScreen");
  // Keeps the override out of later tests in the same process. The checks above are EXPECTs, which
  // don't return on failure, so this line is still reached.
  setHostSettingsOverrides({});
}

struct QuitCase {
  int buttonCode;
  bool ends;
};

class MainScreenQuitTest : public MainScreenTest, public ::testing::WithParamInterface<QuitCase> {};

// The first press comes at 1.8 s and must do nothing; the second, at about 2.1 s, must raise the
// alert.
TEST_P(MainScreenQuitTest, BackKeyAsksToQuitAfterTwoSeconds) {
  driver().wait(1.8);
  driver().back();
  EXPECT_EQ(host().count("showNativeAlert"), 0);
  driver().wait(0.3);
  driver().back();
  ASSERT_EQ(host().count("showNativeAlert"), 1);
  const HostCall alert = probe::LastCall(host(), "showNativeAlert");
  EXPECT_EQ(alert.args,
            (std::vector<std::string>{"Quit", "Do you want to quit the game?", "", "Yes", "No"}));
  ASSERT_TRUE(host().dismissLastAlert(GetParam().buttonCode));
  driver().step(1);
  EXPECT_EQ(eng::director().isEnding(), GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(Answers, MainScreenQuitTest,
                         ::testing::Values(QuitCase{-1, true}, QuitCase{-2, false}),
                         [](const auto& info) {
                           return std::string(info.param.ends ? "YesQuits" : "NoStays");
                         });

TEST_F(MainScreenTest, OpensTheUpdateCheckOncePerRun) {
  driver().wait(1.1);
  EXPECT_EQ(host().count("inAppUpdate"), 1);
  // A second title screen in the same run gets the same 1.1 s, so an unchanged count shows that
  // the check belongs to the run and not to the screen.
  showScene(kMainScreen);
  driver().wait(1.1);
  EXPECT_EQ(host().count("inAppUpdate"), 1);
}

}  // namespace
