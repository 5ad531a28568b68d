// Locked pieces and the rewarded video on both variants: badges on the even items of every
// category; a locked piece offers the video and changes nothing; a granted reward frees the
// category that was open, and only that one.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "tests/look/test_hand_decoration_player.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

constexpr int kYes = -1, kNo = -2;

class DecorationReward : public DecorationTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    open(GetParam());
    driver().wait(2.5);
  }
  int offers() { return host().count("showNativeAlert"); }
  int videos() { return host().count("ShowRewardAd"); }
  void expectBadgesOnEvenItems() {
    for (int item = 1; item <= 10; ++item)
      EXPECT_EQ(deco()->itemStrip()->isBadgeShown(item), item % 2 == 0)
          << "category " << deco()->openCategory() << " item " << item;
  }
};

TEST_P(DecorationReward, EveryCategoryOpensWithBadgesOnTheEvenItemsOnly) {
  for (int c = 1; c <= 3; ++c) {
    openCategory(c);
    expectBadgesOnEvenItems();
    closeStrip();
  }
}

TEST_P(DecorationReward, ALockedPieceOffersTheVideoAndChangesNothing) {
  openCategory(2);
  choose(4);
  ASSERT_EQ(offers(), 1);
  EXPECT_EQ(probe::LastCall(host(), "showNativeAlert").args.at(0), "Get for free");
  EXPECT_TRUE(wears(2, 1));
  ASSERT_TRUE(host().dismissLastAlert(kNo));
  driver().wait(1.5);
  EXPECT_EQ(videos(), 0);
  EXPECT_TRUE(wears(2, 1));
  EXPECT_TRUE(deco()->lockTable().isLocked(2, 4));
  EXPECT_EQ(deco()->usedCount(), 0);
  choose(4);  // still locked: offered again
  EXPECT_EQ(offers(), 2);
}

TEST_P(DecorationReward, AGrantFreesTheOpenCategoryOnly) {
  openCategory(3);
  choose(6);
  ASSERT_TRUE(host().dismissLastAlert(kYes));
  driver().step(1);
  ASSERT_EQ(videos(), 1);
  EXPECT_EQ(probe::LastCall(host(), "ShowRewardAd").args, std::vector<std::string>{"video"});
  ASSERT_TRUE(host().grantLastReward());
  driver().step(2);
  EXPECT_FALSE(isCheckUnlock);
  EXPECT_FALSE(deco()->isUpdateScheduled());
  for (int item = 1; item <= 10; ++item) {
    EXPECT_FALSE(deco()->itemStrip()->isBadgeShown(item)) << item;
    EXPECT_TRUE(deco()->lockTable().isFree(3, item)) << item;
  }
  EXPECT_TRUE(wears(3, 1)) << "the grant itself puts nothing on";
  driver().wait(0.5);  // the tapped thumbnail's pulse
  choose(6);
  EXPECT_TRUE(wears(3, 6));
  choose(10);
  EXPECT_TRUE(wears(3, 10));
  driver().wait(0.5);
  EXPECT_EQ(offers(), 1);

  // The other categories stay as they were, also after closing and opening this one again.
  closeStrip();
  openCategory(1);
  expectBadgesOnEvenItems();
  choose(2);
  EXPECT_EQ(offers(), 2);
  EXPECT_TRUE(wears(1, 1));
  ASSERT_TRUE(host().dismissLastAlert(kNo));
  closeStrip();
  openCategory(3);
  for (int item = 1; item <= 10; ++item) EXPECT_FALSE(deco()->itemStrip()->isBadgeShown(item));
}

INSTANTIATE_TEST_SUITE_P(Variants, DecorationReward, ::testing::ValuesIn(DecorationVariants()),
                         [](const auto& info) { return info.param ? "Hands" : "Feet"; });

}  // namespace
