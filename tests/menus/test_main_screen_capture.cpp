// The main screen's shared picture on a tall screen: the title comes down by the gap, in full
// view over the bride. The title's pixels are found as the difference between a capture with it
// and one without it, taken with everything else standing still.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "menus/main_screen.h"
#include "support/game_fixture.h"
#include "tests/menus/picture_probe.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

class MainScreenCaptureTest : public GameFixture {
 protected:
  void SetUp() override {
    launch(1080, 2340);
    screen = probe::RunningLayer<MainScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_GT(fit().gapY, 100);
    driver().wait(2.5);  // every button has slid in, the title stands on its bottom edge
  }
  // Stops the breathing, pulsing and floating petals, so two captures differ only by what the
  // test changes between them.
  void holdStill() {
    for (const auto& child : screen->getChildren()) {
      child->stopAllActions();
      if (dynamic_cast<eng::ParticleSystem*>(child.get())) child->setVisible(false);
    }
  }
  probe::Picture share() {
    tapDesign(probe::WorldCentre(screen->shareButton()));
    driver().wait(MainScreen::kShareBusySeconds + 0.1);  // handed over, and idle again
    return probe::ReadPng(writablePath() + "/Wedding.png");
  }

  eng::Sprite* bride() const {
    for (const auto& child : screen->getChildren()) {
      auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
      if (sprite && sprite->getSpriteFrame().name == "MainChar.png") return sprite;
    }
    return nullptr;
  }

  MainScreen* screen = nullptr;
};

TEST_F(MainScreenCaptureTest, TitleComesDownByTheGapAndStaysInFrontOfTheBride) {
  holdStill();
  eng::Sprite* title = screen->title();
  const eng::Rect box = title->getBoundingBox();  // the layer is drawn unscaled
  const probe::Picture everything = share();
  bride()->setVisible(false);
  const probe::Picture titleAlone = share();
  title->setVisible(false);
  const probe::Picture neither = share();
  ASSERT_EQ(everything.width, 640);
  ASSERT_EQ(everything.height, 1136);

  const probe::PixelBox drawn = probe::DifferenceBox(titleAlone, neither);
  ASSERT_FALSE(drawn.empty());
  // Rows are counted from the top; the picture's transparent margins keep the drawn pixels a
  // little inside the sprite's box.
  const float top = 1136 - (box.getMaxY() - fit().gapY),
              bottom = 1136 - (box.getMinY() - fit().gapY);
  EXPECT_GE(drawn.top, top - 2);
  EXPECT_LE(drawn.top, top + 30);
  EXPECT_LE(drawn.bottom, bottom + 2);
  EXPECT_GE(drawn.bottom, bottom - 40);
  EXPECT_LE(drawn.left, box.getMinX() + 30);
  EXPECT_GE(drawn.right, box.getMaxX() - 30);
  // Where the title lies over the bride's head and veil, the bride changes next to none of its
  // pixels (only the soft shadow lets her show through); behind her, about one in seven.
  EXPECT_LT(probe::SharedChangeShare(titleAlone, neither, everything), 0.07);
  EXPECT_NEAR(title->getPositionY(), box.getMinY(), 1e-3);  // put back after drawing
}

}  // namespace
