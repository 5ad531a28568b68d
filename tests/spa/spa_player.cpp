/*
 * Plays the face spa by touch for the tests. The step helpers share one pattern: wait until the
 * tray can be picked, press, move the finger to do the tool's work, then lift and let things
 * settle. What they share is the scene itself, whose tool in hand tells them whether a step is
 * still running. They have to be called in the spa's own order, because a tray becomes active only
 * after the steps before it are done.
 */
#include "tests/spa/spa_player.h"

#include "core/globals.h"
#include "core/tools/tool_set.h"
#include "engine/director.h"
#include "support/node_by_name.h"

namespace wedding {

using namespace spa;

void SpaTest::openSpa(int width, int height, int unlockLevel, int selectedLevel) {
  launch(width, height);
  // Stored after the launch and before the scene is shown, so the unlock level is in place when
  // the spa is built.
  eng::director().getStore().setIntegerForKey("UnlockLevel", unlockLevel);
  eng::director().getStore().flush();
  showScene(kSpa, selectedLevel);
  ASSERT_EQ(sceneName(), "SpaView");
  ASSERT_NE(spa(), nullptr);
}

eng::Vec2 SpaTest::trayCentre(int k) const {
  eng::Rect box = spa()->tools().toolSet().trays[k]->getBoundingBox();
  return {box.getMidX(), box.getMidY()};
}

void SpaTest::pickTray(int k) {
  down(trayCentre(k));
}

void SpaTest::liftAndSettle() {
  up();
  driver().wait(0.45);
}

bool SpaTest::waitForActive(int k, double seconds) {
  return waitUntil([this, k] { return isPickable(spa()->tools().toolSet().trays[k]); }, seconds);
}

int SpaTest::rubFace(int k, int maxMoves) {
  int moves = 0;
  // The tool in hand and the cap are tested before each move as well as each pass, so rubbing
  // stops on the very move that completes the step: with maxMoves 1 exactly one move is made. The
  // finger stays down, and lifting is left to the caller.
  while (spa()->toolInHand() == k && moves < maxMoves) {
    for (eng::Vec2 p : kDummyPoints) {
      if (spa()->toolInHand() != k || moves >= maxMoves) break;
      move(fingerFor(k, p));
      ++moves;
    }
  }
  return moves;
}

void SpaTest::playErasing(int k) {
  ASSERT_TRUE(waitForActive(k)) << "tray " << k << " never became active";
  pickTray(k);
  ASSERT_EQ(spa()->toolInHand(), k);
  rubFace(k);
  ASSERT_EQ(spa()->toolInHand(), kNoTool) << "tool " << k << " did not complete";
  liftAndSettle();
}

void SpaTest::playSteamer() {
  ASSERT_TRUE(waitForActive(kSteamer));
  pickTray(kSteamer);
  move(fingerFor(kSteamer, {330, 650}));
  // The finger stays still and pressed while the steam runs; the tool leaves the hand with time,
  // not with more moves.
  ASSERT_TRUE(waitUntil([this] { return spa()->toolInHand() == kNoTool; }, 8.0));
  liftAndSettle();
}

void SpaTest::playPimples() {
  ASSERT_TRUE(waitForActive(kPimpleRemover));
  pickTray(kPimpleRemover);
  for (eng::Sprite* pimple : NodesNamed<eng::Sprite>(spa(), "pimple"))
    move(fingerFor(kPimpleRemover, pimple->getPosition()));
  ASSERT_EQ(spa()->toolInHand(), kNoTool);
  liftAndSettle();
}

void SpaTest::playHairs() {
  ASSERT_TRUE(waitForActive(kTweezer));
  pickTray(kTweezer);
  // The rings lie on the hairs by now. Each position is read just before its move, as the last
  // pluck sends some rings on to the eyes.
  for (eng::Sprite* ring : NodesNamed<eng::Sprite>(spa(), "ring"))
    move(fingerFor(kTweezer, ring->getPosition()));
  ASSERT_EQ(spa()->toolInHand(), kNoTool);
  liftAndSettle();
}

void SpaTest::playLemons() {
  for (int n = 1; n <= 2; ++n) {
    ASSERT_TRUE(waitForActive(kLemon));
    down(layerPointOf(NodesNamed<eng::Sprite>(spa(), "plateLemon")[(n)-1]));
    ASSERT_EQ(spa()->toolInHand(), kLemon);
    move(fingerFor(kLemon, NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(n)-1]->getPosition()));
    ASSERT_TRUE(NodesNamed<eng::Sprite>(spa(), "eyeLemon")[(n)-1]->isVisible());
    liftAndSettle();
  }
}

void SpaTest::playBlush() {
  ASSERT_TRUE(waitForActive(kBlush));
  pickTray(kBlush);
  eng::Vec2 cheeks[2] = {{250, 540},
                         {390, 540}};  // the brush's centre over the blush, 50 above the finger
  // Alternating between the cheeks gives every move a distance. The cap of 200 leaves ample room
  // over the 85 moves a full blush takes.
  for (int i = 0; spa()->toolInHand() == kBlush && i < 200; ++i) move(cheeks[i % 2]);
  ASSERT_EQ(spa()->toolInHand(), kNoTool);
  liftAndSettle();
}

void SpaTest::playStepsOneAndTwo() {
  playErasing(kFoam);
  playErasing(kShower);
  playErasing(kMaskBrush1);
  playErasing(kShower);
}

void SpaTest::playToEnd() {
  playStepsOneAndTwo();
  playSteamer();
  playPimples();
  playHairs();
  playErasing(kMaskBrush2);
  playLemons();
  playErasing(kShower);
  playBlush();
}

}  // namespace wedding
