// Dress-up and the photo shoot without some of their pictures: the missing file is named in the
// log, the choice still counts and the scene plays on.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/director.h"
#include "look/look_record.h"
#include "support/node_by_name.h"
#include "tests/look/dress_photo_player.h"
#include "tests/look/look_nodes.h"

using namespace wedding;

namespace {

class MissingLookContent : public DressPhotoTest {};

TEST_F(MissingLookContent, AMissingDressIsNamedAndTheChoiceStillCounts) {
  missingContent = {"GD_Use6.png", "GD_Thumb3.png", "ToolDone.plist"};
  openDressup();
  openList(1);
  EXPECT_TRUE(logged("GD_Thumb3.png"));
  const FigureNodes bride = FigureOf(dressup());
  tapListItem(6);
  EXPECT_TRUE(logged("GD_Use6.png"));
  EXPECT_TRUE(logged("ToolDone.plist"));
  EXPECT_TRUE(ShowsPicture(bride.dress, "GD_Use1.png"));  // the dress keeps what it showed
  EXPECT_EQ(bride.faceLayer->getParent(), bride.dress);
  EXPECT_EQ(brideLook().item(kDressSlot), 6);
  tapListItem(8);
  EXPECT_TRUE(ShowsPicture(bride.dress, "GD_Use8.png"));
}

TEST_F(MissingLookContent, AMissingBackdropIsNamedAndTheCycleGoesOn) {
  missingContent = {"PSBG3.jpg"};
  openPhotoShoot(1080, 2340);
  for (int tap = 0; tap < 2; ++tap) {
    tapNode(NodeNamed<eng::Sprite>(photo(), "backdropButton"));
    driver().wait(0.45);
  }
  EXPECT_TRUE(logged("PSBG3.jpg"));
  EXPECT_EQ(NodeNamed<eng::Sprite>(photo(), "background")->getTexture(),  // it keeps what it showed
            eng::director().getTextureCache().getFrame("PSBG2.jpg").texture);
  const eng::Size kept = eng::director().getTextureCache().getFrame("PSBG2.jpg").originalSize;
  EXPECT_FLOAT_EQ(NodeNamed<eng::Sprite>(photo(), "background")->getTextureRect().origin.y,
                  (kept.height - 1136) / 2 - fit().gapY);
  tapNode(NodeNamed<eng::Sprite>(photo(), "backdropButton"));
  driver().wait(0.45);
  EXPECT_EQ(NodeNamed<eng::Sprite>(photo(), "background")->getTexture(),
            eng::director().getTextureCache().getFrame("PSBG4.jpg").texture);
}

}  // namespace
