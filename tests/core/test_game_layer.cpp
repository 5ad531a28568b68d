// The scene skeleton: back key after 2 s, touch cool-down, press feedback, fit scale.
#include <gtest/gtest.h>

#include "core/game_layer.h"
#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

class ProbeLayer : public GameLayer {
 public:
  static inline ProbeLayer* last = nullptr;
  int began = 0, backs = 0;
  eng::Vec2 lastPoint;
  void setup() override { last = this; }
  bool touchBegan(eng::Vec2 point) override {
    ++began;
    lastPoint = point;
    return true;
  }
  void keyBack() override { ++backs; }
};

class GameLayerTest : public GameFixture {
 protected:
  void SetUp() override {
    launch(1080, 2340);
    registerScene(2, [](const SceneContext& context) {
      return GameLayer::createSceneOf<ProbeLayer>("Probe", context);
    });
    showScene(2);
    ASSERT_EQ(sceneName(), "Probe");
    probe = ProbeLayer::last;
  }
  ProbeLayer* probe = nullptr;
};

TEST_F(GameLayerTest, BackKeyIsIgnoredForTwoSeconds) {
  driver().wait(1.9);
  driver().back();
  EXPECT_EQ(probe->backs, 0);
  // 1.9 + 0.2 = 2.1 s, just past the limit. The final count of 1 also shows that the early press
  // was dropped and not kept for later.
  driver().wait(0.2);
  driver().back();
  EXPECT_EQ(probe->backs, 1);
}

TEST_F(GameLayerTest, TouchPointIsInTheLayersDesignSpace) {
  EXPECT_FLOAT_EQ(probe->getScaleX(), fit().scaleX);
  EXPECT_FLOAT_EQ(probe->getScaleY(), fit().scaleY);
  tapDesign({320, 568});  // the centre stays the centre under the fit scale
  ASSERT_EQ(probe->began, 1);
  EXPECT_NEAR(probe->lastPoint.x, 320, 1);
  EXPECT_NEAR(probe->lastPoint.y, 568, 1);
}

// Below the middle of the frame a touch reaches the layer on the float grid of its y-down view
// point (2^-13 units near the bottom), not on the finer one of the y-up location: the moment a
// rubbed step completes has always been decided on it.
TEST_F(GameLayerTest, TouchesNearTheBottomKeepTheViewPointsGrid) {
  struct Row {
    float windowY, viewGridY, fineY;  // the fine y is the engine's y-up location
  };
  const Row rows[] = {{2339, 0.485473633f, 0.485470086f}, {2337, 1.4564209f, 1.45641029f}};
  for (const Row& row : rows) {
    driver().tap(540, row.windowY);
    EXPECT_EQ(probe->lastPoint, probe->convertToNodeSpace({320, row.viewGridY})) << row.windowY;
    EXPECT_NE(probe->lastPoint, probe->convertToNodeSpace({320, row.fineY})) << row.windowY;
  }
}

TEST_F(GameLayerTest, TouchMethodHoldsTouchesForItsDelay) {
  probe->touchMethod(0.5f);
  tapDesign({100, 100});
  EXPECT_EQ(probe->began, 0);
  driver().wait(0.5);
  tapDesign({100, 100});
  EXPECT_EQ(probe->began, 1);
}

TEST_F(GameLayerTest, PressPulseShrinksAndRestoresInPointFourSeconds) {
  auto node = eng::Node::create();
  eng::Node* n = probe->addChild(node);
  n->setScale(1.0f);
  runPressPulse(n);
  driver().wait(0.2);
  EXPECT_NEAR(n->getScaleX(), 0.9f, 1e-4);
  EXPECT_GT(n->getNumberOfRunningActions(), 0);
  driver().wait(0.2);
  EXPECT_NEAR(n->getScaleX(), 1.0f, 1e-4);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

}  // namespace
