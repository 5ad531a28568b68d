// The henna painted on the mehndi screen is still on the bride's feet when she gets her foot
// jewellery: the design the player chose, lying on each foot where the mehndi screen put it.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/director.h"
#include "handcare/mehndi_view.h"
#include "support/node_by_name.h"
#include "tests/look/dress_photo_player.h"
#include "tests/look/look_nodes.h"
#include "tests/look/test_hand_decoration_player.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

struct Offsets {
  eng::Vec2 primary, second;
};

// Where a pair's stain lies relative to the limb it is painted on.
Offsets OffsetsOn(const LimbPair& limb, const LimbPair& stain) {
  return {stain.primary->getPosition() - limb.primary->getPosition(),
          stain.second->getPosition() - limb.second->getPosition()};
}

class FeetHenna : public DecorationTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  // Chooses design `design` on the legs' mehndi screen through a tap on its button.
  Offsets chooseOnMehndiScreen(int design) {
    showScene(kLegMehndi);
    driver().wait(2.5);  // the design panel's opening sweep
    auto* mehndi = probe::RunningLayer<MehndiView>();
    tapDesign(probe::WorldCentre(NodeNamed<ItemStrip>(mehndi, "designs")->item(design)));
    driver().wait(0.5);
    EXPECT_EQ(selectedDesign, design);
    const auto limbs = NodesNamed<eng::Sprite>(mehndi, "limb");
    const auto stains = NodesNamed<eng::Sprite>(mehndi, "stain");
    return OffsetsOn({limbs[0], limbs[1]}, {stains[0], stains[1]});
  }
};

TEST_P(FeetHenna, TheDesignChosenOnTheMehndiScreenLiesOnTheFeetWhereItWasPainted) {
  launch(GetParam().width, GetParam().height);
  const Offsets painted = chooseOnMehndiScreen(3);
  showScene(kLegDecoration);
  const LimbPair& henna = PairOf(deco(), "henna");
  ASSERT_NE(henna.primary, nullptr);
  ASSERT_NE(henna.second, nullptr);
  EXPECT_TRUE(ShowsPicture(henna.primary, "Mehndi_Red23.png"));
  EXPECT_TRUE(ShowsPicture(henna.second, "Mehndi_Red23.png"));
  const Offsets worn = OffsetsOn(PairOf(deco(), "limb"), henna);
  EXPECT_NEAR(worn.primary.x, painted.primary.x, 0.05f);
  EXPECT_NEAR(worn.primary.y, painted.primary.y, 0.05f);
  EXPECT_NEAR(worn.second.x, painted.second.x, 0.05f);
  EXPECT_NEAR(worn.second.y, painted.second.y, 0.05f);
  // Mirrored as the foot under it.
  EXPECT_EQ(henna.second->getScaleX() < 0, PairOf(deco(), "limb").second->getScaleX() < 0);
  EXPECT_EQ(henna.primary->getScaleX() < 0, PairOf(deco(), "limb").primary->getScaleX() < 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FeetHenna,
                         ::testing::Values(WindowSize{640, 1136}, WindowSize{1080, 2340}),
                         WindowName);

TEST_F(DecorationTest, FeetReachedWithoutAMehndiChoiceWearTheFirstDesign) {
  open(false);
  ASSERT_NE(PairOf(deco(), "henna").primary, nullptr);
  EXPECT_TRUE(ShowsPicture(PairOf(deco(), "henna").primary, "Mehndi_Red21.png"));
}

}  // namespace
