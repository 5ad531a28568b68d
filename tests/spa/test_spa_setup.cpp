// The face spa right after it is built: what is on the panel, where the pimples go, the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "core/globals.h"
#include "core/tools/tool_set.h"
#include "engine/director.h"
#include "support/node_by_name.h"
#include "tests/spa/spa_player.h"

using namespace wedding;

using namespace spa;

namespace {

bool onScreen(const eng::Node* tray) {
  eng::Rect box = tray->getBoundingBox();
  return box.getMaxX() > 0 && box.getMinX() < 640;
}

TEST_F(SpaTest, OnlyTheFirstStepsTraysAreOnThePanelAndOnlyTheFoamIsActive) {
  openSpa();
  const ToolSet& kit = spa()->tools().toolSet();
  for (int k = 0; k < kToolCount; ++k) {
    EXPECT_EQ(onScreen(kit.trays[k]), k <= kShower) << k;
    EXPECT_EQ(isPickable(kit.trays[k]), k == kFoam) << k;
    EXPECT_EQ(kit.tools[k]->getPosition(), kParked) << k;
  }
  // With no gap the trays rest at their design heights.
  const float restY[kToolCount] = {200, 200, 220, 230, 200, 180, 220, 190, 200};
  for (int k = 0; k < kToolCount; ++k) EXPECT_FLOAT_EQ(kit.rest[k].y, restY[k]) << k;
}

TEST_F(SpaTest, TheHandStartsLoopingFromTheFoamAfterHalfASecond) {
  openSpa();
  EXPECT_EQ(spa()->tools().hint().sprite()->getPosition(), kParked);
  driver().wait(0.55);
  EXPECT_EQ(spa()->tools().hint().sprite()->getPosition(), (eng::Vec2{197, 151}));
  driver().wait(1.0);  // jumping to the forehead
  EXPECT_GT(spa()->tools().hint().sprite()->getPositionY(), 300.0f);
}

TEST_F(SpaTest, FivePimplesOnDistinctCandidatesWithTheirRingsOnThem) {
  std::set<std::vector<std::pair<float, float>>> layouts;
  for (int build = 0; build < 3; ++build) {
    if (build == 0)
      openSpa();
    else
      showScene(kSpa);
    std::vector<std::pair<float, float>> layout;
    for (int i = 0; i < kPimpleCount; ++i) {
      eng::Vec2 p = NodesNamed<eng::Sprite>(spa(), "pimple")[i]->getPosition();
      EXPECT_NE(std::find(kPimplePoints.begin(), kPimplePoints.end(), p), kPimplePoints.end());
      EXPECT_EQ(NodesNamed<eng::Sprite>(spa(), "ring")[i]->getPosition(), p);
      EXPECT_FALSE(NodesNamed<eng::Sprite>(spa(), "ring")[i]->isVisible());
      layout.emplace_back(p.x, p.y);
    }
    std::set<std::pair<float, float>> distinct(layout.begin(), layout.end());
    EXPECT_EQ(distinct.size(), 5u);
    EXPECT_EQ(NodesNamed<eng::Sprite>(spa(), "ring")[5]->getPosition(), kParked);
    layouts.insert(layout);
  }
  EXPECT_GE(layouts.size(),
            2u);  // 3 builds giving one layout has a chance far below one in a million
}

TEST_F(SpaTest, TallScreensMoveThePanelDownButNotTheFace) {
  openSpa(1080, 2340);
  ASSERT_GT(fit().gapY, 125.0f);
  const ToolSet& kit = spa()->tools().toolSet();
  EXPECT_FLOAT_EQ(kit.rest[kFoam].y, 200 - fit().gapY);
  EXPECT_FLOAT_EQ(kit.trays[kShower]->getPositionY(), 200 - fit().gapY);
  EXPECT_EQ(NodeNamed<eng::Sprite>(spa(), "face")->getPosition(), kCharacterPos);
  // The snapshot is as sharp as the screen: 1080 pixels over 640 units.
  EXPECT_EQ(spa()->tools().snapshot().texture()->pixelWidth(), 1080);
}

TEST_F(SpaTest, TheBackKeyOnlyStopsTheScenesOwnListener) {
  openSpa();
  driver().back();  // within 2 s: the scene has no back-key listener yet
  EXPECT_EQ(spa()->getKeyListener(), nullptr);
  driver().wait(2.1);
  ASSERT_NE(spa()->getKeyListener(), nullptr);
  EXPECT_TRUE(spa()->getKeyListener()->isEnabled());
  driver().back();
  EXPECT_FALSE(spa()->getKeyListener()->isEnabled());
  EXPECT_EQ(sceneName(), "SpaView");
}

}  // namespace
