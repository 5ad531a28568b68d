// Dress-up played through touches: the panels, the category lists, free and locked items, the
// reward that frees the open category only, the celebration, leaving early and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "look/look_record.h"
#include "overlay/activity_overlay.h"
#include "support/case_name.h"
#include "support/node_by_name.h"
#include "tests/look/dress_photo_player.h"
#include "tests/look/look_nodes.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

class DressupTest : public DressPhotoTest {
 protected:
  float rightPanelX() const {
    return NodeNamed<eng::Sprite>(dressup(), "rightPanel")->getPosition().x;
  }
  bool badgeShown(int item) const { return dressup()->itemStrip()->isBadgeShown(item); }
  FigureNodes bride() const { return FigureOf(dressup()); }
  // Chooses a free item of `category` (opening it first).
  void use(int category, int item = 2) {
    openList(category);
    tapListItem(item);
  }
  // Whether the part of the bride that `category` changes shows item `item`.
  bool shows(int category, int item) const {
    if (category == 1) return ShowsPicture(bride().dress, dressPicture(item));
    const int slot = dressup::kSlotOf[static_cast<size_t>(category)];
    return ShowsPicture(bride().face.category[static_cast<size_t>(slot)],
                        categoryPicture(slot, item));
  }
};

struct EntryCase {
  int unlockLevel, selectedLevel, expected;
};

