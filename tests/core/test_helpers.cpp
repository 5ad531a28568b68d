// Node and sound helpers.
#include <gtest/gtest.h>

#include <map>

#include "core/helpers.h"
#include "engine/director.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

class HelpersTest : public GameFixture {
 protected:
  // root() reads the running scene, so the launch has to come first.
  void SetUp() override { launch(); }
  eng::Node* root() { return eng::director().getRunningScene(); }
};

TEST_F(HelpersTest, EmptyNameGivesAnEmptySpriteInPlace) {
  eng::Sprite* s = createSprite(root(), "", {10, 20}, 7);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getContentSize(), eng::Size(0, 0));
  EXPECT_EQ(s->getPosition(), eng::Vec2(10, 20));
  EXPECT_EQ(s->getLocalZOrder(), 7);
  EXPECT_EQ(s->getParent(), root());
}

TEST_F(HelpersTest, BackgroundSitsAtTheWindowCentreUnscaled) {
  eng::Sprite* bg = createBackground(root(), "MainBG.jpg");
  EXPECT_EQ(bg->getPosition(), eng::Vec2(320, 568));
  EXPECT_EQ(bg->getScaleX(), 1.0f);
}

TEST_F(HelpersTest, IsTouchingTestsInTheParentsSpaceOfAScaledLayer) {
  auto layer = eng::Layer::create();
  eng::Layer* l = root()->addChild(layer);
  l->setScale(1.0f, 0.5f);
  eng::Sprite* box = createSprite(l, "", {100, 100});
  // The box is 40 wide about (100, 100), so it spans 80 to 120 on both axes: 119 is just inside,
  // 125 outside.
  box->setContentSize({40, 40});
  // Points given in the layer's own space hit the box whatever the layer's scale.
  EXPECT_TRUE(isTouching(box, {100, 100}, l));
  EXPECT_TRUE(isTouching(box, {119, 119}, l));
  EXPECT_FALSE(isTouching(box, {125, 100}, l));
  // A world point is converted through the layer's scale first.
  eng::Vec2 world = l->convertToWorldSpace({100, 118});
  // Here the point is given in the scene's space, so the result depends on the layer's vertical
  // scale of 0.5 being undone.
  EXPECT_TRUE(isTouching(box, world, root()));
}

TEST_F(HelpersTest, SparkleSoundsCoverAllEightEvenly) {
  // Drops what the launch played, which would otherwise be counted with the draws.
  audio().clear();
  const int draws = 8000;
  for (int i = 0; i < draws; ++i) playSparkle();
  std::map<std::string, int> counts;
  for (const auto& f : effects()) counts[f]++;
  // Exactly eight different names: a stray ninth sound fails here.
  ASSERT_EQ(counts.size(), 8u);
  for (int n = 1; n <= 8; ++n) {
    // A name that was never played is inserted with 0 and fails the lower bound. With 8000 draws
    // each sound is due 1000 times, and 800 to 1200 is accepted.
    int c = counts["CommonSparcle" + std::to_string(n) + ".mp3"];
    EXPECT_GT(c, draws / 8 * 0.8) << n;
    EXPECT_LT(c, draws / 8 * 1.2) << n;
  }
}

}  // namespace
