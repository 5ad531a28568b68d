// The cleaning scene played to the end through touches on both limbs, the level progress it
// raises only at the frontier, and the way a fresh install reaches it through the level screen.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/director.h"
#include "menus/level_screen.h"
#include "overlay/activity_overlay.h"
#include "support/case_name.h"
#include "support/node_by_name.h"
#include "tests/handcare/clean_player.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;
using namespace clean;

namespace {

int StoredProgress() {
  return eng::director().getStore().getIntegerForKey("UnlockLevel");
}

bool NextButtonShows(const LimbCleanView* view) {
  const eng::Sprite* next = view->hints()->nextButton();
  return next->isVisible() && next->getScaleX() > 0.5f;
}

struct FrontierCase {
  bool hand;
  int unlockLevel;  // "UnlockLevel" while the limb is cleaned (SelectedLevel: 1 hand, 2 leg)
  int expected;     // "UnlockLevel" after the end
};

class CleanFrontier : public CleanTest, public ::testing::WithParamInterface<FrontierCase> {};

TEST_P(CleanFrontier, PlaysToTheEndAndRaisesTheProgressOnlyAtTheFrontier) {
  const FrontierCase& c = GetParam();
  openClean(c.hand, 640, 1136, c.unlockLevel);
  // Entering the highest open level has already opened the next one; the progress the end
  // finds is set again here, so the end's own rule is what the test sees.
  eng::director().getStore().setIntegerForKey("UnlockLevel", c.unlockLevel);
  EXPECT_EQ(NodesNamed<eng::Sprite>(view(), "drop").size(), c.hand ? 24u : 30u);
  playToSecondTowel();
  EXPECT_FALSE(NodeNamed<eng::Sprite>(view(), "scratches")->isVisible());
  if (!c.hand) {
    // The leg is not done before its nail file.
    driver().wait(1.0);
    EXPECT_EQ(StoredProgress(), c.unlockLevel);
    EXPECT_FALSE(NextButtonShows(view()));
    playNailFile();
  }
  driver().wait(1.0);
  EXPECT_TRUE(NextButtonShows(view()));
  EXPECT_EQ(StoredProgress(), c.expected);
  for (const eng::Sprite* dirt : NodesNamed<eng::Sprite>(view(), "nailDirt"))
    EXPECT_EQ(dirt->getOpacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(Limbs, CleanFrontier,
                         ::testing::Values(FrontierCase{true, 1, 2}, FrontierCase{true, 4, 4},
                                           FrontierCase{false, 2, 3}, FrontierCase{false, 7, 7},
                                           FrontierCase{false, 1, 1}),
                         [](const auto& info) {
                           return std::string(wedding::LimbName(info.param.hand) + "Unlock" +
                                              std::to_string(info.param.unlockLevel));
                         });

class CleanFromLevelScreen : public CleanTest {
 protected:
  void tapLevelCard() {
    tapDesign({320, 535});  // the page centre, where the current page's level sits
    driver().wait(1.0);
  }
  void tapNext() {
    const eng::Vec2 at = probe::WorldCentre(view()->hints()->nextButton());
    tapDesign(at);
    driver().wait(1.5);
  }
  bool isOpen(int level) const {
    return probe::RunningLayer<LevelScreen>()->lockBadge(level)->getScaleX() == 0;
  }
};

TEST_F(CleanFromLevelScreen, FreshInstallOpensLevelOneThenLevelTwo) {
  launch(640, 1136);
  showScene(kLevelScreen);
  driver().wait(2.5);  // the sweep back to the first page
  ASSERT_TRUE(isOpen(1));
  ASSERT_FALSE(isOpen(2));
  tapLevelCard();
  ASSERT_EQ(sceneName(), "HandCleanView");
  EXPECT_EQ(view()->limb(), Limb::kHand);
  playToEnd();
  tapNext();
  ASSERT_EQ(sceneName(), "LevelScreen");
  EXPECT_TRUE(isOpen(2));
  EXPECT_FALSE(isOpen(3));

  driver().wait(0.5);  // a later visit opens on the highest open level's page
  tapLevelCard();
  ASSERT_EQ(sceneName(), "HandCleanView");
  EXPECT_EQ(view()->limb(), Limb::kLeg);
  EXPECT_FALSE(NodesNamed<eng::Sprite>(view(), "nailDirt").empty());
  playToEnd();
  tapNext();
  ASSERT_EQ(sceneName(), "LevelScreen");
  EXPECT_TRUE(isOpen(3));
}

}  // namespace
