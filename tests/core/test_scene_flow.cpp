// Scene flow: the entry rule, the variants, the completion rule and the lock test.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

class SceneFlowTest : public GameFixture {
 protected:
  void SetUp() override {
    launch();
    // Stand-in scenes of the test's own, one per scene number, named by number.
    for (int n = 0; n <= 11; ++n)
      registerScene(n, [this, n](const SceneContext& context) {
        built = context;
        auto s = eng::Scene::create();
        s->setName("scene" + std::to_string(n));
        return s;
      });
  }
  SceneContext built;  // what the last scene was built with
  int unlockLevel() { return eng::director().getStore().getIntegerForKey("UnlockLevel"); }
  void setUnlockLevel(int v) { eng::director().getStore().setIntegerForKey("UnlockLevel", v); }
};

// Progress rises only when the scene entered is exactly one above it. With 5 unlocked, scene 6
// gives 6, while scene 4 leaves 5; with 3 unlocked, skipping ahead to 8 leaves 3.
TEST_F(SceneFlowTest, EntryRuleRaisesProgressOnlyForTheHighestOpenLevel) {
  struct Case {
    int unlock, sceneNo, expected;
  };
  const Case cases[] = {{1, 2, 2}, {5, 4, 5}, {5, 6, 6}, {10, 11, 11},
                        {3, 8, 3}, {4, 1, 4}, {4, 0, 4}};
  for (const Case& c : cases) {
    setUnlockLevel(c.unlock);
    showScene(c.sceneNo);
    EXPECT_EQ(unlockLevel(), c.expected) << "unlock " << c.unlock << " scene " << c.sceneNo;
    EXPECT_EQ(sceneName(), "scene" + std::to_string(c.sceneNo));
  }
}

TEST_F(SceneFlowTest, HandAndLegVariants) {
  const std::pair<int, Limb> cases[] = {{2, Limb::kHand}, {3, Limb::kLeg},  {5, Limb::kHand},
                                        {7, Limb::kLeg},  {6, Limb::kHand}, {8, Limb::kLeg},
                                        {4, Limb::kNone}};
  for (auto [sceneNo, limb] : cases) {
    showScene(sceneNo);
    EXPECT_EQ(built.limb, limb) << sceneNo;
  }
}

TEST_F(SceneFlowTest, AScreenIsBuiltWithTheLaunchFitAndItsRowsLevel) {
  launch(1080, 2340);
  for (int n = 0; n <= 11; ++n)
    registerScene(n, [this](const SceneContext& context) {
      built = context;
      return eng::Scene::create();
    });
  showScene(kSpa);
  EXPECT_EQ(built.level, 3);
  EXPECT_FLOAT_EQ(built.fit.scaleY, fit().scaleY);
  EXPECT_GT(built.fit.gapY, 125.0f);
  showScene(kMakeup, 4);  // a level of the test's choosing
  EXPECT_EQ(built.level, 4);
  // The loading scene fits the window too.
  SceneContext loading;
  registerLoadingScene([&loading](int, const SceneContext& context) {
    loading = context;
    return eng::Scene::create();
  });
  host().setInterstitialReady(true);
  nextView(kSpa);
  driver().step(1);
  EXPECT_FLOAT_EQ(loading.fit.gapY, built.fit.gapY);
}

TEST_F(SceneFlowTest, OutOfRangeOrMissingScreenKeepsTheCurrentScene) {
  showScene(1);
  for (int bad : {-1, 12, 100}) {
    showScene(bad);
    EXPECT_EQ(sceneName(), "scene1");
  }
  registerScene(9, nullptr);
  setUnlockLevel(8);
  showScene(9);
  EXPECT_EQ(sceneName(), "scene1");
  EXPECT_EQ(unlockLevel(), 8) << "no screen entered, no progress";
  EXPECT_TRUE(logged("scene 9 has no screen yet"));
}

