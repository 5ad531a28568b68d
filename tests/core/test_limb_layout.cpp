// Limb layouts: the value chosen by the limb, mirroring, and limb pairs changing together.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/limb_layout.h"
#include "engine/director.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

TEST(ByLimbTest, PicksTheVariantOfTheLimb) {
  constexpr LimbPoint limb{{514.07f, 842.15f}, {488.04f, 794.65f}};
  EXPECT_EQ(limb.get(Limb::kHand), eng::Vec2(514.07f, 842.15f));
  EXPECT_EQ(limb.get(Limb::kLeg), eng::Vec2(488.04f, 794.65f));
  EXPECT_EQ(limb.get(Limb::kNone), limb.hand);  // a screen without a limb shows the hand's
}

TEST(MirrorTest, PointsMirrorAboutTheAxis) {
  // The new x is twice the axis less the old one, 648 - 514 = 134, and y stays. Mirroring again
  // therefore gives the first point back: 10 becomes 590, then 10.
  EXPECT_EQ(mirrorAbout({514, 842}, 324), eng::Vec2(134, 842));
  EXPECT_EQ(mirrorAbout(mirrorAbout({10, 5}, 300), 300), eng::Vec2(10, 5));
}

TEST(MirrorTest, MirroringKeepsTheSizeAndHappensOnce) {
  auto node = eng::Node::create();
  node->setScale(1.192f, 1.0f);  // a widened piece
  mirror(node.get());
  EXPECT_FLOAT_EQ(node->getScaleX(), -1.192f);
  // Mirroring makes the horizontal scale negative and does not toggle it: a plain change of sign
  // would turn the piece back on this second call.
  mirror(node.get());
  EXPECT_FLOAT_EQ(node->getScaleX(), -1.192f);
  EXPECT_TRUE(isMirrored(node.get()));
  EXPECT_FLOAT_EQ(node->getScaleY(), 1.0f);
}

TEST(PairPlacementTest, RaisingMovesBothPlacesAndKeepsTheMirroring) {
  constexpr PairPlacement place{{470, 588}, {167, 589}, true, false};
  // Adds the height to both y values, 588 + 125.5 and 589 + 125.5, and returns a new placement; a
  // negative height lowers the pair.
  constexpr PairPlacement up = place.raised(125.5f);
  EXPECT_EQ(up.primary, eng::Vec2(470, 713.5f));
  EXPECT_EQ(up.second, eng::Vec2(167, 714.5f));
  EXPECT_TRUE(up.mirrorPrimary);
  EXPECT_FALSE(up.mirrorSecond);
  EXPECT_EQ(place.raised(-10).primary, eng::Vec2(470, 578));
}

class LimbPairTest : public GameFixture {
 protected:
  // The pairs are added to the running scene, which exists only after a launch.
  void SetUp() override { launch(); }
  eng::Node* root() { return eng::director().getRunningScene(); }
};

TEST_F(LimbPairTest, PairIsPlacedMirroredAndChangesPictureTogether) {
  // The mirror flags are left out, so the defaults apply: the primary stays plain and the second
  // is mirrored.
  const PairPlacement place{{470.57f, 588.53f}, {167.47f, 588.8f}};
  LimbPair pair = createLimbPair(root(), "Btn_Home.png", place, 3);
  ASSERT_NE(pair.primary, nullptr);
  ASSERT_NE(pair.second, nullptr);
  EXPECT_EQ(pair.primary->getPosition(), place.primary);
  EXPECT_EQ(pair.second->getPosition(), place.second);
  EXPECT_FALSE(isMirrored(pair.primary));
  EXPECT_TRUE(isMirrored(pair.second));
  EXPECT_EQ(pair.second->getLocalZOrder(), 3);

  // A widened and mirrored scale, set before the picture changes, to show that setTexture() leaves
  // it alone.
  pair.second->setScaleX(-1.192f);
  pair.setTexture("Btn_Next.png");
  for (eng::Sprite* sprite : {pair.primary, pair.second}) {
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_TRUE(sprite->getSpriteFrame().name == "Btn_Next.png");
  }
  EXPECT_FLOAT_EQ(pair.second->getScaleX(), -1.192f);
  pair.setOpacity(0);
  EXPECT_EQ(pair.primary->getOpacity(), 0);
  EXPECT_EQ(pair.second->getOpacity(), 0);
}

TEST_F(LimbPairTest, EitherSpriteOfAPairCanBeTheMirroredOne) {
  // The flags are given here and reverse the default, so the primary is the mirrored one.
  const PairPlacement place{{492.54f, 393.75f}, {142.06f, 391.77f}, true, false};
  LimbPair pair = createLimbPair(root(), "Btn_Home.png", place);
  EXPECT_TRUE(isMirrored(pair.primary));
  EXPECT_FALSE(isMirrored(pair.second));
}

}  // namespace
