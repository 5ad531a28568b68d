// The activity table: each level starts exactly one row, every row builds its screen through the
// flow, and the flow takes the limb and the level from the row.
#include <gtest/gtest.h>

#include "core/activity_table.h"
#include "core/game_layer.h"
#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "support/game_fixture.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

class ActivityTableTest : public GameFixture {};

TEST_F(ActivityTableTest, EachLevelStartsExactlyOneRow) {
  launch();
  for (int level = 1; level <= 10; ++level) {
    int rows = 0;
    // Rows are counted instead of looked up, because a lookup hands back a single row and would
    // hide a second one for the same level.
    for (const Activity& a : activityTable()) rows += a.level == level ? 1 : 0;
    EXPECT_EQ(rows, 1) << "level " << level;
    const Activity* row = findActivity(sceneOfLevel(level));
    ASSERT_NE(row, nullptr) << "level " << level;
    EXPECT_EQ(row->level, level);
  }
  // Zero is a case of its own: rows without a level hold level 0, so a plain search for a matching
  // row could find one where -1 is due.
  for (int level : {-1, 0, 11}) EXPECT_EQ(sceneOfLevel(level), -1) << level;
}

TEST_F(ActivityTableTest, EveryRowBuildsItsScreenWithItsLimb) {
  launch();
  eng::director().getStore().setIntegerForKey("UnlockLevel", 11);
  for (const Activity& row : activityTable()) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(row.factory);
    // The row's factory is called directly with an empty context just to learn the scene's name.
    // Limb and level are checked on the layer shown through showScene, since the flow is what
    // takes them from the row.
    const std::string expected = row.factory(SceneContext{})->getName();
    showScene(row.sceneNo);
    EXPECT_EQ(sceneName(), expected);
    const auto* layer = probe::RunningLayer<GameLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->limb(), row.limb);
    EXPECT_EQ(layer->level(), row.level);
  }
}

TEST_F(ActivityTableTest, AStandInForAnUnknownNumberGetsARowWithoutLimbOrLevel) {
  launch();
  // No row has to exist for 40 beforehand: registering the factory must itself create the row that
  // findActivity then returns.
  registerScene(40, [](const SceneContext&) {
    auto s = eng::Scene::create();
    s->setName("StandIn");
    return s;
  });
  const Activity* row = findActivity(40);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->limb, Limb::kNone);
  EXPECT_EQ(row->level, 0);
  showScene(40);
  EXPECT_EQ(sceneName(), "StandIn");
}

}  // namespace
