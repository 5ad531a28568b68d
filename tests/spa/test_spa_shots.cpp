// The face spa at a tall phone's size (1080x2340), pictured at set-up, half-way through every
// step and after it, and at the end, for people to look at (build/screenshots/spa-*.png).
#include <gtest/gtest.h>

#include <string>

#include "engine/progress_timer.h"
#include "support/case_name.h"
#include "support/node_by_name.h"
#include "tests/spa/spa_player.h"

using namespace wedding;

using namespace spa;

namespace {

// Holds the two helpers that both suites below share. The numbers in the picture names follow the
// order of play, so a sorted folder reads as the playthrough.
class SpaShots : public SpaTest {
 protected:
  // Turns "02-foam-half" into spa-02-foam-half.png. A picture that cannot be written is an EXPECT
  // failure, so the play goes on and the later pictures are still taken.
  void shot(const std::string& name) {
    EXPECT_TRUE(driver().shot(screenshotPath("spa-" + name + ".png")));
  }
  // Rubs until about half the coverage points are gone, pictures it, then finishes the step.
  void erasingStep(int k, const std::string& name) {
    // A failed ASSERT here returns from this helper only; the calling test carries on with its
    // next line.
    ASSERT_TRUE(waitForActive(k));
    pickTray(k);
    // The half picture is taken between the two rubs, and the lift waits until after the second.
    rubFace(k, 18);
    shot(name + "-half");
    rubFace(k);
    liftAndSettle();
    shot(name + "-done");
  }
};

// The tools must come in the game's own order, because waitForActive holds each stage until its
// tool can be picked. The shower therefore comes back three times: after the foam and after both
// masks.
TEST_F(SpaShots, EveryStepHalfAndDone) {
  openSpa(1080, 2340, 3, 3);
  driver().wait(1.0);
  shot("01-setup");
  erasingStep(kFoam, "02-foam");
  erasingStep(kShower, "03-rinse");
  erasingStep(kMaskBrush1, "04-mask1");
  erasingStep(kShower, "05-rinse-mask1");

  ASSERT_TRUE(waitForActive(kSteamer));
  pickTray(kSteamer);
  move(fingerFor(kSteamer, {330, 650}));
  // 60 lies past the 50 at which the even-numbered sweat drops appear and short of the 75 that
  // brings the odd ones, so this picture shows the face half sweating.
  ASSERT_TRUE(waitUntil(
      [this] { return NodeNamed<eng::ProgressTimer>(spa(), "steamBar")->getPercentage() > 60; }));
  shot("06-steam-half");
  // A full bar takes the steamer out of the hand while the finger is still down, so the lift
  // follows this wait.
  ASSERT_TRUE(waitUntil([this] { return spa()->toolInHand() == kNoTool; }));
  liftAndSettle();
  shot("06-steam-done");

  ASSERT_TRUE(waitForActive(kPimpleRemover));
  pickTray(kPimpleRemover);
  for (int i = 0; i < 3; ++i)
    move(fingerFor(kPimpleRemover, NodesNamed<eng::Sprite>(spa(), "pimple")[i]->getPosition()));
  shot("07-pimples-half");
  for (int i = 3; i < kPimpleCount; ++i)
    move(fingerFor(kPimpleRemover, NodesNamed<eng::Sprite>(spa(), "pimple")[i]->getPosition()));
  liftAndSettle();
  shot("07-pimples-done");

  ASSERT_TRUE(waitForActive(kTweezer));
  pickTray(kTweezer);
  // The rings' places are read at the moment of the move, not at set-up, when the ring at index 5
  // is still parked away from the face.
  for (int i = 0; i < 3; ++i)
    move(fingerFor(kTweezer, NodesNamed<eng::Sprite>(spa(), "ring")[i]->getPosition()));
  shot("08-hairs-half");
  for (int i = 3; i < kHairCount; ++i)
    move(fingerFor(kTweezer, NodesNamed<eng::Sprite>(spa(), "ring")[i]->getPosition()));
  liftAndSettle();
  shot("08-hairs-done");

  erasingStep(kMaskBrush2, "09-mask2");
  ASSERT_TRUE(waitForActive(kLemon));
  // The touch goes down on the lemon on its plate instead of through pickTray. Each lemon needs a
  // touch of its own, and the tool must become active again before the second.
  down(layerPointOf(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(1) - 1]));
  move(fingerFor(kLemon, {300, 600}));
  shot("10-lemon-carried");
  move(fingerFor(kLemon, NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(1) - 1]->getPosition()));
  liftAndSettle();
  ASSERT_TRUE(waitForActive(kLemon));
  down(layerPointOf(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(2) - 1]));
  move(fingerFor(kLemon, NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(2) - 1]->getPosition()));
  liftAndSettle();
  driver().wait(1.5);
  shot("10-lemons-resting");
  erasingStep(kShower, "11-rinse-mask2");

  ASSERT_TRUE(waitForActive(kBlush));
  pickTray(kBlush);
  for (int i = 0; i < 40; ++i) move(i % 2 ? eng::Vec2{250, 540} : eng::Vec2{390, 540});
  shot("12-blush-half");
  // Strokes on until the finished blush leaves the hand. The cap of 100 moves ends the loop if
  // that does not happen, and the wait for step 6 follows.
  for (int i = 0; spa()->toolInHand() == kBlush && i < 100; ++i)
    move(i % 2 ? eng::Vec2{250, 540} : eng::Vec2{390, 540});
  liftAndSettle();
  ASSERT_TRUE(waitUntil([this] { return spa()->stepNumber() == 6; }));
  driver().wait(1.0);
  shot("13-end");
}

// The pointing hand resting at the start of each step's loop, where it shows the active tray.
class SpaHintShots : public SpaShots, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SpaHintShots, EveryStepsHintAtItsTray) {
  const auto [width, height] = GetParam();
  openSpa(width, height, 3, 3);
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  // Must be called before the step is played, while its hint is still looping. An ASSERT that
  // fails inside the lambda leaves only the lambda, so later steps are still tried.
  auto hintShot = [this, size](int step) {
    // Steps count from 1 and the table from 0, so step 1 reads kHintStart[0]. The gap is applied
    // because the panel moves down on tall screens.
    const eng::Vec2 start = withGap(kHintStart[step - 1], fit().gapY);
    ASSERT_TRUE(waitUntil([this, start] {
      return spa()->tools().hint().sprite()->isVisible() &&
             spa()->tools().hint().sprite()->getPosition() == start;
    })) << "step "
        << step;
    shot("hint-" + size + "-step" + std::to_string(step));
  };
  hintShot(1);
  // Then on the forehead, where the rub across the face begins.
  ASSERT_TRUE(waitUntil([this] {
    // No gap is applied to this point, since the face stays put when the panel moves down. The
    // hand is caught within one unit, not at an exact position.
    return spa()->tools().hint().sprite()->getPosition().distance({247, 776}) < 1;
  }));
  shot("hint-" + size + "-step1-face");
  playErasing(kFoam);
  playErasing(kShower);
  hintShot(2);
  playErasing(kMaskBrush1);
  playErasing(kShower);
  hintShot(3);
  playSteamer();
  playPimples();
  playHairs();
  hintShot(4);
  playErasing(kMaskBrush2);
  playLemons();
  playErasing(kShower);
  hintShot(5);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpaHintShots,
                         ::testing::Values(std::pair{640, 1136}, std::pair{1080, 2340}),
                         [](const auto& info) {
                           return std::string(std::to_string(info.param.first) + "x" +
                                              std::to_string(info.param.second));
                         });

}  // namespace