class DressupEntry : public DressupTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DressupEntry, OpensWithTheRecordedLookEverythingLockedAndTheWayOnShown) {
  earlierChoices = {{7, 3}, {9, 8}, {12, 5}};
  openDressup(640, 1136, GetParam().unlockLevel, GetParam().selectedLevel);
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), GetParam().expected);
  EXPECT_TRUE(shows(1, 5));
  EXPECT_TRUE(shows(2, 3));
  EXPECT_TRUE(shows(3, 8));
  EXPECT_TRUE(shows(4, 1));  // never chosen: item 1, while the record keeps its 0
  EXPECT_EQ(brideLook().item(10), 0);
  EXPECT_EQ(dressup()->openCategory(), 0);
  for (int item = 1; item <= 10; ++item) EXPECT_TRUE(badgeShown(item)) << item;
  // The left panel has slid in by 300; the right one waits outside the window.
  const float panelWidth = NodeNamed<eng::Sprite>(dressup(), "leftPanel")->getContentSize().width;
  EXPECT_FLOAT_EQ(NodeNamed<eng::Sprite>(dressup(), "leftPanel")->getPosition().x,
                  0.5f * panelWidth - 35);
  EXPECT_FLOAT_EQ(rightPanelX(), 640 + 335 - 0.5f * panelWidth);
  EXPECT_FLOAT_EQ(dressup()->hints()->nextButton()->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(NodeNamed<eng::Sprite>(dressup(), "share")->getScaleX(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Progress, DressupEntry,
                         // Entering at the frontier (9) opens level 10 by the scene flow's own
                         // rule; the scene's rule reads the level that was chosen.
                         ::testing::Values(EntryCase{4, 4, 10}, EntryCase{11, 9, 11},
                                           EntryCase{7, 4, 7}),
                         [](const auto& info) {
                           return std::string("Unlock" + std::to_string(info.param.unlockLevel) +
                                              "Selected" +
                                              std::to_string(info.param.selectedLevel));
                         });

TEST_F(DressupTest, FirstChoiceSlidesTheListInAndLaterOnesSlideItOutAndBack) {
  openDressup();
  const float outside = rightPanelX();
  ASSERT_GT(outside, 700);
  openList(1);
  EXPECT_FLOAT_EQ(rightPanelX(), outside - 300);
  EXPECT_TRUE(ShowsPicture(dressup()->itemStrip()->item(3)->getRendererNormal(), "GD_Thumb3.png"));
  EXPECT_FLOAT_EQ(dressup()->itemStrip()->item(3)->getScaleX(), 0.85f);
  for (int item = 1; item <= 10; ++item) EXPECT_EQ(badgeShown(item), item % 2 == 1) << item;

  tapNode(IconOf(dressup(), 3));
  float furthest = rightPanelX();
  for (int frame = 0; frame < 120; ++frame) {
    driver().step(1);
    furthest = std::max(furthest, rightPanelX());
  }
  EXPECT_FLOAT_EQ(furthest, outside);  // out of view for the refresh
  EXPECT_FLOAT_EQ(rightPanelX(), outside - 300);
  EXPECT_TRUE(ShowsPicture(dressup()->itemStrip()->item(3)->getRendererNormal(), "MV_Thumb93.png"));
  EXPECT_FLOAT_EQ(dressup()->itemStrip()->item(3)->getScaleX(), 1.0f);
  EXPECT_EQ(dressup()->openCategory(), 3);
  EXPECT_TRUE(dressup()->itemStrip()->getNumberOfRunningActions() == 0);
}

TEST_F(DressupTest, TheShownCategoryAndTapsDuringTheSlideChangeNothing) {
  openDressup();
  const float inView = rightPanelX() - 300;
  openList(2);
  const int taps = played("Tap Button New.mp3");
  tapNode(IconOf(dressup(), 2));  // already shown
  driver().step(2);
  EXPECT_EQ(played("Tap Button New.mp3"), taps);
  EXPECT_EQ(NodeNamed<eng::Sprite>(dressup(), "rightPanel")->getNumberOfRunningActions(), 0);

  tapNode(IconOf(dressup(), 4));
  driver().wait(0.1);
  tapNode(IconOf(dressup(), 1));  // while the panel slides: ignored
  driver().wait(2.5);
  EXPECT_EQ(dressup()->openCategory(), 4);
  EXPECT_EQ(played("Tap Button New.mp3"), taps + 1);
  EXPECT_FLOAT_EQ(rightPanelX(), inView);  // back in its place, not further
}

struct PartCase {
  int category, slot;
};

class DressupPart : public DressupTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(DressupPart, AFreeItemChangesOnlyItsPartAndItsSlot) {
  earlierChoices = {{3, 6}};  // the makeup scene's choice, which dress-up never touches
  openDressup();
  const PartCase p = GetParam();
  use(p.category, 4);
  EXPECT_EQ(brideLook().item(p.slot), 4);
  for (int other = 1; other <= dressup::kCategories; ++other) {
    EXPECT_EQ(shows(other, 4), other == p.category) << other;
    if (other != p.category) {
      EXPECT_EQ(brideLook().item(dressup::kSlotOf[other]), 0);
    }
  }
  EXPECT_TRUE(ShowsPicture(bride().face.category[3], "MV_Use36.png"));
  EXPECT_EQ(brideLook().item(3), 6);
  EXPECT_EQ(played("ToolDone.mp3"), 1);
  driver().wait(0.2);
  EXPECT_TRUE(dressup()->hints()->isPraiseLocked());  // a praise voice has played
  // A second item of the same category replaces the first.
  tapListItem(8);
  EXPECT_TRUE(shows(p.category, 8));
  EXPECT_EQ(brideLook().item(p.slot), 8);
}

INSTANTIATE_TEST_SUITE_P(Categories, DressupPart,
                         ::testing::Values(PartCase{1, 12}, PartCase{2, 7}, PartCase{3, 9},
                                           PartCase{4, 10}),
                         [](const auto& info) {
                           return std::string("Category" + std::to_string(info.param.category));
                         });

TEST_F(DressupTest, ALockedItemOffersTheVideoAndTheRewardFreesTheOpenCategoryOnly) {
  openDressup();
  openList(3);
  host().clear();
  tapListItem(5);
  EXPECT_EQ(played("Other button.mp3"), 1);
  EXPECT_EQ(probe::LastCall(host(), "showNativeAlert").args,
            (std::vector<std::string>{"Get for free", "Watch a video ad to get all these for free",
                                      "", "Yes", "No"}));
  EXPECT_EQ(brideLook().item(9), 0);
  EXPECT_TRUE(shows(3, 1));

  watchRewardVideo();
  EXPECT_FALSE(isCheckUnlock);
  for (int item = 1; item <= 10; ++item) EXPECT_FALSE(badgeShown(item)) << item;
  tapListItem(5);
  EXPECT_TRUE(shows(3, 5));
  EXPECT_EQ(brideLook().item(9), 5);

  // Another category is still locked, and becomes so again on screen.
  openList(2);
  EXPECT_TRUE(badgeShown(5));
  host().clear();
  tapListItem(5);
  EXPECT_EQ(host().count("showNativeAlert"), 1);
  EXPECT_EQ(brideLook().item(7), 0);
  openList(3);
  EXPECT_FALSE(badgeShown(5));
}

TEST_F(DressupTest, AnsweringNoKeepsTheItemLocked) {
  openDressup();
  openList(1);
  host().clear();
  tapListItem(1);
  ASSERT_TRUE(host().dismissLastAlert(-2));
  driver().wait(0.5);
  EXPECT_EQ(host().count("ShowRewardAd"), 0);
  EXPECT_TRUE(badgeShown(1));
  EXPECT_TRUE(shows(1, 1));
  EXPECT_EQ(brideLook().item(12), 0);
}

TEST_F(DressupTest, UsingAllFourCategoriesCelebratesOnce) {
  openDressup(640, 1136, 1, 9);
  eng::director().getStore().setIntegerForKey("UnlockLevel", 9);  // reached meanwhile
  for (int c = 1; c <= 3; ++c) use(c);
  driver().wait(1.2);
  EXPECT_EQ(played("Particle2.mp3"), 0);
  EXPECT_FALSE(dressup()->isCelebrated());
  EXPECT_GT(dressup()->hints()->menuButton()->getScaleX(), 0);

  use(4);
  driver().wait(1.2);
  EXPECT_EQ(played("Particle2.mp3"), 1);
  EXPECT_TRUE(dressup()->isCelebrated());
  EXPECT_FLOAT_EQ(dressup()->hints()->menuButton()->getScaleX(), 0);  // the next step's look
  EXPECT_GT(dressup()->hints()->nextButton()->getNumberOfRunningActions(), 0);
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), 10);

  tapListItem(6);  // choices keep working, without a second celebration
  driver().wait(1.2);
  EXPECT_TRUE(shows(4, 6));
  EXPECT_EQ(played("Particle2.mp3"), 1);
}

TEST_F(DressupTest, TheNextButtonLeavesBeforeAnythingIsChosen) {
  openDressup(640, 1136, 9, 9);
  tapNode(dressup()->hints()->nextButton());
  driver().step(2);
  EXPECT_EQ(sceneName(), "LevelScreen");
  EXPECT_EQ(brideLook().item(12), 0);
}

TEST_F(DressupTest, TheBackKeyAsksBeforeLeaving) {
  openDressup();
  driver().wait(1.0);  // the back key is heard from 2 s on
  host().clear();
  driver().back();
  driver().step(1);
  EXPECT_EQ(host().count("showNativeAlert"), 1);
  EXPECT_EQ(sceneName(), "GirlDressup");
}

}  // namespace
