// The counting and placing tools: pimples and stray hairs one per move, the lemon slices on the
// eyes, the blush fading in.
#include <gtest/gtest.h>

#include <cmath>

#include "core/tools/tool_set.h"
#include "support/node_by_name.h"
#include "tests/menus/screen_probe.h"
#include "tests/spa/spa_player.h"

using namespace wedding;

using namespace spa;

namespace {

class SpaCounting : public SpaTest {
 protected:
  // Plays up to the steamer's end, so each test starts with the pimple remover as the next tool to
  // become active.
  void SetUp() override {
    openSpa();
    playStepsOneAndTwo();
    playSteamer();
  }
  int ringsShown() const {
    int n = 0;
    // Adds each visible flag as 0 or 1, so hidden rings stay in the list and keep their index.
    for (eng::Sprite* ring : NodesNamed<eng::Sprite>(spa(), "ring")) n += ring->isVisible();
    return n;
  }
  eng::Vec2 pimple(int i) const {
    return NodesNamed<eng::Sprite>(spa(), "pimple")[i]->getPosition();
  }
};

TEST_F(SpaCounting, ATreatedPimpleIsNeverCountedAgainAndTheFifthCompletesAtOnce) {
  ASSERT_TRUE(waitForActive(kPimpleRemover));
  pickTray(kPimpleRemover);
  EXPECT_EQ(ringsShown(), 5);
  // Four moves on four pimples take the rings from 5 to 1, which shows that a single move is
  // enough for each.
  for (int i = 0; i < 4; ++i) move(fingerFor(kPimpleRemover, pimple(i)));
  EXPECT_EQ(ringsShown(), 1);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(NodesNamed<eng::Sprite>(spa(), "pimple")[i]->getOpacity(), 254);
  // Back over treated pimples (those whose hit area does not reach the last one): nothing counts.
  for (int i = 0; i < 4; ++i) {
    // A move is repeated only where the offset to the last pimple exceeds 50 on either axis. An
    // offset of (60, 10) is tried again, while (40, 30) is skipped, as that move could treat
    // pimple 4 and end the step early.
    eng::Vec2 d = pimple(i) - pimple(4);
    if (std::abs(d.x) > 50 || std::abs(d.y) > 50) move(fingerFor(kPimpleRemover, pimple(i)));
  }
  // A repeat counted by mistake would have been the fifth and would have taken the tool out of the
  // hand.
  EXPECT_EQ(spa()->toolInHand(), kPimpleRemover);
  liftAndSettle();
  EXPECT_EQ(ringsShown(), 0);  // releasing hides every ring
  // Picking the tool up again must bring back the ring of the untreated pimple alone, so progress
  // outlives the lift.
  pickTray(kPimpleRemover);
  EXPECT_EQ(ringsShown(), 1);  // the one left
  EXPECT_TRUE(NodesNamed<eng::Sprite>(spa(), "ring")[4]->isVisible());
  move(fingerFor(kPimpleRemover, pimple(4)));
  // Checked with the finger still down: the fifth pimple ends the step in the move itself, not on
  // release.
  EXPECT_EQ(spa()->toolInHand(), kNoTool);
  EXPECT_EQ(spa()->tools().toolSet().trays[kPimpleRemover]->getOpacity(), tray::kIdle);
  // The rings now wait on the six stray hairs for the tweezers.
  for (int i = 0; i < kHairCount; ++i)
    EXPECT_EQ(NodesNamed<eng::Sprite>(spa(), "ring")[i]->getPosition(),
              NodesNamed<eng::Sprite>(spa(), "hair")[i]->getPosition());
  up();
  EXPECT_TRUE(waitForActive(kTweezer, 1.0));
}

TEST_F(SpaCounting, SixHairsArePluckedOnePerMoveAndTheStepMovesOn) {
  playPimples();
  ASSERT_TRUE(waitForActive(kTweezer));
  pickTray(kTweezer);
  EXPECT_EQ(ringsShown(), 6);
  // Drops the sounds made so far, so the count below covers the plucks alone.
  audio().clear();
  // The list holds pointers to live sprites, so a position read later through it shows where the
  // ring has moved since.
  const auto& rings = NodesNamed<eng::Sprite>(spa(), "ring");
  for (int i = 0; i < 5; ++i) move(fingerFor(kTweezer, rings[i]->getPosition()));
  // The sixth move lands on a hair already plucked: the sound count stays at 5 and the tweezer
  // stays in the hand.
  move(fingerFor(kTweezer, rings[0]->getPosition()));  // plucked already
  EXPECT_EQ(spa()->toolInHand(), kTweezer);
  EXPECT_EQ(probe::Count(effects(), "Spa_twizzer.mp3"), 5);
  EXPECT_EQ(NodesNamed<eng::Sprite>(spa(), "hair")[0]->getOpacity(), 254);
  move(fingerFor(kTweezer, rings[5]->getPosition()));
  EXPECT_EQ(spa()->toolInHand(), kNoTool);
  // The same ring sprites are used again for the eyes: ring 1 goes to the first eye slice and ring
  // 2 to the second, so ring indices run one ahead of slice indices.
  EXPECT_EQ(rings[1]->getPosition(),
            NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(1) - 1]->getPosition());
  EXPECT_EQ(rings[2]->getPosition(),
            NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(2) - 1]->getPosition());
  up();
  EXPECT_TRUE(waitForActive(kMaskBrush2, 4.0));  // the fourth step slid in
  EXPECT_EQ(spa()->stepNumber(), 4);
  EXPECT_LT(NodesNamed<eng::Sprite>(spa(), "hair")[0]->getPositionY(),
            0.0f);  // fell out of the window
}

