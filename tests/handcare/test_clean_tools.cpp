// The cleaning scene's tools at their edges: when the snapshot is taken, the rub with every tray
// idle, the towel's last drop, the nail file's 63 moves and the dirt that blocks the others.
#include <gtest/gtest.h>

#include "core/tools/tool_set.h"
#include "engine/director.h"
#include "engine/progress_timer.h"
#include "engine/texture.h"
#include "support/case_name.h"
#include "support/node_by_name.h"
#include "tests/handcare/clean_player.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;
using namespace clean;

namespace {

// The snapshot's alpha at a point of the layer (the tests run at 640x1136: one pixel a unit).
int SnapshotAlpha(const LimbCleanView* view, eng::Vec2 p) {
  const eng::Image image = view->tools().snapshot().texture()->readPixels();
  return image.at(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y)).a;
}

constexpr eng::Vec2 kBackOfHand{320, 560};
constexpr eng::Vec2 kForearm{330, 380};

TEST_F(CleanTest, FirstSnapshotWaitsForTheBottleAndASecondPickUpTakesNone) {
  openClean(true);
  driver().wait(1.0);
  EXPECT_EQ(view()->tools().points().remaining(), 0u);  // nothing measured, nothing drawn at set-up
  EXPECT_EQ(SnapshotAlpha(view(), kBackOfHand), 0);
  EXPECT_TRUE(NodeNamed<eng::Sprite>(view(), "dirt")->isVisible());

  pickTray(kFoamBottle);
  ASSERT_EQ(view()->toolInHand(), kFoamBottle);
  EXPECT_EQ(SnapshotAlpha(view(), kBackOfHand), 255);  // the dirty hand, drawn once
  EXPECT_EQ(view()->tools().points().remaining(), kFirstPoints.hand.size());
  move({500, 900});  // nowhere near the cream
  liftAndSettle();
  ASSERT_EQ(view()->toolInHand(), kNoTool);
  ASSERT_TRUE(waitForActive(kFoamBottle));

  pickTray(kFoamBottle);
  EXPECT_EQ(view()->tools().points().remaining(), kFirstPoints.hand.size());  // the same first list
  pourFoam();
  up();
  ASSERT_TRUE(waitUntil([this] { return rubbing(); }, 3.0));
  // The cream has landed: the second snapshot measures with the later list.
  EXPECT_EQ(view()->tools().points().remaining(), kLaterPoints.hand.size());
  EXPECT_TRUE(NodeNamed<eng::Sprite>(view(), "foam")->isVisible());
  EXPECT_FALSE(NodeNamed<eng::Sprite>(view(), "dirt")->isVisible());
}

// The leg is drawn unwashed into each snapshot: that look shares the page its nails keep alive,
// so picking up a tool, which empties the picture cache and takes a snapshot, reads no picture.
TEST_F(CleanTest, ALegSnapshotReadsNoPictureAtThePickUp) {
  openClean(false);
  driver().wait(1.0);
  eng::TextureCache& cache = eng::director().getTextureCache();
  cache.resetLoadTimes();
  pickTray(kFoamBottle);
  ASSERT_EQ(view()->toolInHand(), kFoamBottle);
  EXPECT_EQ(SnapshotAlpha(view(), kFirstPoints.leg.front()), 255);  // the unwashed leg, drawn
  EXPECT_EQ(cache.loadTimes().pictures, 0);
}

