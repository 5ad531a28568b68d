// The item strip: picture names from patterns, the lock table, badges, taps and drags through
// the headless driver's touches, and the sweep from one end to the other over the clock.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "support/case_name.h"
#include "support/game_fixture.h"
#include "tests/core/strip_scene.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;
using wedding::testing::StripScene;
using wedding::testing::StripSceneTest;

namespace {

struct NameCase {
  const char* pattern;
  int category;
  int item;
  const char* expected;
};

class ItemPictureTest : public ::testing::TestWithParam<NameCase> {};

// Two %d take the category and then the item with nothing between them, so 3 and 10 give "310". A
// single %d takes the item: category 4, item 7 gives "GD_Thumb7.png" and the category is dropped.
TEST_P(ItemPictureTest, FormsTheNameFromThePattern) {
  const NameCase c = GetParam();
  EXPECT_EQ(itemPicture(c.pattern, c.category, c.item), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ItemPictureTest,
    ::testing::Values(NameCase{"MV_Thumb%d%d.png", 3, 10, "MV_Thumb310.png"},
                      NameCase{"Mehndi_Selection%d%d.png", 2, 10, "Mehndi_Selection210.png"},
                      NameCase{"GD_Thumb%d.png", 4, 7, "GD_Thumb7.png"},
                      NameCase{"HA_thumb1%d.png", 0, 9, "HA_thumb19.png"},
                      NameCase{"Btn_Close.png", 2, 3, "Btn_Close.png"},
                      NameCase{"100%%_%d.png", 1, 5, "100%_5.png"},
                      NameCase{"%s_%d.png", 1, 5, "%s_5.png"}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, and the patterns
      // hold % and dots, so the text goes through CaseName. Category and item are added to tell
      // apart cases that share a pattern.
      return std::string(wedding::CaseName(std::string(info.param.pattern) + "_" +
                                           std::to_string(info.param.category) + "_" +
                                           std::to_string(info.param.item)));
    });  // nothing but %d is read

// Numbers are used up from left to right. With {1, 2} the third %d finds none left and is copied
// as it stands; a lone % at the very end has no letter after it and is kept too.
TEST(FormatNumberedTest, AConversionWithoutANumberStaysAsWritten) {
  EXPECT_EQ(formatNumbered("A%d%d%d.png", {1, 2}), "A12%d.png");
  EXPECT_EQ(formatNumbered("trailing%", {1}), "trailing%");
}

TEST(LockTableTest, OddAndEvenPatternsPerCategory) {
  // The two tables differ in size, and the odd one is read at category 11, its last, so the
  // pattern is shown to reach the table's edge.
  const LockTable odd(11, 10, LockTable::Free::OddItems);
  const LockTable even(4, 10, LockTable::Free::EvenItems);
  for (int item = 1; item <= 10; ++item) {
    EXPECT_EQ(odd.isFree(11, item), item % 2 == 1) << item;
    EXPECT_EQ(even.isFree(1, item), item % 2 == 0) << item;
  }
}

TEST(LockTableTest, OutsideTheTableEverythingIsLocked) {
  LockTable table(3, 10, LockTable::Free::OddItems);
  // With every item inside the table freed, a locked answer below can only come from the range
  // check. Categories and items count from 1: (3, 10) is the last place inside, while 0, category
  // 4 and item 11 lie just outside.
  table.freeAll();
  EXPECT_TRUE(table.isLocked(0, 1));  // no category open
  EXPECT_TRUE(table.isLocked(4, 1));
  EXPECT_TRUE(table.isLocked(1, 0));
  EXPECT_TRUE(table.isLocked(1, 11));
  EXPECT_TRUE(table.isFree(3, 10));
}

TEST(LockTableTest, FreeingACategoryLeavesTheOthers) {
  LockTable table(3, 10, LockTable::Free::OddItems);
  table.freeCategory(2);
  // Neither 0 nor 9 is in the range 1 to 3. The loop then shows that categories 1 and 3 still have
  // only their odd items free.
  table.freeCategory(0);  // ignored
  table.freeCategory(9);
  for (int item = 1; item <= 10; ++item) {
    EXPECT_TRUE(table.isFree(2, item)) << item;
    EXPECT_EQ(table.isFree(1, item), item % 2 == 1) << item;
    EXPECT_EQ(table.isFree(3, item), item % 2 == 1) << item;
  }
}

class ItemStripTest : public StripSceneTest {
 protected:
  ItemStrip* strip() const { return scene->strip; }
  eng::Vec2 itemCentre(int item) const { return probe::WorldCentre(strip()->item(item)); }
  // The offset is 0 at the left end and falls below zero as the strip scrolls towards its right
  // end, where it equals rightEnd(), itself negative.
  float innerX() const { return strip()->getInnerPosition().x; }
  float rightEnd() const { return strip()->getMinOffset().x; }
};

TEST_F(ItemStripTest, ItemsAreNumberedButtonsInARowWithBadgesOnTheLockedOnes) {
  ASSERT_EQ(strip()->itemCount(), 10);
  EXPECT_EQ(strip()->item(0), nullptr);
  EXPECT_EQ(strip()->item(11), nullptr);
  for (int item = 1; item <= 10; ++item) {
    eng::ui::Button* button = strip()->item(item);
    EXPECT_EQ(button->getTag(), item);
    EXPECT_EQ(button->getContentSize(), eng::Size(100, 100));
    // Centres are 180 apart from x = 100, so item 10 stands at 1720, and buttons 100 wide leave
    // gaps of 80.
    EXPECT_EQ(button->getPosition(), eng::Vec2(100.0f + 180 * (item - 1), 110));
    const eng::Rect box = button->getBoundingBox();  // the position is the item's centre
    EXPECT_EQ(eng::Vec2(box.getMidX(), box.getMidY()), button->getPosition());
    EXPECT_EQ(button->getZoomScale(), 0);
    EXPECT_EQ(strip()->isBadgeShown(item), item % 2 == 0) << item;
    // A free item has its badge too, scaled to 0, so badge() can be read for every item and a
    // badge is shown or hidden by scale alone.
    EXPECT_EQ(strip()->badge(item)->getScaleX(), item % 2 == 0 ? 0.8f : 0.0f);
    // Measured inside the item: half its width, and 35 below its middle, which is 50 - 35 = 15 for
    // a height of 100.
    EXPECT_NEAR(strip()->badge(item)->getPosition().x, 50, 1e-3);
    EXPECT_NEAR(strip()->badge(item)->getPosition().y, 15, 1e-3);
  }
}

TEST_F(ItemStripTest, ATapChoosesAFreeItemAndALockedOneOffersTheReward) {
  tapDesign(itemCentre(1));
  tapDesign(itemCentre(3));
  EXPECT_EQ(scene->chosen, (std::vector<int>{1, 3}));
  // Item 2 is locked, so the tap leaves `chosen` as it was; it counts as an offer and reaches the
  // host as an alert.
  tapDesign(itemCentre(2));
  EXPECT_EQ(scene->chosen, (std::vector<int>{1, 3}));
  EXPECT_EQ(scene->offers, 1);
  EXPECT_EQ(host().count("showNativeAlert"), 1);
}

TEST_F(ItemStripTest, ADragScrollsTheStripAndChoosesNothing) {
  dragDesign(itemCentre(3), {itemCentre(3).x - 300, itemCentre(3).y}, 0.3);
  // Lets any movement after the release run out. The bound below is loose on purpose: a drag of
  // 300 has to leave the strip more than 100 along.
  driver().wait(1.0);
  EXPECT_TRUE(scene->chosen.empty());
  EXPECT_LT(innerX(), -100);
}

TEST_F(ItemStripTest, NewPicturesAndLocksForAnotherCategory) {
  // Freed before the category is opened, so that the badges set on opening already see the new
  // locks.
  scene->locks.freeCategory(2);
  scene->OpenCategory(2);
  for (int item = 1; item <= 10; ++item) {
    const eng::SpriteFrame& frame = strip()->item(item)->getRendererNormal()->getSpriteFrame();
    ASSERT_TRUE(frame.valid()) << item;
    EXPECT_EQ(frame.name, "HA_thumb2" + std::to_string(item) + ".png");
    EXPECT_FALSE(strip()->isBadgeShown(item)) << item;
    // The larger picture answers wherever it is drawn; the badge keeps its place on the item.
    const eng::ui::Button* button = strip()->item(item);
    const eng::Size size = button->getContentSize();
    EXPECT_EQ(size, button->getRendererNormal()->getContentSize());
    // The same rule as for the first pictures, now worked out from each picture's own size.
    EXPECT_NEAR(strip()->badge(item)->getPosition().x, size.width / 2, 1e-3);
    EXPECT_NEAR(strip()->badge(item)->getPosition().y, size.height / 2 - 35, 1e-3);
  }
  // Category 3 was not freed, so item 10, an even one, must get back the badge that category 2 had
  // hidden.
  scene->OpenCategory(3);
  EXPECT_TRUE(strip()->isBadgeShown(10));
}

TEST_F(ItemStripTest, SweepShowsTheRightEndAtOnceThenGlidesBackAfterTheWait) {
  // A wait of 0.2 s and a glide of 2 s. The checks fall at 0 s, at 0.15 s (waiting), at 1.2 s (0.2
  // + 1.0, half way) and at 2.3 s, just past the end at 2.2 s.
  strip()->sweep(StripEnd::Right, StripEnd::Left, 0.2f, 2.0f);
  EXPECT_NEAR(innerX(), rightEnd(), 0.5);
  driver().wait(0.15);
  EXPECT_NEAR(innerX(), rightEnd(), 0.5);  // still waiting
  driver().wait(1.05);                     // halfway through the glide, which has no easing
  // Allows 5% of the whole travel either way, as the clock advances in frames.
  EXPECT_NEAR(innerX(), rightEnd() / 2, 0.05f * -rightEnd());
  driver().wait(1.1);
  EXPECT_NEAR(innerX(), 0, 0.5);
  EXPECT_EQ(strip()->getNumberOfRunningActions(), 0);  // the wait is a timer, not an action
}

TEST_F(ItemStripTest, ScrollToAnEndWithoutTimeJumps) {
  // No time passes before the check, so the strip has to be at the end when the call returns.
  strip()->scrollToEnd(StripEnd::Right, 0);
  EXPECT_NEAR(innerX(), rightEnd(), 0.5);
  strip()->scrollToEnd(StripEnd::Left, 0.1f);
  driver().wait(0.2);
  EXPECT_NEAR(innerX(), 0, 0.5);
}

}  // namespace
