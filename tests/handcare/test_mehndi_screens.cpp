// The mehndi scene on the phones and the tablet people hold: a player who paints over the whole
// design the screen shows finishes the cone, and every tool that completes glides back onto its
// tray, on the design-sized phone, two tall phones and a 4:3 tablet.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/globals.h"
#include "engine/director.h"
#include "support/node_by_name.h"
#include "tests/handcare/mehndi_player.h"

using namespace wedding;
using namespace wedding::mehndi;

namespace {

struct Shape {
  const char* name;
  int width, height;
  bool hands;
};
const Shape kShapes[] = {
    {"Legs640x1136", 640, 1136, false},   {"Legs1080x2340", 1080, 2340, false},
    {"Legs1440x3200", 1440, 3200, false}, {"Legs1536x2048", 1536, 2048, false},
    {"Hands640x1136", 640, 1136, true},   {"Hands1080x2340", 1080, 2340, true},
    {"Hands1440x3200", 1440, 3200, true}, {"Hands1536x2048", 1536, 2048, true}};

class MehndiScreens : public MehndiTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    openMehndi(GetParam().hands, GetParam().width, GetParam().height);
    driver().wait(2.5);
    chooseDesign(1);
    startPainting();
  }

  // The part of the layer the window shows, in the layer's coordinates.
  eng::Rect shownArea() const {
    const eng::Size win = eng::director().getWinSize();
    const eng::Vec2 low = view()->convertToNodeSpace({0, 0});
    const eng::Vec2 high = view()->convertToNodeSpace({win.width, win.height});
    return {std::max(low.x, 0.0f), low.y, std::min(high.x, 640.0f) - std::max(low.x, 0.0f),
            high.y - low.y};
  }

  // Row by row over the pictures of the paste on both limbs, as far as the window shows them,
  // with the cone's tip; stops as soon as the cone has left the hand. Returns the moves made.
  int paintTheShownDesign() {
    const eng::Rect shown = shownArea();
    int moves = 0;
    for (const eng::Sprite* paste : {NodesNamed<eng::Sprite>(view(), "paste")[0],
                                     NodesNamed<eng::Sprite>(view(), "paste")[1]}) {
      const eng::Rect box = paste->getBoundingBox();
      for (float y = box.getMinY(); y <= box.getMaxY(); y += 40) {
        for (float x = box.getMinX(); x <= box.getMaxX(); x += 30) {
          if (view()->toolInHand() != kCone) return moves;
          // The finger stays in the window; the tip paints (-75, 165) from it.
          eng::Vec2 finger = eng::Vec2{x, y} - kConeStamp;
          finger.x = std::clamp(finger.x, shown.getMinX() + 1, shown.getMaxX() - 1);
          finger.y = std::clamp(finger.y, shown.getMinY() + 1, shown.getMaxY() - 1);
          move(finger);
          ++moves;
        }
      }
    }
    return moves;
  }

  // The tool in the hand moved by `use` one move at a time until it completes; then it must
  // glide onto its tray: half-way there after half the glide, parked with the tray shown after.
  void completeAndWatchTheGlide(int k, const std::function<void()>& use) {
    ASSERT_TRUE(waitForTray(k)) << "tray " << k << " never came";
    pickTray(k);
    ASSERT_EQ(view()->toolInHand(), k);
    for (int guard = 0; guard < 3000 && view()->toolInHand() == k; ++guard) use();
    ASSERT_EQ(view()->toolInHand(), kNoTool) << "tool " << k << " did not complete";
    const eng::Sprite* tool = view()->tools().tool(k);
    const eng::Vec2 from = tool->getPosition();
    const eng::Vec2 tray = view()->tools().tray(k)->getPosition();
    driver().step(6);  // 0.1 s of the 0.2 s glide
    const eng::Vec2 half = from + (tray - from) * 0.5f;
    EXPECT_NEAR(tool->getPosition().distance(half), 0, 0.1f * from.distance(tray) + 2)
        << "tool " << k << " from (" << from.x << ", " << from.y << ") to its tray at (" << tray.x
        << ", " << tray.y << ") is at (" << tool->getPosition().x << ", " << tool->getPosition().y
        << ")";
    driver().wait(0.2);
    EXPECT_EQ(tool->getPosition(), kParked) << "tool " << k;
    EXPECT_TRUE(view()->tools().tray(k)->isVisible()) << "tool " << k;
    liftAndSettle();
  }
};

TEST_P(MehndiScreens, PaintingTheWholeShownDesignFinishesTheCone) {
  pickTray(kCone);
  ASSERT_EQ(view()->toolInHand(), kCone);
  const int moves = paintTheShownDesign();
  EXPECT_EQ(view()->toolInHand(), kNoTool)
      << "after " << moves << " moves over the paste " << view()->tools().points().remaining()
      << " points are left; the first at (" << view()->tools().points().points().front().x << ", "
      << view()->tools().points().points().front().y << ")";
}

TEST_P(MehndiScreens, EveryToolThatCompletesGlidesBackOntoItsTray) {
  completeAndWatchTheGlide(kCone, [this] { paintCone(1); });
  completeAndWatchTheGlide(kLemon, [this] { dabLemon(1); });
  completeAndWatchTheGlide(kShower, [this] { shower(1); });
  completeAndWatchTheGlide(kTowel, [this] { dryDrops(1); });
}

INSTANTIATE_TEST_SUITE_P(Shapes, MehndiScreens, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
