// The hand-tool activity through real touches: pick-up by tray, carrying with the offsets,
// coverage and completion, put-down with cool-down and glide back, sounds and snapshots.
#include <gtest/gtest.h>

#include "core/helpers.h"
#include "tests/core/test_hand_tools_bench.h"

using namespace wedding;

namespace {

using eng::headless::AudioEvent;

TEST_F(HandToolsTest, OnlyTheActiveTrayUnderTheFingerGivesItsTool) {
  // The shower's tray stays idle until a test activates it, while the brush's is active from the
  // start.
  down(trayCentre(kShower));  // idle
  EXPECT_EQ(kit().inHand(), -1);
  up();
  down({320, 900});  // no tray at all
  EXPECT_EQ(kit().inHand(), -1);
  up();
  EXPECT_TRUE(bench()->calls.empty());

  const eng::Vec2 finger = trayCentre(kBrush);
  down(finger);
  EXPECT_EQ(kit().inHand(), kBrush);
  EXPECT_EQ(kit().tool(kBrush)->getPosition(), finger + eng::Vec2(0, 70));
  EXPECT_EQ(count("pick 0"), 1);
  EXPECT_EQ(bench()->snapshots, 1);
  ASSERT_FALSE(effects().empty());
  EXPECT_EQ(effects().back(), "Tap Button New.mp3");
}

struct TrayLook {
  int tool;
  bool visible;
  uint8_t opacity;
};

// Checks what each tray shows while its tool is held, and that it can be picked again afterwards.
// Each row activates its tray first, since not every tray starts active.
TEST_F(HandToolsTest, TheTrayLooksAsItsRowSaysWhileItsToolIsInTheHand) {
  const TrayLook looks[] = {
      {kBrush, true, tray::kInHand},    // extras only: the tray's picture goes
      {kShower, false, tray::kInHand},  // hidden
      {kPlate, true, tray::kActive},    // unchanged: the plate stays and stays pickable
  };
  for (const TrayLook& look : looks) {
    kit().setState(look.tool, TrayState::kActive);
    down(trayCentre(look.tool));
    ASSERT_EQ(kit().inHand(), look.tool);
    EXPECT_EQ(kit().tray(look.tool)->isVisible(), look.visible) << look.tool;
    EXPECT_EQ(kit().tray(look.tool)->getOpacity(), look.opacity) << look.tool;
    up();
    // Without this wait the next row's touch would fall into the cool-down and pick up nothing.
    driver().wait(0.4);  // cool-down and glide
    EXPECT_TRUE(isPickable(kit().tray(look.tool))) << look.tool;
  }
}

TEST_F(HandToolsTest, AToolWithoutAPickUpOffsetWaitsParkedForTheFirstMove) {
  kit().setState(kTowel, TrayState::kActive);
  down(trayCentre(kTowel));
  ASSERT_EQ(kit().inHand(), kTowel);
  // With no offset to place it by, the tool is in the hand but still at kParked. The first move
  // then puts it 70 above the finger: 600 + 70 = 670.
  EXPECT_EQ(kit().tool(kTowel)->getPosition(), kParked);
  move({300, 600});
  EXPECT_EQ(kit().tool(kTowel)->getPosition(), eng::Vec2(300, 670));
}

TEST_F(HandToolsTest, MovesCarryTheToolAndHitAreaAndStrikeOnePointEach) {
  down(trayCentre(kBrush));
  // The box reaches 46 to each side of its centre, so at x 150 it passes between the points at 100
  // and 200 and strikes neither. Its centre rides 100 above the finger, 40 higher than the tool
  // itself.
  const eng::Vec2 finger = brushFingerFor({150, 700});  // the 92-unit box holds x 104..196
  move(finger);
  EXPECT_EQ(kit().tool(kBrush)->getPosition(), finger + eng::Vec2(0, 60));
  EXPECT_EQ(kit().hitAreaNode()->getPosition(), finger + eng::Vec2(0, 100));
  EXPECT_EQ(count("move 0"), 1);
  EXPECT_EQ(kit().points().remaining(), 5u);
  move(brushFingerFor({100, 700}));
  move(brushFingerFor({130, 700}));  // x 84..176: only where the struck point was
  EXPECT_EQ(kit().points().remaining(), 4u);
  move(brushFingerFor({200, 700}));
  EXPECT_EQ(kit().points().remaining(), 3u);
  EXPECT_EQ(count("done 0"), 0);
  // The box now spans x 254 to 346 and strikes the point at 300. Completion needs fewer than 3
  // points left, so the 3 remaining after the previous move were not enough.
  move(brushFingerFor({300, 700}));  // leaves 2, fewer than 3
  EXPECT_EQ(kit().points().remaining(), 2u);
  EXPECT_EQ(count("done 0"), 1);
}

TEST_F(HandToolsTest, OneMoveStrikesOnlyTheFirstPointUnderTheBoxInListOrder) {
  kit().points().fill({{200, 700}, {210, 700}, {220, 700}});
  down(trayCentre(kBrush));
  // The box spans x 164 to 256. The point at 200 goes because it comes first in the list, although
  // 210 lies exactly at the centre.
  move(brushFingerFor({210, 700}));  // all three lie under the box
  ASSERT_EQ(kit().points().remaining(), 2u);
  EXPECT_EQ(kit().points().points().front(), eng::Vec2(210, 700));
}

TEST_F(HandToolsTest, PuttingDownCoolsTheTouchGlidesBackAndKeepsTheProgress) {
  down(trayCentre(kBrush));
  move(brushFingerFor({100, 700}));
  ASSERT_EQ(kit().points().remaining(), 4u);
  up();
  EXPECT_EQ(kit().inHand(), -1);
  EXPECT_EQ(count("down 0"), 1);
  EXPECT_FALSE(isPickable(kit().tray(kBrush)));  // still gliding back
  // At 0.15 s the tool is still on its way; 0.2 s later it has arrived, and only then can its tray
  // be picked again.
  driver().wait(0.15);
  EXPECT_NE(kit().tool(kBrush)->getPosition(), kParked);
  driver().wait(0.2);
  EXPECT_EQ(kit().tool(kBrush)->getPosition(), kParked);
  EXPECT_TRUE(isPickable(kit().tray(kBrush)));
  EXPECT_EQ(kit().points().remaining(), 4u);
  down(trayCentre(kBrush));  // again: the snapshot is not taken twice
  EXPECT_EQ(kit().inHand(), kBrush);
  EXPECT_EQ(bench()->snapshots, 1);
}

TEST_F(HandToolsTest, TheCoolDownHoldsTheNextTouchAfterAPutDown) {
  kit().setState(kShower, TrayState::kActive);
  down(trayCentre(kBrush));
  up();
  // A single frame passes, far less than the cool-down, so the active shower tray is refused
  // because of the timing alone.
  driver().step();
  down(trayCentre(kShower));  // an active tray, but the touch is cooling down
  EXPECT_EQ(kit().inHand(), -1);
  up();
  driver().wait(0.35);
  down(trayCentre(kShower));
  EXPECT_EQ(kit().inHand(), kShower);
}

TEST_F(HandToolsTest, AHeldSoundLoopsFromPickUpUntilPutDown) {
  kit().setState(kShower, TrayState::kActive);
  down(trayCentre(kShower));
  const auto& events = audio().events();
  ASSERT_FALSE(events.empty());
  // The event is copied because the put-down adds another to the list, which could move the
  // entries a reference points to. The stop must carry the id of this very sound, not just any
  // stop.
  const AudioEvent held = events.back();
  EXPECT_EQ(held.file, "Spa_shower.mp3");
  EXPECT_TRUE(held.loop);
  up();
  const AudioEvent stop = audio().events().back();
  EXPECT_EQ(stop.kind, AudioEvent::EffectStop);
  EXPECT_EQ(stop.id, held.id);
}

TEST_F(HandToolsTest, TheMoveSoundStartsAtMostOncePerLock) {
  down(trayCentre(kBrush));
  // Counts every rub sound since the start, so the later 2 means one more than before, not two new
  // ones.
  auto rubs = [this] {
    int n = 0;
    for (const std::string& e : effects()) n += e == "Spa_shampoo rub.mp3";
    return n;
  };
  for (int x = 0; x < 5; ++x) {
    // Five moves, one frame apart, all fall within the lock the first sound sets; after a further
    // second the next move may sound again.
    move({300.0f + 10 * x, 500});
    driver().step();
  }
  EXPECT_EQ(rubs(), 1);
  driver().wait(1.0);
  move({300, 520});
  EXPECT_EQ(rubs(), 2);
}

// The touch lands where there is no tray, so the kit passes the move on to the scene, and lifting
// the finger reports no put-down.
TEST_F(HandToolsTest, WithNoToolInTheHandTheMoveIsTheScenesOwn) {
  down({320, 900});
  move({330, 900});
  EXPECT_EQ(count("own move"), 1);
  up();
  EXPECT_EQ(count("down 0"), 0);
}

TEST_F(HandToolsTest, ARubWithoutAToolErasesAndCoversFromTheFinger) {
  kit().hint().showSweep({100, 500}, {300, 500});
  const Coverage rub{.finishBelow = 4};
  // The stroke runs from prevPoint to the finger, so its start is set by hand here, where no touch
  // has begun one.
  kit().prevPoint = {100, 690};
  // The limit is strict: 4 points left are not below 4, so this rub returns false and the next,
  // leaving 3, returns true. With no offset given, the hit area sits on the finger itself.
  EXPECT_FALSE(kit().rubAt({100, 700}, {}, Stroke{{}, 1.5f}, rub));  // strikes 100: 4 left
  EXPECT_EQ(kit().hitAreaNode()->getPosition(), eng::Vec2(100, 700));
  EXPECT_EQ(kit().points().remaining(), 4u);
  EXPECT_FALSE(kit().hint().sprite()->isVisible());
  EXPECT_EQ(kit().prevPoint, eng::Vec2(100, 700));                  // the next stroke starts here
  EXPECT_TRUE(kit().rubAt({200, 700}, {}, Stroke{{}, 1.5f}, rub));  // 3 left: done
  EXPECT_EQ(kit().inHand(), -1);
}

TEST_F(HandToolsTest, StampsHideTheHintAndTheMarkRestsOnTheLastStamp) {
  kit().hint().showRub({300, 150}, {{247, 776}, {392, 776}});
  ASSERT_TRUE(kit().hint().sprite()->isVisible());
  const eng::Vec2 from = trayCentre(kBrush);
  down(from);
  EXPECT_TRUE(kit().hint().sprite()->isVisible());  // this scene keeps it on pick-up
  // Stamps fall one unit apart, so the last lies at 10 and the remaining 0.5 gets none. The mark
  // therefore rests at 10 plus the 100 offset above the start, not at 110.5.
  const eng::Vec2 to = from + eng::Vec2{0, 10.5f};  // 10.5 long: stamps at m = 0 .. 10
  move(to);
  EXPECT_FALSE(kit().hint().sprite()->isVisible());
  const eng::Vec2 mark = kit().stampMarkNode()->getPosition();
  EXPECT_NEAR(mark.x, from.x, 1e-3);
  EXPECT_NEAR(mark.y, from.y + 10.0f + 100.0f, 1e-3);
}

}  // namespace
