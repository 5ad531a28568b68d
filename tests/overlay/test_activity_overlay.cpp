// The activity overlay on a small stand-in activity: praise voices, particle bursts, the hands,
// the next and menu buttons and the back key.
#include <gtest/gtest.h>

#include "core/game_layer.h"
#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "overlay/activity_overlay.h"
#include "support/case_name.h"
#include "support/game_fixture.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

// Stands in for an activity: its own layer with the overlay on top, as every activity builds it.
class StandInActivity : public GameLayer {
 public:
  // The scene's factory builds the activity out of the test's reach, so setup leaves the overlay
  // here for the fixture's SetUp to pick up.
  static inline ActivityOverlay* overlay = nullptr;
  void setup() override { overlay = addChild(ActivityOverlay::create(context()), 1100); }
  void keyBack() override { disableKeyback(); }
};

constexpr int kStandInScene = kPhotoShoot;  // replaced for these tests only
// Where both hands rest while no hint shows, far outside the 640 by 1136 design frame. The tests
// compare with it exactly, so a hint that has begun to move even slightly fails them.
constexpr eng::Vec2 kParked{10000, 10000};
// The tests add up the plays of the whole list, so they hold whichever voice a praise picks.
const char* const kVoices[] = {"fantastic.mp3", "good.mp3",     "GOOD_JOB.mp3",
                               "owsome.mp3",    "perfect2.mp3", "wow.mp3"};

class ActivityOverlayTest : public GameFixture {
 protected:
  // SetUp asks for the size before it launches the game, so a derived fixture changes the window
  // by overriding this alone.
  virtual eng::Size windowSize() const { return {640, 1136}; }
  void SetUp() override {
    launch(int(windowSize().width), int(windowSize().height));
    // The replacement has to be registered before showScene asks for the scene, or the real
    // activity would open under this number.
    registerScene(kStandInScene, [](const SceneContext& context) {
      return GameLayer::createSceneOf<StandInActivity>("StandIn", context);
    });
    showScene(kStandInScene);
    ASSERT_EQ(sceneName(), "StandIn");
    overlay = StandInActivity::overlay;
    ASSERT_NE(overlay, nullptr);
  }
  int voices() const {
    int n = 0;
    for (const char* v : kVoices) n += probe::Count(effects(), v);
    return n;
  }
  void tapNode(const eng::Node* node) { tapDesign(probe::WorldCentre(node)); }
  // Finds the burst by its tag on each call, since a later burst takes the place of an earlier one
  // and a kept pointer could go stale. Gives nullptr when none shows.
  const eng::Node* burst() const {
    for (const auto& child : overlay->getChildren())
      if (child->getTag() == ActivityOverlay::kParticleTag) return child.get();
    return nullptr;
  }
  ActivityOverlay* overlay = nullptr;
};

// The first praise is due at 0.2 s and the second at 0.5 s, inside the 2 s lock that the first
// voice starts. By 2.3 s the lock has been over for about 0.1 s, so a third praise is heard and
// the count reaches 2.
TEST_F(ActivityOverlayTest, TwoPraisesInOneQuietPeriodPlayOneVoice) {
  overlay->appreciations(0.2f);
  overlay->appreciations(0.5f);
  driver().wait(1.0);
  EXPECT_EQ(voices(), 1);
  driver().wait(1.3);  // 2 s after the voice the lock is open again
  overlay->appreciations(0.0f);
  driver().wait(0.1);
  EXPECT_EQ(voices(), 2);
}

TEST_F(ActivityOverlayTest, ResetParticleTwiceWithinItsDelayShowsOnlyTheSecond) {
  // This burst is due at 0.5 s. The second call comes at 0.2 s and is due at 0.7 s, so the check
  // at 0.8 s is late enough for both. The flag picks the sound, ToolDone.mp3 for false and
  // Particle2.mp3 for true, which tells the two bursts apart even after they have fired.
  overlay->resetParticle(false, {100, 100}, 0.5f);
  driver().wait(0.2);
  overlay->resetParticle(true, {300, 400}, 0.5f);
  driver().wait(0.6);
  EXPECT_EQ(probe::Count(effects(), "ToolDone.mp3"), 0);
  EXPECT_EQ(probe::Count(effects(), "Particle2.mp3"), 1);
  EXPECT_EQ(probe::CountTagged(overlay, ActivityOverlay::kParticleTag), 1);
  ASSERT_NE(burst(), nullptr);
  EXPECT_EQ(burst()->getPosition(), eng::Vec2(300, 400));

  // A burst that fires while the last one is still showing takes its place.
  overlay->resetParticle(false, {50, 60}, 0.0f);
  driver().wait(0.05);
  EXPECT_EQ(probe::Count(effects(), "ToolDone.mp3"), 1);
  EXPECT_EQ(probe::CountTagged(overlay, ActivityOverlay::kParticleTag), 1);
  ASSERT_NE(burst(), nullptr);
  EXPECT_EQ(burst()->getPosition(), eng::Vec2(50, 60));
}

