// The level screen: which levels are open, the page sweep, the reward for a closed level, and
// what a tap on a level does, driven by touches and the clock.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "menus/level_screen.h"
#include "support/case_name.h"
#include "support/game_fixture.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

constexpr eng::Vec2 kPageCentre{320, 535};  // centre of the page view, where each level sits

class LevelScreenTest : public GameFixture {
 protected:
  void SetUp() override { launch(640, 1136); }

  // A later visit of the run with the given progress.
  void showLaterVisit(int unlockLevel) {
    eng::director().getStore().setIntegerForKey("UnlockLevel", unlockLevel);
    isFirst = false;
    show();
    driver().wait(0.5);  // the scroll to the highest open page is done
  }
  void show() {
    showScene(kLevelScreen);
    ASSERT_EQ(sceneName(), "LevelScreen");
    screen = probe::RunningLayer<LevelScreen>();
    ASSERT_NE(screen, nullptr);
  }
  // Counts how often the first level's scene is built.
  void countLevelOneEntries() {
    registerScene(kHandClean, [this](const SceneContext&) {
      ++levelOneBuilt;
      auto scene = eng::Scene::create();
      scene->setName("LevelOne");
      return scene;
    });
  }
  float innerX() const { return screen->pageView()->getInnerPosition().x; }
  bool isOpen(int level) const { return screen->lockBadge(level)->getScaleX() == 0; }
  void turnToNextPage() {
    dragDesign({560, 535}, {80, 535}, 0.3);
    driver().wait(0.6);
  }
  int taps() const { return probe::Count(effects(), "Tap Button New.mp3"); }

  LevelScreen* screen = nullptr;
  int levelOneBuilt = 0;
};

TEST_F(LevelScreenTest, FreshInstallOpensOnlyLevelOneAndSweepsFromTheLastPage) {
  show();
  EXPECT_FALSE(isFirst);
  EXPECT_TRUE(isOpen(1));
  for (int level = 2; level <= 10; ++level) EXPECT_FALSE(isOpen(level)) << level;

  EXPECT_EQ(screen->pageView()->getCurrentPageIndex(), 9);
  EXPECT_NEAR(innerX(), -9 * 640, 1);
  driver().wait(1.0);
  EXPECT_LT(innerX(), -1);  // still on its way back
  EXPECT_GT(innerX(), -9 * 640 + 1);
  driver().wait(1.2);  // 0.1 s wait + 2.0 s sweep have passed
  EXPECT_NEAR(innerX(), 0, 1);
  EXPECT_EQ(screen->pageView()->getCurrentPageIndex(), 0);
}

struct VisitCase {
  int unlockLevel;
  int page;
};

class LevelScreenVisitTest : public LevelScreenTest,
                             public ::testing::WithParamInterface<VisitCase> {};

TEST_P(LevelScreenVisitTest, LaterVisitOpensLevelsUpToTheProgressAndShowsItsPage) {
  const VisitCase c = GetParam();
  showLaterVisit(c.unlockLevel);
  for (int level = 1; level <= 10; ++level)
    EXPECT_EQ(isOpen(level), level <= c.unlockLevel) << level;
  EXPECT_EQ(screen->pageView()->getCurrentPageIndex(), c.page);
  EXPECT_NEAR(innerX(), -640.0f * c.page, 1);
}

// 11 is the progress after level 10 has been started: there is no eleventh page.
INSTANTIATE_TEST_SUITE_P(Progress, LevelScreenVisitTest,
                         ::testing::Values(VisitCase{1, 0}, VisitCase{4, 3}, VisitCase{11, 9}),
                         [](const auto& info) {
                           return std::string("Unlock" + std::to_string(info.param.unlockLevel));
                         });

