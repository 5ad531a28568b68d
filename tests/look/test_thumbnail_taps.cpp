// A thumbnail chooses its item wherever its picture is drawn, not only in the middle: taps near
// the edges of the drawn jewellery, makeup and dress thumbnails, at window pixels, on the phones
// and the tablet people hold.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/bride_look.h"
#include "core/globals.h"
#include "engine/director.h"
#include "tests/look/dress_photo_player.h"
#include "tests/look/test_hand_decoration_player.h"

using namespace wedding;

namespace {

struct Shape {
  const char* name;
  int width, height;
};
const Shape kShapes[] = {{"640x1136", 640, 1136},
                         {"1080x2340", 1080, 2340},
                         {"1440x3200", 1440, 3200},
                         {"1536x2048", 1536, 2048}};
std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
  return info.param.name;
}

// Four spots on the drawn picture, each 40 % of its width or height from its centre: on the
// card, well outside its middle.
const eng::Vec2 kSpots[] = {{0.4f, 0}, {-0.4f, 0}, {0, 0.4f}, {0, -0.4f}};

// The world point of the spot `fraction` of the picture's size from the middle of what the
// button draws.
eng::Vec2 OnPicture(const eng::ui::Button* button, eng::Vec2 fraction) {
  const eng::Sprite* picture = button->getRendererNormal();
  const eng::Size s = picture->getContentSize();
  return picture->convertToWorldSpace(
      {s.width * (0.5f + fraction.x), s.height * (0.5f + fraction.y)});
}

class JewelleryThumbnails : public DecorationTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(JewelleryThumbnails, ATapNearTheEdgeOfTheDrawnThumbnailChoosesIt) {
  open(true, GetParam().width, GetParam().height);
  driver().wait(2.5);  // the strip's opening sweep
  openCategory(1);
  const int items[] = {3, 5, 7, 9};  // free ones, none worn yet
  for (size_t i = 0; i < std::size(items); ++i) {
    ASSERT_TRUE(reveal(items[i]));
    tapDesign(OnPicture(deco()->itemStrip()->item(items[i]), kSpots[i]));
    driver().wait(0.5);  // the press pulse
    EXPECT_TRUE(wears(1, items[i]))
        << "item " << items[i] << ", spot " << kSpots[i].x << ", " << kSpots[i].y;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, JewelleryThumbnails, ::testing::ValuesIn(kShapes), ShapeName);

class MakeupThumbnails : public MakeupTest, public ::testing::WithParamInterface<Shape> {
 protected:
  // Drags the item strip sideways until `item` is well inside the window.
  void reveal(int item) {
    ItemStrip* strip = makeup()->itemStrip();
    for (int tries = 0; tries < 8; ++tries) {
      const eng::Vec2 at = probe::WorldCentre(strip->item(item));
      if (at.x > 100 && at.x < 540) return;
      const float shift = std::clamp(320 - at.x, -300.0f, 300.0f);
      const float y = probe::WorldCentre(strip).y;
      dragDesign({320 - shift / 2, y}, {320 + shift / 2, y}, 0.3);
      driver().wait(0.5);
    }
  }
};

TEST_P(MakeupThumbnails, ATapNearTheEdgeOfTheDrawnThumbnailChoosesIt) {
  openMakeup(GetParam().width, GetParam().height);
  openCategory(6);
  const int items[] = {1, 3, 5, 7};  // free ones
  for (size_t i = 0; i < std::size(items); ++i) {
    reveal(items[i]);
    tapDesign(OnPicture(makeup()->itemStrip()->item(items[i]), kSpots[i]));
    driver().wait(0.45);  // the press pulse
    EXPECT_EQ(brideLook().item(6), items[i]) << "spot " << kSpots[i].x << ", " << kSpots[i].y;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MakeupThumbnails, ::testing::ValuesIn(kShapes), ShapeName);

class DressThumbnails : public DressPhotoTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(DressThumbnails, ATapNearTheEdgeOfTheDrawnThumbnailChoosesIt) {
  openDressup(GetParam().width, GetParam().height);
  openList(1);
  ItemStrip* list = dressup()->itemStrip();
  const int items[] = {2, 4, 6, 8};  // free ones
  for (size_t i = 0; i < std::size(items); ++i) {
    // The item in the middle of the list's window, as the dress player puts it (the list
    // takes no drags).
    eng::ui::Button* button = list->item(items[i]);
    eng::Vec2 offset{0, list->getContentSize().height / 2 - button->getPosition().y};
    offset.y = std::clamp(offset.y, list->getMinOffset().y, list->getMaxOffset().y);
    list->setInnerPosition(offset);
    driver().step(1);
    tapDesign(OnPicture(button, kSpots[i]));
    driver().wait(0.5);
    EXPECT_EQ(brideLook().item(12), items[i]) << "spot " << kSpots[i].x << ", " << kSpots[i].y;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DressThumbnails, ::testing::ValuesIn(kShapes), ShapeName);

}  // namespace
