// The face spa played from the first tray to the next button, through real touches.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/tools/tool_set.h"
#include "engine/director.h"
#include "overlay/activity_overlay.h"
#include "support/node_by_name.h"
#include "tests/spa/spa_player.h"

using namespace wedding;

using namespace spa;

namespace {

struct Progress {
  int unlockLevel, selectedLevel, expected;
};

class SpaPlaythrough : public SpaTest, public ::testing::WithParamInterface<Progress> {};

TEST_P(SpaPlaythrough, FiveStepsEndWithTheNextButtonAndTheCompletionRule) {
  const Progress& p = GetParam();
  openSpa(640, 1136, p.unlockLevel, p.selectedLevel);
  playToEnd();
  ASSERT_TRUE(waitUntil([this] { return spa()->stepNumber() == 6; }, 5.0));
  driver().step(2);
  EXPECT_GT(spa()->hints()->nextButton()->getScale(), 0.85f);  // shown, and pulsing
  EXPECT_FLOAT_EQ(spa()->hints()->menuButton()->getScale(), 0.0f);
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), p.expected);
  // The face ends clean: no dirt, no mask, no dark circles, the blush on.
  EXPECT_FALSE(NodeNamed<eng::Sprite>(spa(), "dirt")->isVisible());
  EXPECT_FALSE(NodeNamed<eng::Sprite>(spa(), "foam")->isVisible());
  EXPECT_FALSE(NodeNamed<eng::Sprite>(spa(), "noseDirt")->isVisible());
  EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "eyeDark")[0]->isVisible());
  EXPECT_EQ(NodeNamed<eng::Sprite>(spa(), "blush")->getOpacity(), 255);
  // Every tray has left the panel: nothing is left to pick.
  for (size_t k = 0; k < kToolCount; ++k)
    EXPECT_LT(spa()->tools().toolSet().trays[k]->getBoundingBox().getMaxX(), 0) << k;
  // The next button leads back to the level screen.
  tapDesign(spa()->convertToWorldSpace(spa()->hints()->nextButton()->getPosition()));
  driver().step(2);
  EXPECT_EQ(sceneName(), "LevelScreen");
}

INSTANTIATE_TEST_SUITE_P(Frontier, SpaPlaythrough,
                         ::testing::Values(Progress{4, 4,
                                                    5},  // at the frontier: the next level opens
                                           Progress{7, 4, 7}),  // a lower level: progress stays
                         [](const auto& info) {
                           return "Unlock" + std::to_string(info.param.unlockLevel) + "Selected" +
                                  std::to_string(info.param.selectedLevel);
                         });

struct Shape {
  const char* name;
  int width, height;
};

class SpaOnEveryShape : public SpaTest, public ::testing::WithParamInterface<Shape> {};

// The closing burst celebrates where the player worked: over the face, inside the window; then
// the next button leads on.
TEST_P(SpaOnEveryShape, TheActivityEndsWithItsBurstOverTheFace) {
  openSpa(GetParam().width, GetParam().height, 4, 4);
  playToEnd();
  ASSERT_TRUE(waitUntil([this] { return spa()->stepNumber() == 6; }, 5.0));
  driver().step(2);
  const eng::Node* burst = spa()->hints()->getChildByTag(ActivityOverlay::kParticleTag);
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(effects().back(), "Particle2.mp3");
  const eng::Vec2 at = toWindow(burst->getParent()->convertToWorldSpace(burst->getPosition()));
  const eng::Vec2 faceLow = toWindow(spa()->convertToWorldSpace({180, 460}));
  const eng::Vec2 faceHigh = toWindow(spa()->convertToWorldSpace({490, 810}));
  EXPECT_GT(at.x, faceLow.x);
  EXPECT_LT(at.x, faceHigh.x);
  EXPECT_LT(at.y, faceLow.y);  // window pixels run downwards
  EXPECT_GT(at.y, faceHigh.y);
  // The next button, where it shows, leads on.
  const eng::Sprite* next = spa()->hints()->nextButton();
  tapDesign(next->getParent()->convertToWorldSpace(next->getPosition()));
  driver().step(2);
  EXPECT_EQ(sceneName(), "LevelScreen");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpaOnEveryShape,
                         ::testing::Values(Shape{"640x1136", 640, 1136},
                                           Shape{"1080x2340", 1080, 2340},
                                           Shape{"1440x3200", 1440, 3200},
                                           Shape{"1536x2048", 1536, 2048}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
