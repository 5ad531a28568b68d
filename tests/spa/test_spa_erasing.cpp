// The erasing tools: the snapshot rubbed away along the finger, the coverage points struck one
// per move, and what a lifted finger keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/tools/tool_set.h"
#include "engine/director.h"
#include "engine/frame_dump.h"
#include "engine/render_texture.h"
#include "support/node_by_name.h"
#include "tests/menus/screen_probe.h"
#include "tests/spa/spa_player.h"

using namespace wedding;

using namespace spa;

namespace {

class SpaErasing : public SpaTest {
 protected:
  void SetUp() override { openSpa(); }
  eng::Image snapshotPixels() const { return spa()->tools().snapshot().texture()->readPixels(); }
  // Alpha of the snapshot at a point of the layer (the snapshot covers the window 1:1 here).
  int snapshotAlpha(const eng::Image& image, eng::Vec2 p) const {
    return image.at(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y)).a;
  }
  eng::Color4B screenAt(const eng::Image& shot, eng::Vec2 layerPoint) const {
    eng::Vec2 w = toWindowPixels(layerPoint);
    return shot.at(static_cast<int>(w.x), static_cast<int>(w.y));
  }
};

TEST_F(SpaErasing, AnIdleTrayOnlyTakesTheTouch) {
  ASSERT_EQ(spa()->tools().toolSet().trays[kShower]->getOpacity(), tray::kIdle);
  audio().clear();
  pickTray(kShower);
  move(fingerFor(kShower, kDummyPoints[0]));
  EXPECT_EQ(spa()->toolInHand(), kNoTool);
  EXPECT_EQ(spa()->tools().points().remaining(), kDummyPoints.size());
  EXPECT_TRUE(spa()->tools().toolSet().trays[kShower]->isVisible());
  EXPECT_EQ(spa()->tools().toolSet().tools[kShower]->getPosition(), kParked);
  EXPECT_EQ(probe::Count(effects(), "Tap Button New.mp3"), 0);
  up();
}

TEST_F(SpaErasing, EachMoveStrikesAtMostOnePointSoAStepNeedsAtLeast33Moves) {
  pickTray(kFoam);
  ASSERT_EQ(spa()->toolInHand(), kFoam);
  int moves = 0;
  while (spa()->toolInHand() == kFoam && moves < 400) {
    for (eng::Vec2 p : kDummyPoints) {
      if (spa()->toolInHand() != kFoam) break;
      size_t before = spa()->tools().points().remaining();
      move(fingerFor(kFoam, p));
      ++moves;
      if (spa()->toolInHand() == kFoam) {
        EXPECT_LE(before - spa()->tools().points().remaining(), 1u);
        EXPECT_GT(spa()->tools().points().remaining(), kPointsLeftWhenDone);
      }
    }
  }
  EXPECT_GE(moves, 33);
  // Done: the snapshot is clear everywhere, the foam shows, the shower takes over.
  eng::Image clear = snapshotPixels();
  EXPECT_TRUE(
      std::all_of(clear.pixels.begin(), clear.pixels.end(), [](uint8_t v) { return v == 0; }));
  EXPECT_TRUE(NodeNamed<eng::Sprite>(spa(), "foam")->isVisible());
  EXPECT_FALSE(NodeNamed<eng::Sprite>(spa(), "dirt")->isVisible());
  up();
  EXPECT_TRUE(waitForActive(kShower, 1.0));
  EXPECT_EQ(spa()->tools().toolSet().trays[kFoam]->getOpacity(), tray::kIdle);
}

TEST_F(SpaErasing, AMoveOfZeroDistanceStrikesAPointButDrawsNothing) {
  pickTray(kFoam);
  // The hit area centred between the first two points covers both of them.
  eng::Vec2 finger = fingerFor(kFoam, {195, 651});
  move(finger);
  EXPECT_EQ(spa()->tools().points().remaining(), 35u);
  eng::Image before = snapshotPixels();
  move(finger);
  EXPECT_EQ(spa()->tools().points().remaining(), 34u);
  EXPECT_EQ(snapshotPixels().pixels, before.pixels);
}

TEST_F(SpaErasing, TheSnapshotIsTransparentAlongTheStrokeAndTheFoamShowsBeneath) {
  eng::Image untouched = eng::director().screenshot();
  pickTray(kFoam);
  // A level stroke of the foam's stamps at y 600 across the face, after the way up from the tray.
  for (float x = 250; x <= 390; x += 35) move(fingerFor(kFoam, {x, 600}));
  eng::Image snapshot = snapshotPixels();
  for (float x = 260; x <= 380; x += 20) EXPECT_EQ(snapshotAlpha(snapshot, {x, 600}), 0) << x;
  for (eng::Vec2 beside : {eng::Vec2{320, 700}, eng::Vec2{320, 520}, eng::Vec2{460, 600}}) {
    EXPECT_EQ(snapshotAlpha(snapshot, beside), 255) << beside.x << "," << beside.y;
  }
  // On screen the stroke shows the foam (bluish white) where the dirty skin was.
  eng::Image shot = eng::director().screenshot();
  eng::Color4B was = screenAt(untouched, {320, 600}), now = screenAt(shot, {320, 600});
  EXPECT_LT(was.b, 200);
  EXPECT_GT(now.b, 215);
  EXPECT_GT(now.r, 215);
  eng::Color4B side = screenAt(shot, {320, 520}), sideBefore = screenAt(untouched, {320, 520});
  EXPECT_EQ(side.r, sideBefore.r);
  EXPECT_EQ(side.b, sideBefore.b);
}