TEST_F(LevelScreenTest, RewardOpensTheLastClosedLevelTapped) {
  showLaterVisit(1);
  turnToNextPage();
  ASSERT_EQ(screen->pageView()->getCurrentPageIndex(), 1);
  tapDesign(kPageCentre);  // level 2
  turnToNextPage();
  ASSERT_EQ(screen->pageView()->getCurrentPageIndex(), 2);
  tapDesign(kPageCentre);  // level 3
  ASSERT_EQ(host().count("showNativeAlert"), 2);
  EXPECT_EQ(probe::LastCall(host(), "showNativeAlert").args,
            (std::vector<std::string>{"Get for free", "Watch a video ad to unlock this for free",
                                      "", "Yes", "No"}));
  EXPECT_EQ(screen->pendingLevel(), 3);

  ASSERT_TRUE(host().dismissLastAlert(-1));
  driver().step(1);
  ASSERT_EQ(host().count("ShowRewardAd"), 1);
  EXPECT_EQ(probe::LastCall(host(), "ShowRewardAd").args, std::vector<std::string>{"video"});
  ASSERT_TRUE(host().grantLastReward());
  driver().step(2);

  EXPECT_TRUE(isOpen(3));
  EXPECT_FALSE(isOpen(2));
  EXPECT_TRUE(isLevelUnlocked[3]);
  EXPECT_FALSE(isLevelUnlocked[2]);
  EXPECT_FALSE(isCheckUnlock);
  EXPECT_FALSE(screen->isUpdateScheduled());
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), 1);
}

TEST_F(LevelScreenTest, AnsweringNoKeepsTheLevelClosed) {
  showLaterVisit(1);
  turnToNextPage();
  tapDesign(kPageCentre);
  ASSERT_TRUE(host().dismissLastAlert(-2));
  driver().step(2);
  EXPECT_EQ(host().count("ShowRewardAd"), 0);
  EXPECT_FALSE(isOpen(2));
  EXPECT_FALSE(screen->isUpdateScheduled());
}

TEST_F(LevelScreenTest, TapOnAnOpenLevelSelectsItOnce) {
  countLevelOneEntries();
  showLaterVisit(1);
  tapDesign(kPageCentre);
  driver().wait(0.2);
  tapDesign(kPageCentre);  // within the 0.5 s before the scene change
  EXPECT_EQ(taps(), 1);
  EXPECT_EQ(probe::Count(effects(), "ToolDone.mp3"), 1);
  EXPECT_EQ(screen->chosenLevel(), 1);
  EXPECT_EQ(sceneOfLevel(1), kHandClean);  // where the tapped level leads
  driver().wait(0.5);
  EXPECT_EQ(levelOneBuilt, 1);
  EXPECT_EQ(sceneName(), "LevelOne");
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), 2);
}

TEST_F(LevelScreenTest, OnlyTheEndOfATapSelects) {
  countLevelOneEntries();
  showLaterVisit(1);
  const eng::Vec2 at = toWindow(kPageCentre);
  driver().down(at.x, at.y);
  driver().move(at.x + 2, at.y + 1);
  driver().wait(0.6);
  EXPECT_EQ(taps(), 0);
  EXPECT_EQ(requestedScene(), kLevelScreen);
  driver().up(at.x + 2, at.y + 1);
  EXPECT_EQ(taps(), 1);
  driver().wait(0.6);
  EXPECT_EQ(levelOneBuilt, 1);
}

TEST_F(LevelScreenTest, DragThatTurnsThePageSelectsNothing) {
  countLevelOneEntries();
  showLaterVisit(1);
  turnToNextPage();  // starts on level 1, which gets a cancelled touch
  EXPECT_EQ(taps(), 0);
  EXPECT_EQ(host().count("showNativeAlert"), 0);
  EXPECT_EQ(screen->pageView()->getCurrentPageIndex(), 1);
  driver().wait(0.6);
  EXPECT_EQ(levelOneBuilt, 0);
}

TEST_F(LevelScreenTest, HomeButtonAndBackKeyLeadToTheTitle) {
  showLaterVisit(1);
  tapDesign(probe::WorldCentre(screen->homeButton()));
  driver().wait(0.3);
  EXPECT_EQ(sceneName(), "LevelScreen");
  driver().wait(0.2);
  EXPECT_EQ(sceneName(), "MainScreen");

  showLaterVisit(1);
  driver().wait(1.6);  // the back-key listener exists 2 s after the screen
  driver().back();
  driver().step(1);
  EXPECT_EQ(sceneName(), "MainScreen");
  EXPECT_EQ(requestedScene(), kMainScreen);
}

}  // namespace
