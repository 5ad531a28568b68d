// The mehndi scene before the painting: the layer stack on both limbs, the design panel's
// sweep, free and locked designs, the preview on both limbs and the reward that frees all ten.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/limb_layout.h"
#include "core/tools/tool_set.h"
#include "engine/director.h"
#include "overlay/activity_overlay.h"
#include "support/node_by_name.h"
#include "tests/handcare/mehndi_player.h"

using namespace wedding;
using namespace wedding::mehndi;

namespace {

// Opens the scene on the hands or the legs and checks what is in place before any tool is used.
// Tests that touch a design first wait 2.5 seconds for the panel to finish sliding, then choose,
// and may start the painting. Results are read from nodes found by name and from the globals the
// scene shares, such as the selected design. Limb, stain and paste nodes come in pairs: index 0 is
// the unmirrored limb, index 1 its mirror image.
class MehndiChoice : public MehndiTest {};

TEST_F(MehndiChoice, TheLeftLimbIsTheRightOnesMirrorAndNothingIsPaintedYet) {
  for (bool hands : {true, false}) {
    SCOPED_TRACE(hands ? "hands" : "legs");
    openMehndi(hands);
    MehndiView* v = view();
    EXPECT_EQ(selectedDesign, 0);
    EXPECT_FALSE(isMirrored(NodesNamed<eng::Sprite>(v, "limb")[0]));
    EXPECT_TRUE(isMirrored(NodesNamed<eng::Sprite>(v, "limb")[1]));
    EXPECT_TRUE(isMirrored(NodesNamed<eng::Sprite>(v, "stain")[1]));
    EXPECT_TRUE(isMirrored(NodesNamed<eng::Sprite>(v, "paste")[1]));
    EXPECT_EQ(NodesNamed<eng::Sprite>(v, "stain")[0]->getOpacity(), 0);
    EXPECT_EQ(NodesNamed<eng::Sprite>(v, "paste")[1]->getOpacity(), 0);
    EXPECT_EQ(NodeNamed<eng::Sprite>(v, "next")->getScale(), 0);
    EXPECT_EQ(NodesNamed<eng::Sprite>(v, "drop").size(), hands ? 54u : 32u);
    // These are the full coverage lists, 66 points for the hands and 43 for the legs, so no point
    // has been struck yet.
    EXPECT_EQ(v->tools().points().remaining(), hands ? 66u : 43u);
    // No tray is on screen while a design is being chosen.
    for (int k = kCone; k <= kTowel; ++k) EXPECT_GT(v->tools().tray(k)->getPositionX(), 640);
  }
}

TEST_F(MehndiChoice, OddDesignsAreFreeAndEvenOnesCarryTheBadge) {
  openMehndi(true);
  for (int d = 1; d <= kDesigns; ++d) {
    SCOPED_TRACE(d);
    // Designs 1, 3, 5, 7 and 9 are free; 2, 4, 6, 8 and 10 show the badge.
    const bool free = d % 2 == 1;
    EXPECT_EQ(NodeNamed<ItemStrip>(view(), "designs")->isBadgeShown(d), !free);
  }
}

TEST_F(MehndiChoice, ThePanelShowsItsRightEndThenSlidesBackToTheLeft) {
  openMehndi(true);
  // Read before any time passes, while the panel still shows its right end. After the slide the
  // same item lies past the 640-wide design area and item 1 rests near x 100.
  const eng::Vec2 start = layerPointOf(NodeNamed<ItemStrip>(view(), "designs")->item(10));
  EXPECT_LT(start.x, 640);  // the last design is in view at once
  driver().wait(2.5);
  EXPECT_GT(layerPointOf(NodeNamed<ItemStrip>(view(), "designs")->item(10)).x, 640);
  EXPECT_NEAR(layerPointOf(NodeNamed<ItemStrip>(view(), "designs")->item(1)).x, 100, 1.0);
}

TEST_F(MehndiChoice, MovesReleasesAndTheHiddenNextButtonDoNothingBeforeADesign) {
  openMehndi(true);
  driver().wait(2.5);
  // The button is scaled to 0 but still has a position, so this tap lands exactly where it would
  // appear.
  tap(NodeNamed<eng::Sprite>(view(), "next")->getPosition());
  down({320, 600});
  move({360, 650});
  move({400, 700});
  up();
  driver().wait(0.6);
  EXPECT_EQ(selectedDesign, 0);
  EXPECT_EQ(view()->toolInHand(), kNoTool);
  // The cone's tray still waits one screen width to the right of its working place, kTrayX, so the
  // drag over the limb has not started the painting.
  EXPECT_EQ(view()->tools().tray(kCone)->getPositionX(), 640 + kTrayX);
  EXPECT_NE(view()->tools().snapshot().texture(), nullptr);
  EXPECT_EQ(NodeNamed<ItemStrip>(view(), "designs")->getPositionY(), kPanelY);
}

TEST_F(MehndiChoice, AFreeDesignIsPreviewedOnBothLimbsAndTheNextButtonPulses) {
  openMehndi(true);
  driver().wait(2.5);
  chooseDesign(3);
  EXPECT_EQ(selectedDesign, 3);
  for (eng::Sprite* s :
       {NodesNamed<eng::Sprite>(view(), "stain")[0], NodesNamed<eng::Sprite>(view(), "stain")[1]}) {
    // The picture's number is the limb's digit followed by the design: 1 and 3 give 13 for the
    // hands, while 2 and 10 give 210 for the legs.
    EXPECT_TRUE(shows(s, "Mehndi_Red13.png"));
    EXPECT_EQ(s->getOpacity(), 255);
  }
  EXPECT_GT(NodeNamed<eng::Sprite>(view(), "next")->getScale(), 0);
  // A running action shows that the button keeps moving after it has appeared, which its scale
  // alone would not prove.
  EXPECT_GT(NodeNamed<eng::Sprite>(view(), "next")->getNumberOfRunningActions(), 0);
  EXPECT_EQ(effects().back(), "ToolDone.mp3");
}

TEST_F(MehndiChoice, ALockedDesignAsksAndOneRewardFreesAllTen) {
  openMehndi(false);
  driver().wait(2.5);
  chooseDesign(2);
  EXPECT_EQ(selectedDesign, 0);
  EXPECT_EQ(host().count("showNativeAlert"), 1);
  // The view's update is scheduled only while the reward is awaited: the locked choice starts it,
  // and the granted reward ends it and leaves isCheckUnlock false.
  EXPECT_TRUE(view()->isUpdateScheduled());
  grantReward();
  EXPECT_FALSE(isCheckUnlock);
  EXPECT_FALSE(view()->isUpdateScheduled());
  for (int d = 1; d <= kDesigns; ++d) {
    EXPECT_FALSE(NodeNamed<ItemStrip>(view(), "designs")->isBadgeShown(d)) << d;
  }
  // Design 10 is even and was not the one asked for, so choosing it proves that the reward frees
  // more than design 2.
  chooseDesign(10);
  EXPECT_EQ(selectedDesign, 10);
  EXPECT_TRUE(shows(NodesNamed<eng::Sprite>(view(), "stain")[0], "Mehndi_Red210.png"));
  EXPECT_TRUE(shows(NodesNamed<eng::Sprite>(view(), "stain")[1], "Mehndi_Red210.png"));
}

TEST_F(MehndiChoice, StartingThePaintingShowsTheFaintGuideAndBringsTheCone) {
  openMehndi(true);
  driver().wait(2.5);
  chooseDesign(5);
  startPainting();
  MehndiView* v = view();
  EXPECT_EQ(NodeNamed<eng::Sprite>(v, "next")->getScale(), 0);
  // The panel drops by 500 to make room for the trays; compare the untouched kPanelY before a
  // design is chosen.
  EXPECT_EQ(NodeNamed<ItemStrip>(v, "designs")->getPositionY(), kPanelY - 500);
  EXPECT_EQ(v->tools().tray(kCone)->getPosition(), eng::Vec2(kTrayX, 180));
  EXPECT_TRUE(shows(NodesNamed<eng::Sprite>(v, "paste")[0], "Mehndi_Green15.png"));
  EXPECT_EQ(NodesNamed<eng::Sprite>(v, "paste")[1]->getOpacity(), 255);
  // The preview is taken back: the stain returns to 0 and the paste stands at 255. The shower
  // later trades one for the other, so 100 moves inside the limb area give stain 100 and paste
  // 155.
  EXPECT_EQ(NodesNamed<eng::Sprite>(v, "stain")[0]->getOpacity(), 0);
  EXPECT_TRUE(shows(NodesNamed<eng::Sprite>(v, "limb")[0], "Mehandi_hand.png"));
  EXPECT_EQ(effects().back(), "Other button.mp3");
}

}  // namespace

