// The reward unlock: the alert, the video request on "Yes", the grant applied once from the
// scene's per-frame update, and the cases where nothing may open.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "host/native_callbacks.h"
#include "support/game_fixture.h"
#include "tests/core/strip_scene.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;
using wedding::testing::StripScene;
using wedding::testing::StripSceneTest;

namespace {

class RewardUnlockTest : public StripSceneTest {
 protected:
  bool allFree(int category) const {
    for (int item = 1; item <= 10; ++item)
      if (scene->locks.isLocked(category, item)) return false;
    return true;
  }
};

TEST_F(RewardUnlockTest, YesAsksForTheVideoAndTheGrantOpensTheCategoryOnce) {
  tapItem(2);
  EXPECT_EQ(probe::LastCall(host(), "showNativeAlert").args,
            (std::vector<std::string>{"Get for free", "Watch a video ad to get all these for free",
                                      "", "Yes", "No"}));
  EXPECT_FALSE(scene->reward.isWatching());  // nothing is awaited before "Yes"
  ASSERT_TRUE(host().dismissLastAlert(-1));
  driver().step(1);
  EXPECT_EQ(probe::LastCall(host(), "ShowRewardAd").args, std::vector<std::string>{"video"});
  EXPECT_TRUE(scene->isUpdateScheduled());
  driver().step(30);
  EXPECT_FALSE(allFree(1));  // waiting changes nothing

  ASSERT_TRUE(host().grantLastReward());
  driver().step(1);
  EXPECT_TRUE(allFree(1));
  EXPECT_FALSE(allFree(2));
  for (int item = 1; item <= 10; ++item) EXPECT_FALSE(scene->strip->isBadgeShown(item));
  EXPECT_FALSE(isCheckUnlock);
  EXPECT_FALSE(scene->isUpdateScheduled());

  // A later grant nobody waits for stays for the next scene that waits.
  scene->OpenCategory(2);
  host_callbacks::rewardPurchased("video");
  driver().step(2);
  EXPECT_FALSE(allFree(2));
  EXPECT_TRUE(isCheckUnlock);

  tapItem(2);
  EXPECT_EQ(scene->chosen, std::vector<int>{});  // category 2's item 2 is still locked
}

TEST_F(RewardUnlockTest, NoLeavesEverythingLocked) {
  tapItem(2);
  ASSERT_TRUE(host().dismissLastAlert(-2));
  driver().step(2);
  EXPECT_EQ(host().count("ShowRewardAd"), 0);
  EXPECT_FALSE(scene->isUpdateScheduled());
  EXPECT_FALSE(allFree(1));
}

TEST_F(RewardUnlockTest, YesAfterTheSceneHasGoneAsksForNothing) {
  tapItem(2);
  showScene(kMainScreen);
  ASSERT_TRUE(host().dismissLastAlert(-1));
  driver().step(2);
  EXPECT_EQ(host().count("ShowRewardAd"), 0);
}

TEST_F(RewardUnlockTest, WithoutARewardHostAnOfferDoesNothing) {
  setRewardHost({});
  tapItem(2);
  EXPECT_EQ(host().count("showNativeAlert"), 0);
  EXPECT_FALSE(scene->isUpdateScheduled());
}

// A scene that keeps polling after a grant (the dress-up list is watched for its whole life).
class KeepWatchingNode : public eng::Node {
 public:
  int grants = 0;
  RewardUnlock reward{this, [this] { ++grants; }, RewardUnlock::AfterGrant::KeepWatching};
  void update(float) override { reward.poll(); }
};

TEST_F(RewardUnlockTest, KeepWatchingAppliesEveryGrantOnce) {
  auto node = std::make_shared<KeepWatchingNode>();
  KeepWatchingNode* watcher = scene->addChild(node);
  watcher->reward.watch();
  host_callbacks::rewardPurchased("video");
  driver().step(3);
  host_callbacks::rewardPurchased("video");
  driver().step(3);
  EXPECT_EQ(watcher->grants, 2);
  EXPECT_TRUE(watcher->reward.isWatching());
  EXPECT_FALSE(isCheckUnlock);
}

}  // namespace