TEST_F(CleanTest, RubPhaseLeavesEveryTrayIdleAndOnlyRubs) {
  openClean(false);
  pickTray(kFoamBottle);
  pourFoam();
  up();
  ASSERT_TRUE(waitUntil([this] { return rubbing(); }, 3.0));
  driver().wait(0.3);
  for (int k = 0; k < kToolCount; ++k) EXPECT_FALSE(isPickable(view()->tools().tray(k))) << k;

  pickTray(kShower);  // idle: the finger only rubs
  EXPECT_EQ(view()->toolInHand(), kNoTool);
  const size_t before = view()->tools().points().remaining();
  move(laterPoints()[0]);
  EXPECT_EQ(view()->tools().points().remaining(), before - 1);  // one point per move
  up();
  // The rub erases the snapshot along the finger's path, and only there.
  down(kForearm);
  move(kForearm + eng::Vec2{60, 0});
  EXPECT_EQ(SnapshotAlpha(view(), kForearm + eng::Vec2{30, 0}), 0);
  EXPECT_EQ(SnapshotAlpha(view(), {350, 800}), 255);  // the ring finger, far from both strokes
  rubLimb();
  EXPECT_FALSE(rubbing());
  EXPECT_LT(view()->tools().points().remaining(), static_cast<size_t>(kFinishBelow));
  liftAndSettle();
  EXPECT_TRUE(waitForActive(kShower));
}

int VisibleDrops(const std::vector<eng::Sprite*>& drops) {
  int n = 0;
  for (const eng::Sprite* drop : drops) n += drop->getOpacity() == 255;
  return n;
}

TEST_F(CleanTest, AShowerPutDownHalfWayKeepsItsWorkAndRevealsOneDropAMove) {
  openClean(true);
  playFoamAndRub();
  ASSERT_TRUE(waitForActive(kShower));
  pickTray(kShower);
  const size_t full = view()->tools().points().remaining();
  int drops = 0;
  for (int i = 0; i < 8; ++i) {
    move(fingerFor(kShower, laterPoints()[static_cast<size_t>(i)]));
    const int now = VisibleDrops(NodesNamed<eng::Sprite>(view(), "drop"));
    EXPECT_LE(now - drops, 1) << "move " << i;
    drops = now;
  }
  const size_t left = view()->tools().points().remaining();
  ASSERT_LT(left, full);
  liftAndSettle();
  EXPECT_FALSE(
      NodeNamed<eng::Sprite>(view(), "foam")->isVisible());  // the washed look stays beneath
  ASSERT_TRUE(waitForActive(kShower));
  pickTray(kShower);
  EXPECT_EQ(view()->tools().points().remaining(), left);  // no new snapshot
  EXPECT_EQ(probe::Count(effects(), "Spa_shower.mp3"), 2);
  eraseWith(kShower);
  EXPECT_EQ(VisibleDrops(NodesNamed<eng::Sprite>(view(), "drop")),
            static_cast<int>(NodesNamed<eng::Sprite>(view(), "drop").size()));
}

TEST_F(CleanTest, TheMaskBowlSlidesWithTheBrushButIsNeverPicked) {
  openClean(true);
  playFoamAndRub();
  playErasing(kShower);
  playTowel();
  ASSERT_TRUE(waitForActive(kMaskBrush));
  EXPECT_EQ(view()->tools().tray(kMaskBowl)->getPosition(), view()->tools().rest(kMaskBowl));
  pickTray(kMaskBowl);
  EXPECT_EQ(view()->toolInHand(), kNoTool);
  up();
}

struct TowelCase {
  bool hand;
  int lastDrop;  // the wipe that completes the towel
};

class CleanTowel : public CleanTest, public ::testing::WithParamInterface<TowelCase> {};

