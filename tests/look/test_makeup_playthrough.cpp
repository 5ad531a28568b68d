// The makeup scene played through touches: the panel and the strip, items on the face and in
// the look record, locked items and the reward, the celebration, Done and share.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/director.h"
#include "look/look_record.h"
#include "overlay/activity_overlay.h"
#include "support/node_by_name.h"
#include "tests/look/look_nodes.h"
#include "tests/look/makeup_player.h"
#include "tests/support/picture_file.h"

using namespace wedding;

namespace {

// The odd items, which carry no badge and can be chosen without a reward. Tests index this with c
// % 5, so category 1 gets item 3, category 4 gets 9 and category 5 gets 1.
constexpr int kFreeItems[] = {1, 3, 5, 7, 9};

std::vector<int> shownBadges(const Makeup* scene) {
  std::vector<int> shown;
  for (int n = 1; n <= 10; ++n)
    if (scene->itemStrip()->isBadgeShown(n)) shown.push_back(n);
  return shown;
}

TEST_F(MakeupTest, EveryCategoryOpensWithItsThumbnailsAndEvenItemsLocked) {
  openMakeup();
  for (int c = 1; c <= kMakeupCategories; ++c) {
    openCategory(c);
    ASSERT_EQ(makeup()->openCategory(), c);
    EXPECT_EQ(shownBadges(makeup()), (std::vector<int>{2, 4, 6, 8, 10})) << c;
    EXPECT_NEAR(makeup()->itemStrip()->getPosition().y, 105, 0.01) << c;
    EXPECT_NEAR(NodeNamed<eng::ui::Button>(makeup(), "close")->getPosition().x, 585, 0.01) << c;
    closeCategory();
    EXPECT_EQ(makeup()->openCategory(), 0);
    EXPECT_NEAR(NodeNamed<ItemStrip>(makeup(), "categories")->getPosition().y, 80, 0.01);
  }
}

// A second close while the first still slides would carry the panel a second slide up and the
// strip a second slide down, out of the window.
TEST_F(MakeupTest, ASecondCloseWhileTheFirstStillSlidesIsIgnored) {
  openMakeup();
  openCategory(4);
  tapNode(NodeNamed<eng::ui::Button>(makeup(), "close"));
  driver().wait(0.1);
  tapNode(NodeNamed<eng::ui::Button>(makeup(), "close"));
  driver().wait(1.0);
  EXPECT_NEAR(NodeNamed<ItemStrip>(makeup(), "categories")->getPosition().y, 80, 0.01);
  EXPECT_NEAR(makeup()->itemStrip()->getPosition().y, -395, 0.01);
  openCategory(5);  // and the panel still opens a category
  EXPECT_EQ(makeup()->openCategory(), 5);
}

// The player taps the close button where it shows: its middle is at (585, 380 - gapY), the
// whole button inside the window, on a phone of the design's shape and on a taller one.
TEST_F(MakeupTest, TheCloseButtonShowsWhollyInTheWindowAndATapOnItsMiddleCloses) {
  for (auto [width, height] : {std::pair{640, 1136}, std::pair{1080, 2340}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    openMakeup(width, height);
    openCategory(1);
    const eng::Rect box = NodeNamed<eng::ui::Button>(makeup(), "close")->getBoundingBox();
    const eng::Vec2 low = makeup()->convertToWorldSpace({box.getMinX(), box.getMinY()});
    const eng::Vec2 high = makeup()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    EXPECT_GE(low.x, 0);
    EXPECT_LE(high.x, 640);
    EXPECT_GE(low.y, 0);
    EXPECT_LE(high.y, 1136);
    tapDesign(makeup()->convertToWorldSpace({585, 380 - fit().gapY}));
    driver().wait(0.6);
    EXPECT_EQ(makeup()->openCategory(), 0);
  }
}

TEST_F(MakeupTest, AnItemGoesOnTheFaceAndIntoTheRecordLeavingTheOtherCategories) {
  openMakeup();
  openCategory(6);
  tapItem(3);
  EXPECT_EQ(FaceOf(makeup()).category[6]->picture(), "MV_Use63.png");
  EXPECT_EQ(brideLook().item(6), 3);
  EXPECT_TRUE(makeup()->isUsed(6));
  EXPECT_EQ(sparkles(), 1);
  tapItem(9);
  EXPECT_EQ(FaceOf(makeup()).category[6]->picture(), "MV_Use69.png");
  EXPECT_EQ(brideLook().item(6), 9);
  for (int c = 1; c <= kMakeupCategories; ++c) {
    if (c == 6) continue;
    EXPECT_EQ(FaceOf(makeup()).category[c]->picture(), categoryPicture(c, 1)) << c;
    EXPECT_EQ(brideLook().item(c), 0) << c;
  }
}

TEST_F(MakeupTest, TapsOnTheOpenCategoryAndOnAPulsingItemAreIgnored) {
  openMakeup();
  eng::ui::Button* lips = NodeNamed<ItemStrip>(makeup(), "categories")->item(6);
  tapInStrip(NodeNamed<ItemStrip>(makeup(), "categories"), lips);
  driver().wait(0.1);
  tapNode(lips);  // the panel is still sliding away
  driver().wait(0.6);
  EXPECT_EQ(played("Tap Button New.mp3"), 1);
  EXPECT_NEAR(makeup()->itemStrip()->getPosition().y, 105, 0.01);
  EXPECT_NEAR(NodeNamed<eng::ui::Button>(makeup(), "close")->getPosition().x, 585, 0.01);

  eng::ui::Button* item = makeup()->itemStrip()->item(3);
  tapNode(item);
  driver().wait(0.1);
  tapNode(item);  // still pulsing
  driver().wait(0.5);
  EXPECT_EQ(sparkles(), 1);
}

TEST_F(MakeupTest, ALockedItemOnlyOpensThePromptAndARewardFreesTheOpenCategoryOnly) {
  openMakeup();
  openCategory(4);
  tapItem(2);
  EXPECT_EQ(played("Other button.mp3"), 1);
  EXPECT_EQ(FaceOf(makeup()).category[4]->picture(), "MV_Use41.png");
  EXPECT_EQ(brideLook().item(4), 0);
  ASSERT_EQ(host().count("showNativeAlert"), 1);
  EXPECT_EQ(probe::LastCall(host(), "showNativeAlert").args[0], "Get for free");

  // No reward yet: nothing changes however long the scene waits.
  driver().wait(1.0);
  EXPECT_TRUE(makeup()->lockTable().isLocked(4, 2));
  ASSERT_TRUE(host().dismissLastAlert(-1));
  driver().step(1);
  ASSERT_EQ(host().count("ShowRewardAd"), 1);
  ASSERT_TRUE(host().grantLastReward());
  driver().step(2);
  EXPECT_TRUE(shownBadges(makeup()).empty());
  EXPECT_FALSE(isCheckUnlock);
  EXPECT_FALSE(makeup()->isUpdateScheduled());
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(makeup()->lockTable().isFree(4, n)) << n;
  tapItem(2);
  EXPECT_EQ(FaceOf(makeup()).category[4]->picture(), "MV_Use42.png");
  EXPECT_EQ(brideLook().item(4), 2);

  closeCategory();
  openCategory(5);
  EXPECT_EQ(shownBadges(makeup()), (std::vector<int>{2, 4, 6, 8, 10}));
  tapItem(4);
  EXPECT_EQ(brideLook().item(5), 0);
  closeCategory();
  openCategory(4);  // stays free for the life of the scene
  EXPECT_TRUE(shownBadges(makeup()).empty());
}

TEST_F(MakeupTest, UsingAllElevenCategoriesCelebratesOnce) {
  openMakeup();
  for (int c = 1; c <= kMakeupCategories; ++c) choose(c, kFreeItems[c % 5]);
  driver().wait(1.0);
  EXPECT_EQ(played("Particle2.mp3"), 1);
  EXPECT_TRUE(makeup()->isCelebrated());
  EXPECT_GT(NodeNamed<eng::Sprite>(makeup(), "done")->getNumberOfRunningActions(), 0);  // pulsing
  choose(3, 7);
  driver().wait(1.2);
  EXPECT_EQ(played("Particle2.mp3"), 1);
  for (int c = 1; c <= kMakeupCategories; ++c)
    EXPECT_EQ(brideLook().item(c), c == 3 ? 7 : kFreeItems[c % 5]) << c;
}

TEST_F(MakeupTest, DoneAcceptedJustBeforeTheCelebrationStaysAway) {
  openMakeup();
  for (int c = 1; c < kMakeupCategories; ++c) choose(c, 1);
  openCategory(kMakeupCategories);
  tapItem(1);  // the check runs 1 s after this choice
  tapNode(NodeNamed<eng::Sprite>(makeup(), "done"));
  driver().wait(1.5);
  EXPECT_EQ(played("Particle2.mp3"), 1);
  EXPECT_FLOAT_EQ(NodeNamed<eng::Sprite>(makeup(), "done")->getScaleX(), 0);
  EXPECT_EQ(NodeNamed<eng::Sprite>(makeup(), "done")->getNumberOfRunningActions(), 0);
}

TEST_F(MakeupTest, DoneBeforeAnyChoiceFinishesAndAnswersOnce) {
  openMakeup();
  eng::director().getStore().setIntegerForKey("UnlockLevel", 8);
  const eng::Vec2 donePlace = probe::WorldCentre(NodeNamed<eng::Sprite>(makeup(), "done"));
  tapDesign(donePlace);
  driver().wait(0.1);
  tapDesign(donePlace);  // already accepted
  driver().wait(1.0);
  EXPECT_EQ(played("Other button.mp3"), 1);
  EXPECT_FLOAT_EQ(NodeNamed<eng::Sprite>(makeup(), "done")->getScaleX(), 0);
  EXPECT_FLOAT_EQ(NodeNamed<eng::Sprite>(makeup(), "share")->getScaleX(), 1);
  EXPECT_TRUE(makeup()->hints()->nextButton()->isVisible());
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), 9);
  EXPECT_LT(NodeNamed<ItemStrip>(makeup(), "categories")->getPosition().y, -300);
  for (int c = 1; c <= kDressSlot; ++c) EXPECT_EQ(brideLook().item(c), 0) << c;
}