TEST_F(ActivityOverlayTest, HintHiddenBeforeItsStartNeverMoves) {
  // The hint would start after its last argument, 1.0 s, and is hidden halfway there. At 60 frames
  // a second the 120 steps below run to 2.5 s, well past that start, so a start that was left
  // pending would show.
  overlay->twoWayHint({100, 100}, {300, 300}, 30, 0.5f, 1.0f);
  driver().wait(0.5);
  overlay->hideHint();
  for (int frame = 0; frame < 120; ++frame) {
    driver().step(1);
    ASSERT_EQ(overlay->hintHand()->getPosition(), kParked) << frame;
  }
}

TEST_F(ActivityOverlayTest, TwoWayHintGoesThereAndBack) {
  // Each way takes 0.5 s after a wait of 0.2 s, so the hand is at the far end at 0.7 s and back at
  // 1.2 s, the moments checked below. It covers 200 units in 0.5 s, on average 400 a second, so
  // the tolerance of 15 units allows for about two frames.
  overlay->twoWayHint({100, 100}, {300, 100}, 30, 0.5f, 0.2f);
  EXPECT_FLOAT_EQ(overlay->hintHand()->getRotation(), 30);
  driver().wait(0.1);
  EXPECT_EQ(overlay->hintHand()->getPosition(), kParked);  // still waiting for its start
  driver().wait(0.6);                                      // at the far end
  EXPECT_NEAR(overlay->hintHand()->getPositionX(), 300, 15);
  driver().wait(0.5);  // back where it started
  EXPECT_NEAR(overlay->hintHand()->getPositionX(), 100, 15);
  EXPECT_FLOAT_EQ(overlay->hintHand()->getPositionY(), 100);
}

TEST_F(ActivityOverlayTest, ArrowHintNudgesTheWayOfItsOffsetType) {
  // Type 8 has a zero offset, so for it the length check below holds the hand to the spot itself.
  for (int type = 0; type <= 8; ++type) {
    const eng::Vec2 spot{200, 300};
    const eng::Vec2 offset = ActivityOverlay::arrowOffset(type);
    // Nothing hides the hand between two types, so each call has to take over from the loop the
    // last one left running.
    overlay->arrowHint(spot, 45, static_cast<ActivityOverlay::OffsetType>(type), 0.0f);
    // The loop starts within a frame or two by jumping to the spot.
    driver().step(2);
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      driver().step(1);
      // The cross product with the offset is 0 when the shift lies along the offset's line. For
      // the offset (-10, -10) a shift of (-5, -5) gives 50 - 50 = 0, and its length of 7.07 is
      // within the offset's 14.14. The 1e-3 leaves room for float rounding.
      const eng::Vec2 d = overlay->arrowHand()->getPosition() - spot;
      // Always on the segment from the spot towards the offset.
      ASSERT_NEAR(d.x * offset.y - d.y * offset.x, 0, 1e-3) << type;
      ASSERT_LE(d.length(), offset.length() + 1e-3) << type;
      farthest = std::max(farthest, d.length());
    }
    // A hand that stood still would pass both checks in the loop, so it must also get at least
    // halfway out, 7.07 units for (-10, -10).
    EXPECT_GE(farthest, 0.5f * offset.length()) << type;
    EXPECT_FLOAT_EQ(overlay->arrowHand()->getRotation(), 45);
  }
  EXPECT_EQ(ActivityOverlay::arrowOffset(8), eng::Vec2(0, 0));
  EXPECT_EQ(ActivityOverlay::arrowOffset(ActivityOverlay::OffsetDownLeft), eng::Vec2(-10, -10));
  overlay->hideArrowHint();
  driver().wait(0.5);
  EXPECT_EQ(overlay->arrowHand()->getPosition(), kParked);
}

TEST_F(ActivityOverlayTest, NextButtonLeadsToTheLevelScreen) {
  tapNode(overlay->nextButton());  // not shown yet: nothing happens
  driver().step(2);
  ASSERT_EQ(sceneName(), "StandIn");

  overlay->showNextButton(0.0f);
  driver().wait(0.2);
  // A scale of 0 is how a hidden button reads: the menu button gives way once the next button
  // shows.
  EXPECT_EQ(overlay->menuButton()->getScaleX(), 0);
  tapNode(overlay->nextButton());
  driver().step(2);
  EXPECT_EQ(requestedScene(), kLevelScreen);
  EXPECT_EQ(sceneName(), "LevelScreen");
  // One sound for two taps: the early tap on the unshown button was silent as well as without
  // effect.
  EXPECT_EQ(probe::Count(effects(), "Other button.mp3"), 1);
}

