// The look record and the two pictures built from it: names, the 0-shown-as-1 rule, the face
// stack's order and places, and where the dressed figure puts the face on the dress.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "engine/layer.h"
#include "look/dressed_figure.h"
#include "look/face_stack.h"
#include "look/look_record.h"
#include "tests/support/game_fixture.h"

using namespace wedding;

namespace {

// Checks the look record and its pictures against literal values. The name and slot tests run
// without launching a game; the face tests launch one and hang a fresh layer on its running scene,
// because both builders take a parent layer. Choices go into brideLook() before a build, since the
// builder takes its pictures from that record. The record is global state, so the slot tests call
// resetGlobals() first.
struct NameCase {
  int category, item;
  const char* picture;
};

TEST(LookRecordNames, CategoryNumberIsFollowedDirectlyByTheItemNumber) {
  // No separator stands between the numbers: 1 and 10 give 110, 11 and 1 give 111. An item 11
  // would break this, as category 1 would then give 111 too.
  const NameCase cases[] = {{2, 5, "MV_Use25.png"},
                            {1, 10, "MV_Use110.png"},
                            {10, 3, "MV_Use103.png"},
                            {11, 1, "MV_Use111.png"},
                            {10, 10, "MV_Use1010.png"}};
  for (const NameCase& c : cases) EXPECT_EQ(categoryPicture(c.category, c.item), c.picture);
  EXPECT_EQ(categoryThumbnail(10, 1), "MV_Thumb101.png");
  EXPECT_EQ(categoryButtonPicture(11), "MV_MainTool11.png");
  EXPECT_EQ(dressPicture(10), "GD_Use10.png");
  EXPECT_EQ(dressThumbnail(3), "GD_Thumb3.png");
}

TEST(LookRecordSlots, NothingChosenReadsAsItemOneWhileTheRecordKeepsTheZero) {
  resetGlobals();
  for (int slot = 1; slot <= kDressSlot; ++slot) {
    EXPECT_EQ(brideLook().shown(slot), 1) << slot;
    EXPECT_EQ(brideLook().item(slot), 0) << slot;
  }
  brideLook().choose(7, 10);
  EXPECT_EQ(brideLook().shown(7), 10);
  EXPECT_EQ(brideLook().item(7), 10);
}

TEST(LookRecordSlots, OnlyItemNumbersOfRealSlotsAreStored) {
  resetGlobals();
  // Items 0 and 11 lie just outside 1 to 10. Slots 0 and 13 are no real slots, and reading them
  // back must give 0 as well.
  brideLook().choose(3, 0);
  brideLook().choose(3, 11);
  brideLook().choose(0, 4);
  brideLook().choose(13, 4);
  EXPECT_EQ(brideLook().item(0), 0);
  EXPECT_EQ(brideLook().item(3), 0);
  EXPECT_EQ(brideLook().item(13), 0);
}

class FaceStackTest : public GameFixture {
 protected:
  void SetUp() override { launch(); }
  eng::Layer* newLayer() {
    return eng::director().getRunningScene()->addChild(eng::Layer::create(), 500);
  }
};

// valid() is tested first, so a sprite without a frame counts as not showing the picture.
bool showsFile(const eng::Sprite* sprite, const std::string& picture) {
  return sprite->getSpriteFrame().valid() && sprite->getSpriteFrame().name == picture;
}

TEST_F(FaceStackTest, SpritesFollowTheTableInDrawingOrderAtTheirPlaces) {
  brideLook().choose(6, 4);
  brideLook().choose(10, 10);
  FaceStack stack = buildFaceStack(newLayer(), kMakeupBase);
  const auto& children = stack.layer->getChildren();
  // This must stop the test on a mismatch, because the loop below uses the table's row number as
  // an index into the children.
  ASSERT_EQ(children.size(), kFaceStackRows.size());
  EXPECT_EQ(children[0].get(), stack.base);
  EXPECT_EQ(children[1].get(), stack.eyeWhite);
  EXPECT_TRUE(showsFile(stack.base, "MV_Body.png"));
  EXPECT_TRUE(showsFile(stack.eyeWhite, "MV_EyeWhite.png"));
  for (size_t i = 0; i < kFaceStackRows.size(); ++i) {
    const FaceStackRow& row = kFaceStackRows[i];
    EXPECT_EQ(children[i]->getPosition(), row.position) << i;
    // With equal z orders the sprites are drawn in child order, so the table's row order alone
    // decides what covers what.
    EXPECT_EQ(children[i]->getLocalZOrder(), 0) << i;
    EXPECT_FLOAT_EQ(children[i]->getScaleX(), 1.0f) << i;
    if (row.category < 1) continue;
    EXPECT_EQ(children[i].get(), stack.category[row.category]) << i;
    // Unset categories expect item 1, so category 1 wants MV_Use11.png while 6 wants MV_Use64.png
    // and 10 wants MV_Use1010.png.
    const int item = row.category == 6 ? 4 : row.category == 10 ? 10 : 1;
    EXPECT_EQ(stack.picture(row.category), categoryPicture(row.category, item));
    EXPECT_TRUE(showsFile(stack.category[row.category], categoryPicture(row.category, item)))
        << row.category;
    EXPECT_TRUE(stack.category[row.category]->isVisible());
  }
  EXPECT_EQ(brideLook().item(1), 0);  // reading never writes the record
}

TEST_F(FaceStackTest, ShowingAnItemChangesOnlyThatCategoryAndKeepsItsPlace) {
  FaceStack stack = buildFaceStack(newLayer(), kFaceBase);
  eng::Node* before = stack.layer->getChildren()[5].get();  // lips are the sixth row
  stack.show(6, 7);
  // The picture must change inside the same sprite; a replacement added at the end would be drawn
  // over the later rows.
  EXPECT_EQ(stack.layer->getChildren()[5].get(), before);
  EXPECT_TRUE(showsFile(stack.category[6], "MV_Use67.png"));
  for (int c = 1; c <= kMakeupCategories; ++c) {
    if (c == 6) continue;
    EXPECT_TRUE(showsFile(stack.category[c], categoryPicture(c, 1))) << c;
  }
}

// Takes the sprite's middle through world space into the dress's own space, so the result doesn't
// depend on where the dress stands or how the window is fitted.
eng::Vec2 inDress(const DressedFigure& figure, const eng::Node* sprite) {
  return figure.dress->convertToNodeSpace(sprite->convertToWorldSpace(
      {sprite->getContentSize().width / 2, sprite->getContentSize().height / 2}));
}

TEST_F(FaceStackTest, TheDressedFigureShiftsAndShrinksTheFaceOntoTheDress) {
  brideLook().choose(kDressSlot, 3);
  DressedFigure figure = buildDressedFigure(newLayer());
  EXPECT_EQ(figure.dressNo, 3);
  EXPECT_EQ(figure.dress->getPosition(), kDressPosition);
  EXPECT_EQ(figure.faceLayer->getParent(), figure.dress);
  EXPECT_FLOAT_EQ(figure.faceLayer->getScaleX(), 0.31f);
  EXPECT_TRUE(showsFile(figure.face.base, "MV_Face.png"));
  // This x is in the face layer's units, before the 0.31 scale: 322.56 - 768 = -445.44.
  EXPECT_NEAR(figure.face.base->getPositionX(), 322.56f - 768.0f, 1e-3);
  // The base's and category 11's centres land where the face belongs on the dress.
  const eng::Vec2 base = inDress(figure, figure.face.base);
  EXPECT_NEAR(base.x, 288.71f, 0.01f);
  EXPECT_NEAR(base.y, 734.56f, 0.01f);
  // The scale shows in the distance from the base: 315.76 - 288.71 = 27.05 on the dress, which is
  // about 87.3 units in the face layer.
  const eng::Vec2 noseRing = inDress(figure, figure.face.category[11]);
  EXPECT_NEAR(noseRing.x, 315.76f, 0.01f);
  EXPECT_NEAR(noseRing.y, 783.51f, 0.01f);
  // figurePoint works from the table position alone and must agree with the real node tree.
  EXPECT_NEAR(figurePoint(faceStackPosition(11)).x, 315.76f, 0.01f);
  figure.showDress(8);
  EXPECT_EQ(figure.dressNo, 8);
  // The face has to stay a child of the dress after a change, or it would no longer move with it.
  EXPECT_EQ(figure.faceLayer->getParent(), figure.dress);
}

}  // namespace