TEST_P(CleanTowel, CompletesOnItsLastDropAndDriesTheRest) {
  const TowelCase& c = GetParam();
  openClean(c.hand);
  playFoamAndRub();
  playErasing(kShower);
  ASSERT_TRUE(waitForActive(kTowel));
  pickTray(kTowel);
  const auto& drops = NodesNamed<eng::Sprite>(view(), "drop");
  for (int i = 0; i < c.lastDrop - 1; ++i) {
    move(fingerFor(kTowel, drops[static_cast<size_t>(i)]->getPosition()));
    ASSERT_EQ(cleared("drop"), i + 1) << "drop " << i;
  }
  EXPECT_EQ(view()->toolInHand(), kTowel);
  move(fingerFor(kTowel, drops[static_cast<size_t>(c.lastDrop - 1)]->getPosition()));
  EXPECT_EQ(view()->toolInHand(), kNoTool);
  for (const eng::Sprite* drop : drops) EXPECT_EQ(drop->getOpacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(Limbs, CleanTowel,
                         ::testing::Values(TowelCase{true, 19}, TowelCase{false, 25}),
                         [](const auto& info) {
                           return std::string(wedding::LimbName(info.param.hand));
                         });

class CleanNailFile : public CleanTest {
 protected:
  void SetUp() override {
    openClean(false);
    playToSecondTowel();
    ASSERT_TRUE(waitForActive(kNailFile));
    pickTray(kNailFile);
    ASSERT_EQ(view()->toolInHand(), kNailFile);
  }
  const eng::Sprite* dirt(int i) const {
    return NodesNamed<eng::Sprite>(view(), "nailDirt")[static_cast<size_t>(i)];
  }
};

TEST_F(CleanNailFile, ADirtIsFiledAwayOnItsSixtyThirdMove) {
  fileNail(0, 61);
  EXPECT_EQ(dirt(0)->getOpacity(), 11);
  EXPECT_TRUE(NodeNamed<eng::Sprite>(view(), "fileProgress")->isVisible());
  EXPECT_NEAR(NodeNamed<eng::ProgressTimer>(view(), "fileBar")->getPercentage(),
              100.0f - 11 / 2.55f, 0.01f);
  fileNail(0, 1);
  EXPECT_EQ(dirt(0)->getOpacity(), 7);
  EXPECT_EQ(cleared("nailDirt"), 0);
  fileNail(0, 1);
  EXPECT_EQ(dirt(0)->getOpacity(), 0);
  EXPECT_EQ(cleared("nailDirt"), 1);
  EXPECT_FALSE(NodeNamed<eng::Sprite>(view(), "fileProgress")->isVisible());
  fileNail(0, 5);  // a clean nail stays clean
  EXPECT_EQ(cleared("nailDirt"), 1);
  EXPECT_EQ(view()->toolInHand(), kNailFile);
}

TEST_F(CleanNailFile, ACleanDirtFirstInListOrderBlocksTheOthers) {
  fileNail(0, 63);
  ASSERT_EQ(dirt(0)->getOpacity(), 0);
  // Between the big toe and the second toe the file covers both dirts.
  const eng::Vec2 between = (dirt(0)->getPosition() + dirt(1)->getPosition()) * 0.5f;
  move(fingerFor(kNailFile, between));
  const eng::Rect hit = view()->tools().hitAreaNode()->getBoundingBox();
  ASSERT_TRUE(hit.containsPoint(dirt(0)->getPosition()));
  ASSERT_TRUE(hit.containsPoint(dirt(1)->getPosition()));
  EXPECT_EQ(dirt(1)->getOpacity(), 255);
  move(fingerFor(kNailFile, between) + eng::Vec2{-1, 0});
  EXPECT_EQ(dirt(1)->getOpacity(), 255);
  fileNail(1, 1);  // over the second dirt alone
  EXPECT_EQ(dirt(1)->getOpacity(), 251);
}

TEST_F(CleanNailFile, PuttingTheFileDownKeepsTheFiledNails) {
  fileNail(0, 63);
  fileNail(1, 20);
  liftAndSettle();
  EXPECT_FALSE(NodeNamed<eng::Sprite>(view(), "fileProgress")->isVisible());
  ASSERT_TRUE(waitForActive(kNailFile));
  pickTray(kNailFile);
  EXPECT_EQ(cleared("nailDirt"), 1);
  EXPECT_EQ(dirt(1)->getOpacity(), 255 - 20 * 4);
  fileNail(1, 43);
  EXPECT_EQ(cleared("nailDirt"), 2);
}

}  // namespace