// The hit area is the box the coverage is struck with; it follows the finger under the
// background and has nothing to show, so a frame of rubbing draws no quad of its size there.
TEST_F(SpaErasing, TheHitAreaFollowsTheFingerWithoutBeingDrawn) {
  pickTray(kFoam);
  for (float x = 250; x <= 390; x += 35) move(fingerFor(kFoam, {x, 600}));
  const eng::Rect hit = spa()->tools().hitAreaNode()->getBoundingBox();
  ASSERT_TRUE(hit.containsPoint({390, 600}));
  const eng::Vec2 low = spa()->convertToWorldSpace(hit.origin);
  const eng::Vec2 high = spa()->convertToWorldSpace({hit.getMaxX(), hit.getMaxY()});
  eng::FrameRecorder recorder(eng::director().getRenderer());
  move(fingerFor(kFoam, {390, 610}));  // one more stamped move, then a frame drawn
  eng::director().screenshot();
  ASSERT_TRUE(recorder.done());
  const eng::FrameDump dump = recorder.take();
  ASSERT_FALSE(dump.draws.empty());
  auto near = [](float a, float b) { return std::abs(a - b) < 12; };  // moved by 10 at most
  for (const eng::DumpDraw& d : dump.draws) {
    for (uint32_t q = d.first; q + 6 <= d.first + d.count; q += 6) {
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (uint32_t i = q; i < q + 6; ++i) {
        const eng::Vertex& v = dump.vertices[i];
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
      }
      const bool hitBox = near(x1 - x0, high.x - low.x) && near(y1 - y0, high.y - low.y) &&
                          near(x0, low.x) && near(y0, low.y);
      EXPECT_FALSE(hitBox) << "a quad at " << x0 << "," << y0 << " the hit area's size";
    }
  }
  EXPECT_EQ(snapshotAlpha(snapshotPixels(), {390, 605}), 0);  // the stamps still erase
}

TEST_F(SpaErasing, LiftingTheShowerKeepsItsSnapshotAndPointsAndPickingItUpGoesOn) {
  playErasing(kFoam);
  ASSERT_TRUE(waitForActive(kShower));
  pickTray(kShower);
  ASSERT_EQ(spa()->toolInHand(), kShower);
  EXPECT_FALSE(NodeNamed<eng::Sprite>(spa(), "foam")
                   ->isVisible());  // the rinsed look waits beneath the snapshot
  for (int i = 0; i < 12; ++i) move(fingerFor(kShower, kDummyPoints[i]));
  size_t left = spa()->tools().points().remaining();
  eng::Image rubbed = snapshotPixels();
  liftAndSettle();
  EXPECT_TRUE(isPickable(spa()->tools().toolSet().trays[kShower]));
  EXPECT_EQ(spa()->tools().toolSet().tools[kShower]->getPosition(), kParked);
  audio().clear();
  pickTray(kShower);
  EXPECT_EQ(spa()->tools().points().remaining(), left);
  EXPECT_EQ(snapshotPixels().pixels, rubbed.pixels);
  EXPECT_EQ(probe::Count(effects(), "Spa_shower.mp3"), 1);  // its loop starts again
  rubFace(kShower);
  EXPECT_EQ(spa()->toolInHand(), kNoTool);
  up();
}

TEST_F(SpaErasing, TheShowerShowsOneHiddenDropPerMoveUnderItsSpray) {
  playErasing(kFoam);
  ASSERT_TRUE(waitForActive(kShower));
  pickTray(kShower);
  const auto& drops = NodesNamed<eng::Sprite>(spa(), "drop");
  auto shown = [&] {
    return std::count_if(drops.begin(), drops.end(),
                         [](auto* d) { return d->getOpacity() == 255; });
  };
  EXPECT_EQ(shown(), 0);
  // Three drops hang under the spray here (22, and 26 and 27 on one point): one more per move.
  eng::Vec2 finger = fingerFor(kShower, {391, 605});
  for (int i = 1; i <= 3; ++i) {
    move(finger + eng::Vec2{static_cast<float>(i), 0});
    EXPECT_EQ(shown(), i);
  }
  EXPECT_EQ(drops[22]->getOpacity(), 255);
  EXPECT_EQ(drops[26]->getOpacity(), 255);
  EXPECT_EQ(drops[27]->getOpacity(), 255);
  rubFace(kShower);
  EXPECT_EQ(shown(),
            static_cast<long>(drops.size()));  // the rinse shows every drop, then they fade
  up();
  driver().wait(2.2);
  EXPECT_EQ(shown(), 0);
}

}  // namespace