TEST_F(ActivityOverlayTest, TwoQuickMenuTapsShowOneAlert) {
  tapNode(overlay->menuButton());
  driver().wait(0.1);
  tapNode(overlay->menuButton());
  ASSERT_EQ(host().count("showNativeAlert"), 1);
  EXPECT_EQ(probe::LastCall(host(), "showNativeAlert").args,
            (std::vector<std::string>{
                "Back", "Do you want to go back? Your progress in the current game will be lost.",
                "", "Yes", "No"}));
  // The answer -1 stands for "Yes" and -2 for "No". The call returns true only if there was an
  // alert to answer, hence the assertion.
  ASSERT_TRUE(host().dismissLastAlert(-1));
  driver().step(2);
  EXPECT_EQ(sceneName(), "LevelScreen");
  EXPECT_EQ(requestedScene(), kLevelScreen);
}

TEST_F(ActivityOverlayTest, BackKeyAsksToLeaveAndNoStays) {
  driver().wait(2.1);
  driver().back();
  ASSERT_EQ(host().count("showNativeAlert"), 1);
  EXPECT_EQ(probe::LastCall(host(), "showNativeAlert").args.front(), "Back");
  ASSERT_TRUE(host().dismissLastAlert(-2));
  driver().step(2);
  EXPECT_EQ(sceneName(), "StandIn");
}

TEST_F(ActivityOverlayTest, HiddenMenuButtonTakesNoTap) {
  // No wait separates hideUi from the tap, so hiding must stop touches at once. The host's count
  // adds up over the test, so the 1 at the end belongs to the second tap alone.
  overlay->hideUi();
  tapNode(overlay->menuButton());
  EXPECT_EQ(host().count("showNativeAlert"), 0);
  overlay->showUi();
  tapNode(overlay->menuButton());
  EXPECT_EQ(host().count("showNativeAlert"), 1);
}

TEST_F(ActivityOverlayTest, RewardPromptAsksForTheVideoOnYes) {
  overlay->showRewardAd();
  ASSERT_EQ(host().count("showNativeAlert"), 1);
  EXPECT_EQ(probe::LastCall(host(), "showNativeAlert").args[1],
            "Watch a video ad to get all these for free");
  ASSERT_TRUE(host().dismissLastAlert(-1));
  driver().step(1);
  ASSERT_EQ(host().count("ShowRewardAd"), 1);
  EXPECT_EQ(probe::LastCall(host(), "ShowRewardAd").args, std::vector<std::string>{"video"});
  // With the video asked for, the prompt must leave no per-frame update scheduled on the overlay.
  EXPECT_FALSE(overlay->isUpdateScheduled());
}

TEST_F(ActivityOverlayTest, OverlayKeepsItsParentsScaleAndSitsAtTheTop) {
  EXPECT_EQ(overlay->getScaleX(), 1);
  EXPECT_EQ(overlay->getScaleY(), 1);
  EXPECT_EQ(overlay->getLocalZOrder(), 1100);
  // The box is in the overlay's own coordinates, where the top edge lies gapY above the design
  // height of 1136.
  const eng::Rect menu = overlay->menuButton()->getBoundingBox();
  EXPECT_LE(menu.getMaxY(), 1136 + fit().gapY);
  EXPECT_GT(menu.getMaxY(), 1000);
}

// A phone taller than the design frame: the buttons move out to the top edge and still answer.
class TallActivityOverlayTest : public ActivityOverlayTest {
 protected:
  // At the width's scale of 1080 / 640 = 1.6875 the design height takes 1917 of the 2340 pixels.
  // The other 423 are about 251 design units, or 125 each above and below when shared evenly,
  // which clears the 100 the test asks of gapY.
  eng::Size windowSize() const override { return {1080, 2340}; }
};

TEST_F(TallActivityOverlayTest, ButtonsReachTheTopEdgeAndAnswerTaps) {
  ASSERT_GT(fit().gapY, 100);
  // Overlay coordinates run past 1136 here, so the middle of the button's top edge is converted to
  // world space, where 1136 is the window's top edge.
  auto topInWindow = [this](const eng::Sprite* button) {
    const eng::Rect box = button->getBoundingBox();
    return overlay->convertToWorldSpace({box.getMidX(), box.getMaxY()}).y;
  };
  EXPECT_LE(topInWindow(overlay->menuButton()), 1136.5f);
  EXPECT_GT(topInWindow(overlay->menuButton()), 1100.0f);
  tapNode(overlay->menuButton());
  EXPECT_EQ(host().count("showNativeAlert"), 1);

  overlay->showNextButton(0.0f);
  driver().wait(0.2);
  EXPECT_LE(topInWindow(overlay->nextButton()), 1136.5f);
  EXPECT_GT(topInWindow(overlay->nextButton()), 1100.0f);
  tapNode(overlay->nextButton());
  driver().step(2);
  EXPECT_EQ(sceneName(), "LevelScreen");
}

}  // namespace
