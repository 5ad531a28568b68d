// The tool parts keep their state beside the nodes, which only show it: the kit's tray states,
// the drops' dry/shown/fading, the counting targets' done flags and a look's build-up level.
#include <gtest/gtest.h>

#include "core/tools/build_up.h"
#include "core/tools/drop_set.h"
#include "core/tools/target_set.h"
#include "core/tools/tool_set.h"
#include "tests/core/test_hand_tools_bench.h"

using namespace wedding;

namespace {

TEST_F(HandToolsTest, TheKitsTrayStateDecidesAndTheOpacityOnlyShowsIt) {
  const struct {
    TrayState state;
    uint8_t shown;
  } cases[] = {{TrayState::kActive, tray::kActive},
               {TrayState::kIdle, tray::kIdle},
               {TrayState::kInHand, tray::kInHand}};
  for (const auto& c : cases) {
    kit().setState(kShower, c.state);
    EXPECT_EQ(kit().state(kShower), c.state);
    EXPECT_EQ(kit().tray(kShower)->getOpacity(), c.shown);
  }
  // A tray made to look active behind the kit's back is still idle: it gives no tool.
  kit().setState(kShower, TrayState::kIdle);
  kit().tray(kShower)->setOpacity(tray::kActive);
  down(trayCentre(kShower));
  EXPECT_EQ(kit().inHand(), kNoTool);
}

TEST_F(HandToolsTest, DropsShowOnlyFromDryAndAreDryAgainOnceFaded) {
  DropSet drops;
  drops.assign(addWaterDrops(bench(), {{100, 700}, {110, 700}, {400, 700}}, DropLoop{},
                             "spa_waterdrops.png"));
  const eng::Rect left{50, 600, 100, 200};
  EXPECT_EQ(drops.revealFirstIn(left), 0);
  EXPECT_EQ(drops.revealFirstIn(left), 1);  // the first is shown already
  EXPECT_EQ(drops.revealFirstIn(left), -1);
  EXPECT_EQ(drops.sprites()[1]->getOpacity(), 255);
  drops.fadeOutAll(0.3f, 0.5f);
  EXPECT_EQ(drops.state(2), DropState::kFading);
  drops.showDry();  // nothing is dry while the drops fade
  EXPECT_EQ(drops.state(2), DropState::kFading);
  driver().wait(1.0);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(drops.state(i), DropState::kDry) << i;
  EXPECT_EQ(drops.sprites()[0]->getOpacity(), 0);
  drops.showDry(2);  // every other: the first and the third
  EXPECT_EQ(drops.state(0), DropState::kShown);
  EXPECT_EQ(drops.state(1), DropState::kDry);
  EXPECT_EQ(drops.state(2), DropState::kShown);
}

TEST_F(HandToolsTest, ACountingTargetIsTakenOnceAndOnlyUnderTheArea) {
  std::vector<eng::Sprite*> nodes;
  for (float x : {100.0f, 300.0f})
    nodes.push_back(createSprite(bench(), "Spa_dummy.png", {x, 700}));
  TargetSet targets;
  targets.assign(nodes);
  const eng::Rect overFirst{50, 650, 100, 100};
  EXPECT_EQ(targets.takeFirstIn({500, 650, 100, 100}), -1);
  EXPECT_EQ(targets.takeFirstIn(overFirst), 0);
  EXPECT_EQ(targets.takeFirstIn(overFirst), -1);  // done already
  EXPECT_FALSE(targets.allDone());
  EXPECT_EQ(targets.takeFirstIn({0, 650, 400, 100}), 1);
  EXPECT_TRUE(targets.allDone());
}

TEST_F(HandToolsTest, ABuildUpGrowsByItsStepCompletesOnceAndThenStaysFull) {
  eng::Sprite* look = createSprite(bench(), "Spa_dummy.png", {300, 700});
  BuildUp blush;
  blush.attach(look, 3, 250);
  EXPECT_EQ(look->getOpacity(), 0);
  int grew = 0;
  BuildUpStep step = BuildUpStep::kGrew;
  while ((step = blush.rub()) == BuildUpStep::kGrew && grew < 1000) ++grew;
  EXPECT_EQ(grew, 84);  // 0, 3, ... 252: the rub that finds 252 completes
  EXPECT_EQ(step, BuildUpStep::kCompleted);
  EXPECT_TRUE(blush.isFull());
  EXPECT_EQ(look->getOpacity(), 255);
  EXPECT_EQ(blush.rub(), BuildUpStep::kWasFull);
}

}  // namespace
