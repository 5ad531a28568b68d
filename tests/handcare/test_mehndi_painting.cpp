// The mehndi tools through touches: the cone's and the lemon's coverage, the shower's stain,
// the towel's drops, a tool put down keeping its progress, and whole playthroughs on the hands
// and the legs with the level progress raised only at the frontier.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/tools/tool_set.h"
#include "engine/director.h"
#include "engine/store.h"
#include "overlay/activity_overlay.h"
#include "support/case_name.h"
#include "support/node_by_name.h"
#include "tests/handcare/mehndi_player.h"

using namespace wedding;
using namespace wedding::mehndi;

namespace {

struct LimbCounts {
  bool hands;
  size_t points;     // coverage points
  int coneStrikes;   // points struck when the cone completes
  int lemonStrikes;  // points struck when the lemon completes
  int drops;
  int towelWipes;  // the drop that completes the towel
};
const LimbCounts kLimbCounts[] = {{true, 66, 62, 57, 54, 47}, {false, 43, 39, 34, 32, 25}};

class MehndiPainting : public MehndiTest, public ::testing::WithParamInterface<LimbCounts> {
 protected:
  void SetUp() override {
    openMehndi(GetParam().hands);
    driver().wait(2.5);
    chooseDesign(1);
    startPainting();
  }
  // Moves tool k over the coverage points until it completes; the points struck by then out of
  // the full list (the completing move strikes the last one).
  int strikesToComplete(int k) {
    for (int guard = 0; guard < 2000; ++guard) {
      const size_t left = view()->tools().points().remaining();
      if (k == kCone) {
        paintCone(1);
      } else {
        dabLemon(1);
      }
      if (view()->toolInHand() != k) return static_cast<int>(GetParam().points - left) + 1;
    }
    return -1;
  }
};

TEST_P(MehndiPainting, TheConeCompletesWithFourPointsLeftAndRevealsTheWholePaste) {
  pickTray(kCone);
  ASSERT_EQ(view()->toolInHand(), kCone);
  // The cone itself follows the finger; its tip paints up and to the left of it.
  move({300, 500});
  EXPECT_EQ(view()->tools().tool(kCone)->getPosition(), eng::Vec2(300, 500));
  EXPECT_EQ(strikesToComplete(kCone), GetParam().coneStrikes);
  EXPECT_EQ(view()->tools().points().remaining(), GetParam().points);  // refilled for the lemon
  EXPECT_EQ(view()->tools().state(kCone), TrayState::kIdle);
  liftAndSettle();
  EXPECT_TRUE(waitForTray(kLemon));
  EXPECT_EQ(view()->tools().tray(kLemon)->getPositionX(), kTrayX);
  EXPECT_EQ(view()->tools().tray(kCone)->getPositionX(), kTrayX - 640);
}

TEST_P(MehndiPainting, OneStrokeStrikesOnePointHoweverLong) {
  pickTray(kCone);
  const size_t before = view()->tools().points().remaining();
  const auto& points = view()->tools().points().points();
  move(points.front() - kConeStamp);
  move(points.back() - kConeStamp);  // across the whole limb in one move
  EXPECT_EQ(view()->tools().points().remaining(), before - 2);
}

TEST_P(MehndiPainting, TheLemonNeedsItsOwnBoxOverAllButNinePoints) {
  playCone();
  ASSERT_TRUE(waitForTray(kLemon));
  pickTray(kLemon);
  ASSERT_EQ(view()->toolInHand(), kLemon);
  driver().step(2);  // the pointing hand sweeps between the two limbs while the lemon is held
  EXPECT_NE(view()->hints()->hintHand()->getPosition(), eng::Vec2(10000, 10000));
  EXPECT_EQ(strikesToComplete(kLemon), GetParam().lemonStrikes);
  liftAndSettle();
  // The clock comes in and turns once; then the shower's tray slides in and the clock leaves.
  driver().wait(1.0);
  EXPECT_EQ(NodeNamed<eng::Sprite>(view(), "clock")->getPositionX(), kClockPos.x + kClockTravel.x);
  EXPECT_TRUE(waitForTray(kShower));
  EXPECT_TRUE(waitUntil(
      [this] { return NodeNamed<eng::Sprite>(view(), "clock")->getPositionX() == kClockPos.x; },
      2.0));
}

TEST_P(MehndiPainting, TheShowerStainsOnlyInsideTheLimbAreaAndCompletesOnThe251stMove) {
  playCone();
  playLemon();
  ASSERT_TRUE(waitForTray(kShower));
  pickTray(kShower);
  shower(40, false);  // outside the area: drops show, the stain stays
  EXPECT_EQ(NodesNamed<eng::Sprite>(view(), "stain")[0]->getOpacity(), 0);
  int moves = shower(1000, true);
  EXPECT_EQ(moves, 251);
  EXPECT_EQ(view()->toolInHand(), kNoTool);
  EXPECT_EQ(NodesNamed<eng::Sprite>(view(), "stain")[1]->getOpacity(), 255);
  EXPECT_EQ(NodesNamed<eng::Sprite>(view(), "paste")[0]->getOpacity(), 0);
  for (eng::Sprite* drop : NodesNamed<eng::Sprite>(view(), "drop"))
    EXPECT_EQ(drop->getOpacity(), 255);
}

TEST_P(MehndiPainting, TheTowelCompletesOnItsDropAndTheRestVanish) {
  playCone();
  playLemon();
  playShower();
  ASSERT_TRUE(waitForTray(kTowel));
  pickTray(kTowel);
  int wiped = 0;
  while (view()->toolInHand() == kTowel && wiped < 200) {
    const int before = wipedDrops();
    dryDrops(1);
    if (view()->toolInHand() == kTowel && wipedDrops() == before) break;
    ++wiped;
  }
  EXPECT_EQ(wiped, GetParam().towelWipes);
  for (eng::Sprite* drop : NodesNamed<eng::Sprite>(view(), "drop"))
    EXPECT_EQ(drop->getOpacity(), 0);
}

TEST_P(MehndiPainting, AToolPutDownKeepsItsProgress) {
  pickTray(kCone);
  paintCone(10);
  const size_t left = view()->tools().points().remaining();
  liftAndSettle();
  EXPECT_EQ(view()->toolInHand(), kNoTool);
  EXPECT_EQ(view()->tools().state(kCone), TrayState::kActive);
  EXPECT_EQ(view()->tools().points().remaining(), left);
  pickTray(kCone);
  paintCone();
  liftAndSettle();
  playLemon();
  ASSERT_TRUE(waitForTray(kShower));
  pickTray(kShower);
  shower(100);
  liftAndSettle();
  EXPECT_EQ(NodesNamed<eng::Sprite>(view(), "stain")[0]->getOpacity(), 100);
  EXPECT_EQ(NodesNamed<eng::Sprite>(view(), "paste")[1]->getOpacity(), 155);
  pickTray(kShower);
  EXPECT_EQ(effects().back(), "Spa_shower.mp3");  // the loop starts again
  EXPECT_EQ(shower(), 151);
}

INSTANTIATE_TEST_SUITE_P(Limbs, MehndiPainting, ::testing::ValuesIn(kLimbCounts),
                         [](const auto& info) { return info.param.hands ? "Hands" : "Legs"; });

// On a tall screen the legs' shower area rises by the gap with their pictures, the hands' stays:
// just below its lower edge the stain keeps still, just above it the stain grows a step a move.
TEST_F(MehndiTest, OnATallScreenTheShowerAreaFollowsTheLimbsPictures) {
  for (bool hands : {true, false}) {
    SCOPED_TRACE(hands ? "hands" : "legs");
    openMehndi(hands, 1080, 2340);
    ASSERT_GT(fit().gapY, 0);
    driver().wait(2.5);
    chooseDesign(1);
    startPainting();
    playCone();
    playLemon();
    ASSERT_TRUE(waitForTray(kShower));
    pickTray(kShower);
    const eng::Rect area = kLimbArea.get(hands);
    const float edge = area.getMinY() + (hands ? 0 : fit().gapY);
    const eng::Sprite* stain = NodesNamed<eng::Sprite>(view(), "stain")[0];
    for (int m = 0; m < 4; ++m) move({area.getMidX() + static_cast<float>(m), edge - 2});
    EXPECT_EQ(stain->getOpacity(), 0);
    for (int m = 0; m < 4; ++m) move({area.getMidX() + static_cast<float>(m), edge + 2});
    EXPECT_EQ(stain->getOpacity(), 4);
    up();
  }
}

// --- whole playthroughs ----------------------------------------------------------------------

struct Playthrough {
  bool hands;
  int design;  // even designs need the reward first
  int unlockLevel;
  int selectedLevel;
  int unlockAfter;
};
const Playthrough kPlaythroughs[] = {
    {true, 3, 4, 4, 5},    // the hands at the frontier: the next level opens
    {true, 2, 7, 4, 7},    // replaying an earlier level changes nothing
    {false, 10, 6, 6, 7},  // the legs with a rewarded design
    {false, 5, 9, 6, 9},
};

class MehndiPlaythrough : public MehndiTest, public ::testing::WithParamInterface<Playthrough> {};

TEST_P(MehndiPlaythrough, ChooseCarryEveryToolAndGoOn) {
  const Playthrough& p = GetParam();
  openMehndi(p.hands, 640, 1136, p.unlockLevel, p.selectedLevel);
  driver().wait(2.5);
  if (p.design % 2 == 0) {
    chooseDesign(p.design);
    grantReward();
  }
  chooseDesign(p.design);
  ASSERT_EQ(selectedDesign, p.design);
  startPainting();
  playPainting();
  EXPECT_TRUE(waitUntil([this] { return view()->hints()->nextButton()->getScale() > 0; }, 3.0));
  EXPECT_EQ(NodesNamed<eng::Sprite>(view(), "stain")[0]->getOpacity(), 255);
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), p.unlockAfter);
  tap(layerPointOf(view()->hints()->nextButton()));
  EXPECT_TRUE(waitUntil([this] { return sceneName() == "LevelScreen"; }, 3.0));
}

INSTANTIATE_TEST_SUITE_P(Levels, MehndiPlaythrough, ::testing::ValuesIn(kPlaythroughs),
                         [](const auto& info) {
                           return std::string(wedding::LimbName(info.param.hands) + "Design" +
                                              std::to_string(info.param.design) + "Level" +
                                              std::to_string(info.param.selectedLevel));
                         });

}  // namespace
