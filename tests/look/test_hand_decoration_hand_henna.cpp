// The design painted on the hands' mehndi screen is still on the bride's hands when she gets her
// hand jewellery, as a stain on the back of each hand: judged by what the frame shows there.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/item_strip.h"
#include "engine/director.h"
#include "handcare/mehndi_view.h"
#include "tests/look/dress_photo_player.h"
#include "tests/look/look_nodes.h"
#include "tests/look/test_hand_decoration_player.h"
#include "tests/menus/screen_probe.h"
#include "tests/support/content_without.h"
#include "tests/support/frame_reference.h"
#include "tests/support/node_by_name.h"
#include "tests/support/screen_search.h"

using namespace wedding;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

class HandHenna : public DecorationTest {
 protected:
  // The window box both hands cover.
  PixelBox handsBox() const {
    const LimbPair& hands = PairOf(deco(), "limb");
    const eng::Rect box =
        hands.primary->getBoundingBox().unionWithRect(hands.second->getBoundingBox());
    const eng::Node* layer = hands.primary->getParent();
    const eng::Vec2 topLeft = toWindow(layer->convertToWorldSpace({box.getMinX(), box.getMaxY()}));
    const eng::Vec2 bottomRight =
        toWindow(layer->convertToWorldSpace({box.getMaxX(), box.getMinY()}));
    return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
            static_cast<int>(bottomRight.x - topLeft.x),
            static_cast<int>(bottomRight.y - topLeft.y)};
  }

  // The window pixels in the hands' box that the henna changes: the frame as it is against the
  // same moment drawn with the stain hidden.
  PixelSet stainedPixels() {
    const LimbPair& henna = PairOf(deco(), "henna");
    if (!henna.primary || !henna.second) return {};
    const eng::Image shown = CurrentFrame();
    henna.primary->setVisible(false);
    henna.second->setVisible(false);
    const eng::Image bare = CurrentFrame();
    henna.primary->setVisible(true);
    henna.second->setVisible(true);
    PixelSet out;
    for (eng::Vec2 p : PixelsChanged(bare, shown, handsBox(), 2))
      out.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
    return out;
  }

  // Drags the design strip until `button` lies well inside the frame.
  bool bringIntoView(const eng::Node* button) {
    for (int tries = 0; tries < 8; ++tries) {
      const eng::Vec2 at = probe::WorldCentre(button);
      if (at.x > 90 && at.x < designSize.width - 90) return true;
      const float shift = std::clamp(designSize.width / 2 - at.x, -400.0f, 400.0f);
      dragDesign({designSize.width / 2 - shift / 2, at.y}, {designSize.width / 2 + shift / 2, at.y},
                 0.35);
      driver().wait(1.5);  // the strip's glide
    }
    return false;
  }

  // Chooses `design` on the hands' mehndi screen with a tap on its button (and the video a locked
  // one asks for), then opens the hand
  // jewellery as the level after it does.
  void chooseThenOpenJewellery(int design, int width, int height) {
    launch(width, height);
    showScene(kHandMehndi);
    driver().wait(2.5);  // the design panel's opening sweep
    auto* mehndi = probe::RunningLayer<MehndiView>();
    ASSERT_NE(mehndi, nullptr);
    const eng::Node* button = NodeNamed<ItemStrip>(mehndi, "designs")->item(design);
    ASSERT_TRUE(bringIntoView(button));
    tapDesign(probe::WorldCentre(button));
    driver().wait(0.5);
    if (selectedDesign != design) {  // a locked design: the video frees it
      ASSERT_TRUE(host().dismissLastAlert(-1));
      driver().step(1);
      ASSERT_TRUE(host().grantLastReward());
      driver().step(2);
      tapDesign(probe::WorldCentre(button));
      driver().wait(0.5);
    }
    ASSERT_EQ(selectedDesign, design);
    showScene(kHandDecoration);
    ASSERT_EQ(sceneName(), "HandDecoration");
    ASSERT_NE(PairOf(deco(), "henna").primary, nullptr);
    driver().wait(2.5);  // the strip's sweep and the icons are in place
  }
};

