// Setting up the jewellery screen and moving between its states: the completion rule, the
// pieces worn from the start, the strip that slides in and out, and a close button that cannot
// carry the panel away twice.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/director.h"
#include "overlay/activity_overlay.h"
#include "support/case_name.h"
#include "support/node_by_name.h"
#include "tests/look/look_nodes.h"
#include "tests/look/test_hand_decoration_player.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

// The stored and selected levels before the scene is shown, and the stored level expected
// afterwards. With 7 and 7 the store rises to 8; with 9 and 7 it stays 9. With 5 and 5 entry
// already makes it 6, which no longer equals the selected 5, so set-up adds nothing more.
struct UnlockCase {
  int stored, selected, expected;
};

// Has no SetUp that opens the screen, because each case must pass its own levels to open.
class DecorationUnlock : public DecorationTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(DecorationUnlock, SetUpRaisesTheStoredLevelOnlyWhenItIsTheSelectedOne) {
  const UnlockCase& c = GetParam();
  open(true, 640, 1136, c.stored, c.selected);
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), c.expected);
}

// Scene 6 is entered with the scene flow's own rule first (5 becomes 6 on entry).
INSTANTIATE_TEST_SUITE_P(Levels, DecorationUnlock,
                         ::testing::Values(UnlockCase{7, 7, 8}, UnlockCase{9, 7, 9},
                                           UnlockCase{5, 5, 6}, UnlockCase{6, 5, 6}),
                         [](const auto& info) {
                           return std::string("Stored" + std::to_string(info.param.stored) +
                                              "Selected" + std::to_string(info.param.selected));
                         });

class DecorationStates : public DecorationTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    open(GetParam(), 1080, 2340);
    driver().wait(2.5);
    width = eng::director().getWinSize().width;
  }
  // The resting state with the strip closed: the strip lies 500 below its open height of 120, and
  // the close button one window width to the right of its open place at 585. The tolerance is
  // tight, so call this only after the slides have ended.
  void expectIconsShown() {
    for (int c = 1; c <= 3; ++c)
      EXPECT_NEAR(IconOf(deco(), c)->getPositionY(), 230 - fit().gapY, 1e-3);
    EXPECT_NEAR(deco()->itemStrip()->getPositionY(), -380 - fit().gapY, 1e-3);
    EXPECT_NEAR(NodeNamed<eng::ui::Button>(deco(), "close")->getPositionX(), width + 585, 1e-3);
  }
  float width = 0;
};

// The first pieces are worn without being chosen, so they must not count towards completion.
TEST_P(DecorationStates, StartsWearingTheFirstPiecesWithNothingCounted) {
  for (int c = 1; c <= 3; ++c) {
    EXPECT_TRUE(wears(c, 1)) << c;
    EXPECT_FALSE(deco()->isUsed(c));
  }
  EXPECT_EQ(deco()->usedCount(), 0);
  EXPECT_EQ(deco()->openCategory(), 1);
  expectIconsShown();
}

// Uses category 3 because 1 is already the open category at the start, and a tap that did nothing
// would go unnoticed.
TEST_P(DecorationStates, AnIconOpensItsStripAndCloseBringsTheIconsBack) {
  openCategory(3);
  EXPECT_EQ(deco()->openCategory(), 3);
  EXPECT_NEAR(deco()->itemStrip()->getPositionY(), 120 - fit().gapY, 1e-3);
  EXPECT_NEAR(NodeNamed<eng::ui::Button>(deco(), "close")->getPositionX(), 585, 1e-3);
  EXPECT_NEAR(deco()->itemStrip()->getInnerPosition().x, 0, 1e-3) << "opens at its left end";
  for (int c = 1; c <= 3; ++c) EXPECT_LT(IconOf(deco(), c)->getPositionY(), -200);
  closeStrip();
  expectIconsShown();
  EXPECT_EQ(deco()->openCategory(), 3) << "closing keeps the category";
}

// The second tap comes 0.1 s later, well within the 0.6 s allowed for the slides, and aims at the
// button's place at that moment. A panel carried away twice would miss the exact places checked by
// expectIconsShown.
TEST_P(DecorationStates, ASecondCloseWhileTheFirstStillSlidesIsIgnored) {
  openCategory(2);
  tapNode(NodeNamed<eng::ui::Button>(deco(), "close"));
  driver().wait(0.1);
  tapNode(NodeNamed<eng::ui::Button>(deco(), "close"));
  driver().wait(1.0);
  expectIconsShown();
  openCategory(1);  // and the icons still work
  EXPECT_EQ(deco()->openCategory(), 1);
}

// No jewellery is chosen first, so leaving must not depend on completion.
TEST_P(DecorationStates, TheNextButtonLeadsToTheLevelScreenFromTheStart) {
  tapNode(deco()->hints()->nextButton());
  driver().wait(0.5);
  EXPECT_EQ(sceneName(), "LevelScreen");
}

// The key only raises the alert titled "Back"; until it is answered the scene stays.
TEST_P(DecorationStates, TheBackKeyAsksTheOverlaysQuestion) {
  driver().back();
  driver().step(1);
  ASSERT_EQ(host().count("showNativeAlert"), 1);
  EXPECT_EQ(probe::LastCall(host(), "showNativeAlert").args.at(0), "Back");
  EXPECT_EQ(sceneName(), "HandDecoration");
}

INSTANTIATE_TEST_SUITE_P(Variants, DecorationStates, ::testing::ValuesIn(DecorationVariants()),
                         [](const auto& info) { return info.param ? "Hands" : "Feet"; });

}  // namespace
