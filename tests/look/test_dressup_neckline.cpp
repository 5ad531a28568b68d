// A pixel check on every dress: the dressed figure's face sits on the dress's neckline. The dress
// alone and the bare face alone are drawn from the figure the photo shoot builds; where the
// face picture's neck fades out, the dress must carry on with skin of the neck's colour across
// the neck's whole width, and no cloth may show beside the neck up by the chin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "look/dressed_figure.h"
#include "tests/look/dress_photo_player.h"
#include "tests/look/look_nodes.h"

using namespace wedding;

namespace {

constexpr int kOpaque = 250;

class Neckline : public DressPhotoTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    earlierChoices = {{kDressSlot, GetParam()}};
    openPhotoShoot(640, 1136);  // the layer is unscaled: its units are the picture's pixels
  }
  FigureNodes bride() const { return FigureOf(photo()); }

  // The figure drawn into a window-sized picture after `prepare`, which `restore` undoes.
  eng::Image draw(const std::function<void()>& prepare, const std::function<void()>& restore) {
    prepare();
    eng::Image picture = DrawNodes({bride().dress});
    restore();
    return picture;
  }
  eng::Image dressAlone() {
    return draw([this] { bride().faceLayer->setVisible(false); },
                [this] { bride().faceLayer->setVisible(true); });
  }
  // The face picture without any makeup category (the necklace and hair would cover the neck).
  eng::Image bareFace() {
    auto setFaceOnly = [this](bool faceOnly) {
      bride().dress->setOpacity(faceOnly ? 0 : 255);  // its children still draw
      for (eng::Sprite* sprite : bride().face.category)
        if (sprite) sprite->setVisible(!faceOnly);
      bride().face.eyeWhite->setVisible(!faceOnly);
    };
    return draw([=] { setFaceOnly(true); }, [=] { setFaceOnly(false); });
  }
  // A point of the face stack's frame as a pixel (column, row from the top) of those pictures.
  std::pair<int, int> pixelOf(eng::Vec2 stackPoint) const {
    const eng::Vec2 inLayer =
        photo()->convertToNodeSpace(bride().dress->convertToWorldSpace(figurePoint(stackPoint)));
    return {static_cast<int>(inLayer.x), 1136 - static_cast<int>(inLayer.y)};
  }
};

TEST_P(Neckline, TheFaceSitsOnTheDresssNeckline) {
  const eng::Image dress = dressAlone();
  const eng::Image face = bareFace();
  const auto [x, neckBaseRow] = pixelOf(kNeckBase);
  const int chinRow = pixelOf(kChin).second;
  ASSERT_GT(face.at(x, chinRow + 4).a, kOpaque);  // the neck is where the frame says

  // Where the neck goes from opaque to see-through, walking down from the chin.
  int fadeRow = chinRow;
  while (fadeRow < neckBaseRow + 10 && face.at(x, fadeRow).a >= 128) ++fadeRow;
  ASSERT_LT(fadeRow, neckBaseRow + 10) << "the neck does not fade out near its base";
  ASSERT_GT(fadeRow, chinRow + 5);

  // The dress is opaque under the whole fade and a little above and below it.
  for (int row = fadeRow - 6; row <= fadeRow + 10; ++row)
    EXPECT_GE(dress.at(x, row).a, kOpaque) << "gap under the neck at row " << row;

  const int row = fadeRow - 4;
  int left = x, right = x;
  while (face.at(left - 1, row).a >= 128) --left;
  while (face.at(right + 1, row).a >= 128) ++right;
  EXPECT_GT(right - left, 10);
  // Across the neck's width, just above the fade, the dress is at least as solid as the neck
  // (its anti-aliased edge pixels included).
  for (int column = left; column <= right; ++column) {
    const int neck = std::min<int>(face.at(column, row).a, kOpaque);
    EXPECT_GE(dress.at(column, row).a, neck) << "background beside the neck's end at " << column;
  }

  // The skin carries on: below the fade the dress shows the neck's colour.
  EXPECT_LT(ColourGap(dress.at(x, fadeRow + 3), face.at(x, fadeRow - 10)), 40);

  // No cloth beside the neck up by the chin.
  const int nearChin = chinRow + (fadeRow - chinRow) / 3;
  EXPECT_LT(dress.at(left - 6, nearChin).a, 10);
  EXPECT_LT(dress.at(right + 6, nearChin).a, 10);
}

INSTANTIATE_TEST_SUITE_P(EveryDress, Neckline, ::testing::Range(1, 11),
                         [](const auto& info) { return "Dress" + std::to_string(info.param); });

}  // namespace