size_t Shared(const PixelSet& a, const PixelSet& b) {
  return static_cast<size_t>(
      std::count_if(a.begin(), a.end(), [&](const auto& p) { return b.count(p) > 0; }));
}

class HandHennaOnWindow : public HandHenna, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(HandHennaOnWindow, DesignsThreeAndEightLeaveDifferentHennaOnTheHands) {
  const auto [width, height] = GetParam();
  chooseThenOpenJewellery(3, width, height);
  EXPECT_TRUE(ShowsPicture(PairOf(deco(), "henna").primary, "HA_Henna3.png"));
  const PixelBox box = handsBox();
  const PixelSet three = stainedPixels();
  chooseThenOpenJewellery(8, width, height);
  ASSERT_EQ(handsBox().x, box.x) << "the hands moved between the two runs";
  const PixelSet eight = stainedPixels();
  // Sampled every second pixel: a few percent of the hands' box is still thousands of marks.
  const size_t enough = static_cast<size_t>(box.width) * box.height / 4 / 50;
  EXPECT_GT(three.size(), enough);
  EXPECT_GT(eight.size(), enough);
  // Most of the stain lies where the other design leaves the skin bare (one fixed henna would
  // leave nothing but shared pixels).
  const size_t shared = Shared(three, eight);
  const size_t either = three.size() + eight.size() - shared;
  EXPECT_GT(either - shared, either / 2)
      << three.size() << " and " << eight.size() << " stained, " << shared << " by both";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HandHennaOnWindow, BothWindows(), WindowName);

TEST_F(HandHenna, HandsReachedWithoutAMehndiChoiceWearTheFirstDesignUnderTheJewellery) {
  open(true);
  const LimbPair& henna = PairOf(deco(), "henna");
  ASSERT_NE(henna.primary, nullptr);
  EXPECT_TRUE(ShowsPicture(henna.primary, "HA_Henna1.png"));
  EXPECT_TRUE(ShowsPicture(henna.second, "HA_Henna1.png"));
  // On each hand as it lies, mirrored with it, drawn over it and under every piece.
  const LimbPair& hands = PairOf(deco(), "limb");
  EXPECT_EQ(henna.primary->getPosition(), hands.primary->getPosition());
  EXPECT_EQ(henna.second->getPosition(), hands.second->getPosition());
  EXPECT_EQ(isMirrored(henna.second), isMirrored(hands.second));
  EXPECT_EQ(isMirrored(henna.primary), isMirrored(hands.primary));
  const auto& order = deco()->getChildren();
  const auto at = [&](const eng::Node* node) {
    return std::find_if(order.begin(), order.end(), [&](const auto& c) { return c.get() == node; });
  };
  EXPECT_LT(at(hands.second), at(henna.primary));
  for (int c = 1; c <= decoration::kCategoryCount; ++c)
    EXPECT_LT(at(henna.second), at(PairOf(deco(), "piece" + std::to_string(c)).primary))
        << "category " << c;
}

TEST_F(HandHenna, AMissingStainIsNamedInTheLogAndLeavesTheBareHand) {
  launch();
  const std::string root = ContentWithout({"HA_Henna1.png"}, writablePath());
  eng::director().getFileSystem().setAssetRoot(root);
  eng::director().getTextureCache().removeAllTextures();
  showScene(kHandDecoration);
  ASSERT_EQ(sceneName(), "HandDecoration");
  driver().wait(2.5);
  EXPECT_TRUE(logged("HA_Henna1.png"));
  EXPECT_TRUE(stainedPixels().empty()) << "something stands in for the missing stain";
  // The hands themselves are there: skin fills much of their box.
  const PixelBox box = handsBox();
  const auto skin = PixelsWhere(CurrentFrame(), box, 4, [](eng::Color4B c) {
    return c.r > 200 && c.g > 140 && c.g < 215 && c.b > 110 && c.b < 190;
  });
  EXPECT_GT(skin.size(), static_cast<size_t>(box.width) * box.height / 16 / 4);
  chooseIn(1, 1);
  EXPECT_TRUE(wears(1, 1)) << "the jewellery still goes on";
}

}  // namespace
