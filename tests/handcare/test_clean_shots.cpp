// The cleaning scene at two phone sizes, pictured at set-up, half-way through every tool and
// after it, and at the end, for people to look at (build/screenshots/clean-*.png).
#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "support/node_by_name.h"
#include "tests/handcare/clean_player.h"

using namespace wedding;
using namespace clean;

namespace {

// Each case plays the whole cleaning through touches and saves numbered pictures on the way; the
// leg adds the nail file at the end. The two step helpers wait for their tool's tray to become
// active, so the calls must follow the order in which the scene offers the tools. No picture is
// compared with a reference: the checks are that it was saved and that the scene moved on.
struct ShotCase {
  bool hand;
  int width, height;
};

class CleanShots : public CleanTest, public ::testing::WithParamInterface<ShotCase> {
 protected:
  void shot(const std::string& name) {
    const ShotCase& c = GetParam();
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    // The case is part of the name, as in clean-leg-640x1136-04-shower-half.png, so the four cases
    // don't overwrite each other's pictures.
    EXPECT_TRUE(driver().shot(screenshotPath("clean-" + std::string(c.hand ? "hand-" : "leg-") +
                                             size + "-" + name + ".png")));
  }
  void erasing(int k, const std::string& name) {
    // A failed ASSERT returns from this helper only; the test body still goes on to its next step.
    ASSERT_TRUE(waitForActive(k));
    if (k == kMaskBrush) {
      driver().wait(0.6);  // the pointing hand on its way from the tray
      shot(name + "-ready");
    }
    pickTray(k);
    eraseWith(k, 14);
    shot(name + "-half");
    eraseWith(k);
    ASSERT_EQ(view()->toolInHand(), kNoTool);
    liftAndSettle();
    shot(name + "-done");
  }
  void towel(const std::string& name) {
    ASSERT_TRUE(waitForActive(kTowel));
    driver().wait(0.6);
    shot(name + "-ready");
    pickTray(kTowel);
    // Half is 12 of the hand's 24 drops or 15 of the leg's 30, short of the 19th or 25th wipe that
    // completes the towel.
    wipeDrops(static_cast<int>(NodesNamed<eng::Sprite>(view(), "drop").size()) / 2);
    shot(name + "-half");
    wipeDrops();
    ASSERT_EQ(view()->toolInHand(), kNoTool);
    liftAndSettle();
    shot(name + "-done");
  }
};

TEST_P(CleanShots, EveryStepHalfAndDone) {
  const ShotCase& c = GetParam();
  openClean(c.hand, c.width, c.height);
  driver().wait(1.2);
  shot("01-setup");
  pickTray(kFoamBottle);
  move(kCreamSpotPos + eng::Vec2{120, -160});
  shot("02-bottle");
  pourFoam();
  driver().wait(0.6);
  shot("02-pour");
  up();
  ASSERT_TRUE(waitUntil([this] { return rubbing(); }, 3.0));
  driver().wait(0.5);
  shot("03-rub-ready");
  // The rub has no tray to pick up, so after the pour's release a new touch on the limb starts it.
  down(laterPoints()[0]);
  rubLimb(14);
  shot("03-rub-half");
  rubLimb();
  liftAndSettle();
  shot("03-rub-done");
  erasing(kShower, "04-shower");
  towel("05-towel");
  erasing(kMaskBrush, "06-mask");
  erasing(kShower, "07-shower");
  towel("08-towel");
  if (!c.hand) {
    ASSERT_TRUE(waitForActive(kNailFile));
    driver().wait(0.6);
    shot("09-file-ready");
    pickTray(kNailFile);
    fileNail(0, 63);
    // At 4 opacity a move, 30 moves leave this dirt at 255 - 120 = 135; the 33 after the picture
    // complete the 63 that clear it.
    fileNail(1, 30);
    shot("09-file-half");
    fileNail(1, 33);
    for (int i = 2; i < kNailCount; ++i) fileNail(i, 63);
    liftAndSettle();
  }
  driver().wait(1.5);
  shot("10-end");
}

INSTANTIATE_TEST_SUITE_P(Sizes, CleanShots,
                         ::testing::Values(ShotCase{true, 1080, 2340}, ShotCase{false, 1080, 2340},
                                           ShotCase{true, 640, 1136}, ShotCase{false, 640, 1136}),
                         [](const auto& info) {
                           return std::string(wedding::LimbName(info.param.hand) +
                                              std::to_string(info.param.width) + "x" +
                                              std::to_string(info.param.height));
                         });

}  // namespace