TEST_F(MakeupTest, ShareCapturesTheBackgroundAndTheFaceOnlyAndWaitsBeforeTheNext) {
  openMakeup();
  tapNode(NodeNamed<eng::Sprite>(makeup(), "done"));
  driver().wait(1.0);
  tapNode(NodeNamed<eng::Sprite>(makeup(), "share"));
  driver().wait(0.5);
  ASSERT_EQ(host().count("SaveImageAndroidJNI"), 1);
  const eng::Image picture = ReadPictureFile(writablePath() + "/Wedding.png");
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 1136);
  // Where the share button and the overlay's buttons sit, the picture shows the background.
  const eng::Image room = ReadPictureFile(std::string(WEDDING_ASSET_DIR) + "/Makeup/MVBG.jpg");
  // The room is drawn past the design frame (2 pixels a unit), centred on it.
  const int marginX = (room.width - 2 * 640) / 2, marginY = (room.height - 2 * 1136) / 2;
  for (const eng::Node* button :
       {static_cast<const eng::Node*>(NodeNamed<eng::Sprite>(makeup(), "share")),
        static_cast<const eng::Node*>(makeup()->hints()->menuButton()),
        static_cast<const eng::Node*>(makeup()->hints()->nextButton())}) {
    const eng::Vec2 at = probe::WorldCentre(button);
    const eng::Color4B got = picture.at(int(at.x), int(1136 - at.y));
    const eng::Color4B want = room.at(marginX + int(at.x * 2), marginY + int((1136 - at.y) * 2));
    EXPECT_NEAR(got.r, want.r, 24);
    EXPECT_NEAR(got.g, want.g, 24);
    EXPECT_NEAR(got.b, want.b, 24);
  }
  // The face is in it: skin on the chin, where the room behind is a pale cream.
  const eng::Color4B chin = picture.at(321, 1136 - 537);
  EXPECT_GT(chin.r, 200);
  EXPECT_GT(chin.r - chin.b, 40);

  tapNode(NodeNamed<eng::Sprite>(makeup(), "share"));  // still busy
  driver().wait(0.5);
  EXPECT_EQ(host().count("SaveImageAndroidJNI"), 1);
  driver().wait(2.0);
  tapNode(NodeNamed<eng::Sprite>(makeup(), "share"));
  driver().wait(0.5);
  EXPECT_EQ(host().count("SaveImageAndroidJNI"), 2);
}

}  // namespace