namespace {

// On a tall screen the legs' pictures, drops and coverage points are raised by the
// gap together, so the points stay on the design; the hands carry no gap at all.
TEST_F(MehndiChoice, OnATallScreenTheLegsPicturesAndTheirPointsRiseByTheGap) {
  openMehndi(false, 1080, 2340);
  // With a gap of 0 the raised and the unraised places would be equal and the checks below would
  // prove nothing.
  ASSERT_GT(fit().gapY, 0);
  MehndiView* v = view();
  EXPECT_FLOAT_EQ(NodesNamed<eng::Sprite>(v, "limb")[0]->getPositionY(), 794.65f + fit().gapY);
  EXPECT_FLOAT_EQ(NodesNamed<eng::Sprite>(v, "stain")[1]->getPositionY(), 767.07f + fit().gapY);
  // A drop is placed half its own height above its layout point, plus the gap: one 40 high with a
  // gap of 100 stands 120 above the point.
  const float dropLift =
      fit().gapY + NodesNamed<eng::Sprite>(v, "drop")[0]->getContentSize().height / 2;
  EXPECT_FLOAT_EQ(NodesNamed<eng::Sprite>(v, "drop")[0]->getPositionY(), kLegDrops[0].y + dropLift);
  const std::vector<eng::Vec2>& points = v->tools().points().points();
  // The sizes must match before the loop, which indexes kLegPoints by the scene's own list.
  ASSERT_EQ(points.size(), kLegPoints.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_FLOAT_EQ(points[i].x, kLegPoints[i].x) << i;
    EXPECT_FLOAT_EQ(points[i].y, kLegPoints[i].y + fit().gapY) << i;
  }
}

TEST_F(MehndiChoice, OnATallScreenTheHandsKeepTheirPlaces) {
  openMehndi(true, 1080, 2340);
  EXPECT_FLOAT_EQ(NodesNamed<eng::Sprite>(view(), "limb")[1]->getPositionY(), 842.44f);
  // The drops stay on the hands: each hangs from its own point, with no gap added.
  for (size_t i = 0; i < kHandDrops.size(); ++i) {
    // The drop nodes are expected in the order of kHandDrops, so index i names the same drop in
    // both lists.
    const eng::Sprite* drop = NodesNamed<eng::Sprite>(view(), "drop")[i];
    EXPECT_FLOAT_EQ(drop->getPositionY(), kHandDrops[i].y + drop->getContentSize().height / 2) << i;
  }
}

}  // namespace