TEST_F(SceneFlowTest, CompletionRuleAndRewardUnlocksDoNotPersist) {
  setUnlockLevel(3);
  applyCompletionRule(2);
  EXPECT_EQ(unlockLevel(), 3);
  applyCompletionRule(3);
  EXPECT_EQ(unlockLevel(), 4);
  applyCompletionRule(8, 9);
  EXPECT_EQ(unlockLevel(), 4);

  isLevelUnlocked[7] = true;
  EXPECT_TRUE(isLevelOpen(7));
  EXPECT_TRUE(isLevelOpen(4));
  EXPECT_FALSE(isLevelOpen(5));
  showScene(8);  // a reward-opened level leaves the progress alone
  EXPECT_EQ(unlockLevel(), 4);
  relaunch();
  EXPECT_FALSE(isLevelUnlocked[7]);
}

TEST_F(SceneFlowTest, NextViewNeverStrandsThePlayerOnTheLoadingScene) {
  registerLoadingScene([](int, const SceneContext&) {
    auto s = eng::Scene::create();
    s->setName("Loading");
    return s;
  });
  host().setInterstitialReady(true);
  showScene(1);
  registerScene(9, nullptr);  // a level whose screen is not built
  nextView(9);
  driver().step(1);
  EXPECT_EQ(sceneName(), "scene1");
  nextView(4);  // a level with a screen still goes through the interstitial
  driver().step(1);
  EXPECT_EQ(sceneName(), "Loading");
}

TEST_F(SceneFlowTest, NextViewWithoutInterstitialChangesAtOnce) {
  nextView(1);
  driver().step(1);
  EXPECT_EQ(sceneName(), "scene1");
}

}  // namespace

// A scene whose content is fetched is built when it has come, with the entry rule applied
// then; content that comes after the player moved on builds nothing.
TEST_F(SceneFlowTest, ContentGateBuildsTheSceneOnceItsContentCame) {
  std::set<int> present = {0, 1};
  std::vector<std::pair<int, std::function<void()>>> asked;
  setContentGate([&](int sceneNo, std::function<void()> ready) {
    if (present.count(sceneNo)) return true;
    asked.emplace_back(sceneNo, std::move(ready));
    return false;
  });
  auto arrive = [&](size_t request) {
    present.insert(asked[request].first);
    asked[request].second();
    driver().step(1);
  };
  setUnlockLevel(1);
  showScene(1);
  showScene(2);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, 2);
  EXPECT_EQ(sceneName(), "scene1") << "the level screen stays while level 1's content comes";
  EXPECT_EQ(unlockLevel(), 1) << "nothing is entered before it is built";
  arrive(0);
  EXPECT_EQ(sceneName(), "scene2");
  EXPECT_EQ(unlockLevel(), 2);

  showScene(3);
  ASSERT_EQ(asked.size(), 2u);
  showScene(1);  // the player went back before the content came
  arrive(1);
  EXPECT_EQ(sceneName(), "scene1");
  EXPECT_EQ(asked.size(), 2u);
  setContentGate(nullptr);
}

// A level built ahead of its change (while the card's tap plays) goes through the gate too: the
// gate hears of it when its content is in, and one built before its content came is not shown
// but built again once the content is there.
TEST_F(SceneFlowTest, PreparedViewGoesThroughTheContentGate) {
  std::set<int> present = {0, 1, 2};
  std::vector<std::pair<int, std::function<void()>>> asked;
  std::vector<int> heard;
  setContentGate([&](int sceneNo, std::function<void()> ready) {
    heard.push_back(sceneNo);
    if (present.count(sceneNo)) return true;
    asked.emplace_back(sceneNo, std::move(ready));
    return false;
  });
  setUnlockLevel(2);
  showScene(1);
  heard.clear();
  nextView(2, prepareView(2));
  driver().step(1);
  EXPECT_EQ(sceneName(), "scene2");
  EXPECT_EQ(heard, std::vector<int>{2}) << "the gate hears of the level built ahead";

  showScene(1);
  nextView(3, prepareView(3));  // its content has not come
  driver().step(1);
  EXPECT_EQ(sceneName(), "scene1") << "the level screen stays while level 2's content comes";
  ASSERT_EQ(asked.size(), 1u);
  present.insert(3);
  asked[0].second();
  driver().step(1);
  EXPECT_EQ(sceneName(), "scene3");
  setContentGate(nullptr);
}
