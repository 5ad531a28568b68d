// The loading scene that NextView shows while an interstitial is ready, looked at in pixels on a
// small window (a quarter of the design frame): the gradient's colours and direction, and where
// the title and the "Loading ads." label are.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "support/game_fixture.h"
#include "tests/menus/picture_probe.h"

using namespace wedding;

namespace {

constexpr int kWidth = 160, kHeight = 284;  // 640 by 1136 at a quarter
constexpr float kUnitsPerPixel = 4;

struct Rgb {
  float r, g, b;
};

// The gradient runs from (249, 89, 143) at its bottom to (133, 174, 230) at its top, on a layer
// of twice the window's size about its centre: the window shows the middle half of it.
Rgb GradientAt(float designY) {
  const float t = ((designY - 568) / 2 + 568) / 1136;
  return {249 + (133 - 249) * t, 89 + (174 - 89) * t, 143 + (230 - 143) * t};
}

class LoadingPictureTest : public GameFixture {
 protected:
  void SetUp() override {
    launch(kWidth, kHeight);
    host().setInterstitialReady(true);
    nextView(kLevelScreen);
    driver().step(2);
    ASSERT_EQ(sceneName(), "Loading");
    picture = probe::FromImage(eng::director().screenshot());
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
  }
  // Mean distance from the gradient over a design box, per colour channel.
  double offGradient(float x0, float y0, float x1, float y1) const {
    double sum = 0;
    int n = 0;
    for (int py = int(std::ceil((1136 - y1) / kUnitsPerPixel));
         py < int((1136 - y0) / kUnitsPerPixel); ++py)
      for (int px = int(std::ceil(x0 / kUnitsPerPixel)); px < int(x1 / kUnitsPerPixel); ++px) {
        const Rgb want = GradientAt(1136 - (py + 0.5f) * kUnitsPerPixel);
        const unsigned char* got = picture.at(px, py);
        sum += std::fabs(got[0] - want.r) + std::fabs(got[1] - want.g) + std::fabs(got[2] - want.b);
        ++n;
      }
    return n ? sum / (3.0 * n) : 0;
  }

  probe::Picture picture;
};

TEST_F(LoadingPictureTest, GradientRunsFromRoseAtTheBottomToBlueAtTheTop) {
  for (float y : {8.0f, 300.0f, 568.0f, 1000.0f, 1128.0f})
    EXPECT_LT(offGradient(8, y - 4, 60, y + 4), 3.0) << "at y " << y;
}

TEST_F(LoadingPictureTest, TitleSitsAboveTheMiddle) {
  // "MainTitle.png" (380 by 214) centred at (320, 768).
  EXPECT_GT(offGradient(250, 720, 390, 820), 30.0);
  EXPECT_LT(offGradient(60, 520, 580, 640), 3.0);   // between the label and the title
  EXPECT_LT(offGradient(60, 900, 580, 1100), 3.0);  // above the title
}

TEST_F(LoadingPictureTest, LabelStartsAtItsLeftEdgeBelowTheMiddle) {
  // Anchored at its left middle at (170, 468), 50 units high.
  EXPECT_GT(offGradient(172, 452, 400, 484), 10.0);
  EXPECT_LT(offGradient(40, 430, 164, 506), 3.0);  // nothing left of its anchor
  EXPECT_LT(offGradient(60, 360, 580, 428), 3.0);  // nor below it
}

}  // namespace
