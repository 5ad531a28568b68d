// The steamer: it fills its bar every frame while its steam is over the face, never while it is
// elsewhere, and the face sweats at half-way and at three quarters.
#include <gtest/gtest.h>

#include <cmath>

#include "core/tools/frame_ticker.h"
#include "core/tools/tool_set.h"
#include "engine/progress_timer.h"
#include "support/node_by_name.h"
#include "tests/spa/spa_player.h"

using namespace wedding;

using namespace spa;

namespace {

class SpaSteamer : public SpaTest {
 protected:
  void SetUp() override {
    openSpa();
    playStepsOneAndTwo();
    ASSERT_TRUE(waitForActive(kSteamer));
  }
  int ticks() const {
    return static_cast<int>(std::lround(
        NodeNamed<eng::ProgressTimer>(spa(), "steamBar")->getPercentage() / kSteamPerTick));
  }
  int shownDrops(bool even) const {
    int n = 0;
    const auto& drops = NodesNamed<eng::Sprite>(spa(), "drop");
    for (size_t i = even ? 0 : 1; i < drops.size(); i += 2) n += drops[i]->getOpacity() == 255;
    return n;
  }
};

TEST_F(SpaSteamer, FillsOnlyOverTheFaceAndCompletesOnTheTickAfter324) {
  ASSERT_EQ(shownDrops(true) + shownDrops(false), 0);
  pickTray(kSteamer);
  EXPECT_TRUE(NodeNamed<eng::Sprite>(spa(), "steamProgress")->isVisible());
  move(fingerFor(kSteamer, {100, 650}));  // steam beside the face: the bar holds
  int held = ticks();
  driver().step(30);
  EXPECT_EQ(ticks(), held);

  move(fingerFor(kSteamer, {330, 650}));  // the steam on the face
  bool sawHalf = false, sawThreeQuarters = false;
  while (NodeNamed<eng::ProgressTimer>(spa(), "steamBar")->getPercentage() <= 97 && ticks() < 400) {
    driver().step();
    if (!sawHalf && NodeNamed<eng::ProgressTimer>(spa(), "steamBar")->getPercentage() > 50) {
      sawHalf = true;
      EXPECT_EQ(shownDrops(true), 14);  // every even-numbered drop
      EXPECT_EQ(shownDrops(false), 0);
    }
    if (!sawThreeQuarters &&
        NodeNamed<eng::ProgressTimer>(spa(), "steamBar")->getPercentage() > 75) {
      sawThreeQuarters = true;
      EXPECT_EQ(shownDrops(false), 14);
    }
  }
  EXPECT_TRUE(sawHalf && sawThreeQuarters);
  EXPECT_EQ(ticks(), 324);
  EXPECT_EQ(spa()->toolInHand(), kSteamer);
  driver().step();
  EXPECT_FLOAT_EQ(NodeNamed<eng::ProgressTimer>(spa(), "steamBar")->getPercentage(), 100.0f);
  EXPECT_EQ(spa()->toolInHand(), kNoTool);
  EXPECT_FALSE(NodeNamed<FrameTicker>(spa(), "steamTicker")->isTicking());
  EXPECT_EQ(spa()->tools().toolSet().trays[kSteamer]->getOpacity(), tray::kIdle);
  up();
  // The tool glides home after 0.3 s, then the remover is next; a second later the bar empties.
  EXPECT_TRUE(waitForActive(kPimpleRemover, 1.0));
  EXPECT_FALSE(NodeNamed<eng::Sprite>(spa(), "steamProgress")->isVisible());
  driver().wait(1.5);
  EXPECT_FLOAT_EQ(NodeNamed<eng::ProgressTimer>(spa(), "steamBar")->getPercentage(), 0.0f);
  EXPECT_EQ(shownDrops(true) + shownDrops(false), 0);
}

TEST_F(SpaSteamer, PuttingItDownKeepsTheSteamForTheNextPickUp) {
  pickTray(kSteamer);
  move(fingerFor(kSteamer, {330, 650}));
  driver().step(60);
  liftAndSettle();
  EXPECT_FALSE(NodeNamed<FrameTicker>(spa(), "steamTicker")->isTicking());
  float kept = NodeNamed<eng::ProgressTimer>(spa(), "steamBar")->getPercentage();
  EXPECT_GT(kept, 15.0f);
  driver().step(30);
  EXPECT_FLOAT_EQ(NodeNamed<eng::ProgressTimer>(spa(), "steamBar")->getPercentage(), kept);
  ASSERT_TRUE(waitForActive(kSteamer, 1.0));
  pickTray(kSteamer);
  move(fingerFor(kSteamer, {330, 650}));
  EXPECT_GT(NodeNamed<eng::ProgressTimer>(spa(), "steamBar")->getPercentage(), kept);
  up();
}

}  // namespace
