// Choosing jewellery on both variants through touches: completion once, 1.0 s after the last
// choice; quick choices share one check; a second piece in a category replaces the first.
#include <gtest/gtest.h>

#include <vector>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "overlay/activity_overlay.h"
#include "support/node_by_name.h"
#include "tests/look/look_nodes.h"
#include "tests/look/test_hand_decoration_player.h"

using namespace wedding;

namespace {

class DecorationPlay : public DecorationTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    open(GetParam());
    driver().wait(2.5);  // the strip's first sweep
  }
};

TEST_P(DecorationPlay, ThreeCategoriesCompleteOnceASecondAfterTheLastChoice) {
  EXPECT_EQ(deco()->hints()->nextButton()->getScaleX(), 1);  // leave at any time
  EXPECT_EQ(NodeNamed<eng::Sprite>(deco(), "share")->getScaleX(), 0);
  chooseIn(1, 1);
  chooseIn(2, 3);
  chooseIn(3, 5);
  driver().wait(0.95);
  EXPECT_FALSE(completionShown());
  EXPECT_EQ(voiced("Particle2.mp3"), 0);
  driver().wait(0.1);
  EXPECT_TRUE(completionShown());
  EXPECT_EQ(voiced("Particle2.mp3"), 1);
  EXPECT_NE(deco()->hints()->getChildByTag(ActivityOverlay::kParticleTag), nullptr);

  // The screen keeps working afterwards, and completion does not run again.
  chooseIn(3, 7);
  chooseIn(1, 9);
  driver().wait(2.0);
  EXPECT_TRUE(wears(3, 7));
  EXPECT_TRUE(wears(1, 9));
  EXPECT_EQ(voiced("Particle2.mp3"), 1);
}

TEST_P(DecorationPlay, TwoQuickChoicesRunOneCheckAfterTheLater) {
  chooseIn(1, 1);
  chooseIn(2, 1);
  driver().wait(1.5);
  EXPECT_FALSE(completionShown());
  closeStrip();
  openCategory(3);
  choose(1);
  driver().wait(0.5);
  choose(3);  // within the second: the first check is put off
  driver().wait(0.95);
  EXPECT_FALSE(completionShown()) << "a check ran 1.0 s after the earlier choice";
  driver().wait(0.1);
  EXPECT_TRUE(completionShown());
  EXPECT_EQ(voiced("Particle2.mp3"), 1);
}

TEST_P(DecorationPlay, ASecondPieceReplacesTheFirstOnBothLimbsAndCountsOnce) {
  const LimbPair pair = PairOf(deco(), "piece" + std::to_string(1));
  const float primaryScale = pair.primary->getScaleX();
  const float secondScale = pair.second->getScaleX();
  chooseIn(1, 1);
  driver().wait(0.45);
  chooseIn(1, 3);
  EXPECT_TRUE(wears(1, 3));
  EXPECT_EQ(pair.primary->getScaleX(), primaryScale);
  EXPECT_EQ(pair.second->getScaleX(), secondScale);
  // Two choices in category 1 and one in 2 make two categories, not three.
  chooseIn(2, 5);
  driver().wait(2.0);
  EXPECT_FALSE(completionShown());
  EXPECT_EQ(deco()->usedCount(), 2);
  chooseIn(3, 9);
  driver().wait(1.1);
  EXPECT_TRUE(completionShown());
}

TEST_P(DecorationPlay, EveryChoicePlaysItsSoundsAndTwoBursts) {
  openCategory(2);
  const int before = voiced("ToolDone.mp3");
  choose(7);
  EXPECT_TRUE(wears(2, 7));
  EXPECT_EQ(voiced("ToolDone.mp3"), before + 1);
  std::vector<eng::Vec2> bursts;
  for (const auto& child : deco()->getChildren())
    if (dynamic_cast<eng::ParticleSystem*>(child.get())) bursts.push_back(child->getPosition());
  const LimbPair pair = PairOf(deco(), "piece" + std::to_string(2));
  EXPECT_EQ(bursts,
            (std::vector<eng::Vec2>{pair.primary->getPosition(), pair.second->getPosition()}));
}

INSTANTIATE_TEST_SUITE_P(Variants, DecorationPlay, ::testing::ValuesIn(DecorationVariants()),
                         [](const auto& info) { return info.param ? "Hands" : "Feet"; });

}  // namespace
