// The level screen as a returning player uses it, at the four window shapes: with progress
// stored up to level 10, play is found on the title screen, then each of the ten cards is brought
// onto the screen by swiping the page view, found and tapped; what the screen then shows must be
// that level's activity (a picture only it shows, and its opening frame held against a
// reference), and its menu button leads back to the level screen.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "support/frame_reference.h"
#include "tests/look/sighted_look_player.h"

using namespace wedding;

namespace {

constexpr int kLevels = 10;

// A picture that shows only in the level's activity as it opens (none for the leg decoration,
// whose feet and strip look like other scenes' parts; its opening frame tells it).
struct Signature {
  const char* name;
  Look picture;
  double maxScore;
};

const Signature kSignatures[kLevels + 1] = {
    {"", {"", ""}, 0},
    {"hand cleaning", {"HandClean", "Spa_PanelFoamBotle.png"}, 25},
    {"leg cleaning", {"HandClean", "Spa_PanelFoamBotle.png"}, 25},
    {"face spa", {"SpaView", "spa_soap.png"}, 10},
    {"hand mehndi", {"MehndiView", "Mehndi_Selection11.png"}, 14},
    {"hand jewellery", {"MehndiView", "HA_thumb110.png"}, 14},  // the hand chain icon
    {"leg mehndi", {"MehndiView", "Mehndi_Selection21.png"}, 14},
    {"leg jewellery", {"", ""}, 0},
    {"makeup", {"Makeup", "MV_MainTool1.png"}, 10},
    {"dress-up", {"GirlDressup", "GD_Thumb1.png", 0.64f}, 14},
    {"photo shoot", {"Common", "PS_BtnCamera.png"}, 10},
};

class SightedLevelWalk : public SightedLookTest {};

TEST_P(SightedLevelWalk, EachCardOpensItsActivity) {
  eng::director().getStore().setIntegerForKey("UnlockLevel", kLevels);
  eng::director().getStore().flush();
  relaunch();
  driver().wait(2.5);  // the title screen's buttons have slid in
  const PictureMatch play = findPulsing(look(), {"MainScreen", "MainPlay.png"});
  ASSERT_TRUE(play.found) << "no play button on the title screen (best score " << play.score << ")";
  touch(play.centre);
  driver().wait(4.0);  // the level screen and its first sweep

  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(openLevelCard(level));
    driver().wait(2.5);  // the activity's opening moves are over
    const eng::Image frame = look();
    const Signature& expected = kSignatures[level];
    if (expected.picture.folder[0] != '\0') {
      const PictureMatch sign = find(frame, expected.picture, {}, expected.maxScore);
      EXPECT_TRUE(sign.found) << "level " << level << " did not open the " << expected.name << " ("
                              << expected.picture.name << " best score " << sign.score << ")";
      if (!sign.found) stuck(frame, "level-" + std::to_string(level));
    }
    char step[16];
    std::snprintf(step, sizeof step, "%02d-level%d", level, level);
    EXPECT_TRUE(MatchesReference(frame, reference("walk", step)));
    ASSERT_TRUE(leaveByMenu()) << "no way back from level " << level;
  }
  EXPECT_NE(levelShown(look()), 0) << "the last menu button did not lead to the level screen";
}

// A fresh install: level 2's card shows its lock; a tap offers a video, and once it is watched
// the card shows unlocked and opens the leg cleaning.
TEST_P(SightedLevelWalk, LockedCardOpensAfterTheVideo) {
  showScene(kLevelScreen);
  driver().wait(2.5);  // the first visit's sweep back to level 1
  const float y = height() / 2.0f;
  swipe({0.8f * width(), y}, {0.2f * width(), y});
  driver().wait(0.6);
  eng::Image frame = look();
  PictureMatch card = findLockedCard(frame, 2);
  ASSERT_TRUE(card.found) << "level 2's card is not on screen under its lock (best score "
                          << card.score << ")";
  touch(card.centre);
  driver().wait(0.5);
  ASSERT_TRUE(host().dismissLastAlert(-1)) << "the locked card offered no video";
  driver().step(1);
  ASSERT_TRUE(host().grantLastReward());
  driver().step(2);
  frame = look();
  ASSERT_EQ(levelShown(frame, &card), 2) << "the card still shows its lock after the video";
  touch(card.centre);
  driver().wait(3.1);
  const Signature& expected = kSignatures[2];
  const PictureMatch sign = find(look(), expected.picture, {}, expected.maxScore);
  EXPECT_TRUE(sign.found) << "the opened card did not start the " << expected.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, SightedLevelWalk, ::testing::ValuesIn(SightedShapes()),
                         SightedShapeCase);

}  // namespace