class SpaLemonAndBlush : public SpaCounting {
 protected:
  void SetUp() override {
    // GoogleTest runs only the most derived SetUp, so the base one has to be called here, and
    // first, as the steps below carry on from the steamer.
    SpaCounting::SetUp();
    playPimples();
    playHairs();
    playErasing(kMaskBrush2);
    ASSERT_TRUE(waitForActive(kLemon));
  }
};

TEST_F(SpaLemonAndBlush, ASliceDroppedOffTheEyesGoesBackOnThePlate) {
  down(layerPointOf(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(2) - 1]));
  EXPECT_EQ(spa()->toolInHand(), kLemon);
  // The slice leaves the plate as soon as it is picked up, and the rings over both eyes show where
  // it may go.
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(2) - 1]->isVisible());
  EXPECT_TRUE(NodesNamed<eng::Sprite>(spa(), "ring")[1]->isVisible());
  EXPECT_TRUE(NodesNamed<eng::Sprite>(spa(), "ring")[2]->isVisible());
  move(fingerFor(kLemon, {320, 420}));  // on the chin, far from both eyes
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(1) - 1]->isVisible());
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(2) - 1]->isVisible());
  liftAndSettle();
  EXPECT_TRUE(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(2) - 1]->isVisible());
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "ring")[1]->isVisible());
  // No slice was placed, so the tray stays active and the slice can be picked up again.
  EXPECT_TRUE(isPickable(spa()->tools().toolSet().trays[kLemon]));
}

TEST_F(SpaLemonAndBlush, BothSlicesRestWhileTheClockRunsThenTheShowerRinses) {
  down(layerPointOf(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(1) - 1]));
  move(fingerFor(kLemon, NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(2) - 1]
                             ->getPosition()));  // either slice fits either eye
  EXPECT_TRUE(NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(2) - 1]->isVisible());
  // Landing on an eye takes the slice out of the hand while the finger is still down.
  EXPECT_EQ(spa()->toolInHand(), kNoTool);
  liftAndSettle();
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(1) - 1]
                   ->isVisible());  // that slice lies on the eye now
  // Wherever the finger lands on the plate, the slice still on it is taken.
  down(layerPointOf(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(1) - 1]));
  // The press was on the first slice's empty place, yet the second slice is the one that goes.
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(2) - 1]->isVisible());
  move(fingerFor(kLemon, NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(1) - 1]->getPosition()));
  EXPECT_TRUE(NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(1) - 1]->isVisible());
  liftAndSettle();
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(1) - 1]->isVisible());
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(2) - 1]->isVisible());
  EXPECT_EQ(spa()->tools().toolSet().trays[kLemon]->getOpacity(), tray::kIdle);
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "eyeDark")[0]->isVisible());
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "eyeDark")[1]->isVisible());
  EXPECT_GT(NodeNamed<eng::Sprite>(spa(), "clock")->getPositionX(), 0.0f);
  // Placing both slices does not free the shower at once; it has to wait for the clock.
  EXPECT_FALSE(isPickable(spa()->tools().toolSet().trays[kShower]));
  EXPECT_TRUE(waitForActive(kShower, 5.0));  // 0.5 s to come in, 4 s round the dial
  // Time for the clock to leave past the left edge and for the slices to drop below the bottom
  // one, where the coordinates turn negative.
  driver().wait(2.0);
  EXPECT_LT(NodeNamed<eng::Sprite>(spa(), "clock")->getPositionX(), 0.0f);
  EXPECT_LT(NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(1) - 1]->getPositionY(), 0.0f);
}

TEST_F(SpaLemonAndBlush, TheBlushTakes84MovesAndCompletesOnThe85th) {
  playLemons();
  playErasing(kShower);
  ASSERT_TRUE(waitForActive(kBlush));
  pickTray(kBlush);
  eng::Vec2 cheeks[2] = {{250, 540}, {390, 540}};
  // A fixed count without an early stop, so the opacity can be checked on the last move before
  // completion. At 3 a move, 84 moves give 252, and the 85th reaches the full 255 and ends the
  // step.
  for (int i = 0; i < 84; ++i) move(cheeks[i % 2]);
  EXPECT_EQ(NodeNamed<eng::Sprite>(spa(), "blush")->getOpacity(), 252);
  EXPECT_EQ(spa()->toolInHand(), kBlush);
  move(cheeks[0]);
  EXPECT_EQ(NodeNamed<eng::Sprite>(spa(), "blush")->getOpacity(), 255);
  EXPECT_EQ(spa()->toolInHand(), kNoTool);
  up();
  EXPECT_TRUE(waitUntil([this] { return spa()->stepNumber() == 6; }, 4.0));
}

}  // namespace
