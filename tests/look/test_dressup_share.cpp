// Dress-up's share button: the picture shows the room and the dressed bride (dress and face),
// neither panel nor any button; the button is busy for 2.5 s; the host gets the file 0.3 s later.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/globals.h"
#include "overlay/activity_overlay.h"
#include "support/node_by_name.h"
#include "support/picture_file.h"
#include "tests/look/dress_photo_player.h"
#include "tests/look/look_nodes.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

class DressupShare : public DressPhotoTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  void SetUp() override {
    earlierChoices = {{kDressSlot, 4}, {10, 3}};
    openDressup(GetParam().width, GetParam().height);
    openList(1);  // both panels in view
  }
  eng::Vec2 inLayer(const eng::Node* node) const {
    return dressup()->convertToNodeSpace(probe::WorldCentre(node));
  }
};

TEST_P(DressupShare, ThePictureShowsTheRoomAndTheDressedBrideOnly) {
  GirlDressup* view = dressup();
  const eng::Image expected =
      DrawNodes({NodeNamed<eng::Sprite>(view, "background"), FigureOf(view).dress});
  tapNode(NodeNamed<eng::Sprite>(view, "share"));
  EXPECT_EQ(probe::Count(effects(), "Other button.mp3"), 1);
  driver().wait(0.35);  // the file is written off the frame; complete when handed over
  ASSERT_EQ(shares(), 1);
  const eng::Image picture = ReadPictureFile(writtenPhoto());
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 1136);
  const std::vector<const eng::Node*> covered = {NodeNamed<eng::Sprite>(view, "leftPanel"),
                                                 NodeNamed<eng::Sprite>(view, "rightPanel"),
                                                 IconOf(view, 1),
                                                 NodeNamed<eng::Sprite>(view, "share"),
                                                 view->hints()->nextButton(),
                                                 view->hints()->menuButton(),
                                                 FigureOf(view).face.base,
                                                 FigureOf(view).face.category[10]};
  for (const eng::Node* node : covered) {
    const eng::Vec2 at = inLayer(node);
    EXPECT_LT(ColourGap(PixelAt(picture, at), PixelAt(expected, at)), 3) << at.x << "," << at.y;
  }
  // Where a panel lies the picture really differs from the screen.
  const eng::Image withPanel = DrawNodes(
      {NodeNamed<eng::Sprite>(view, "background"), NodeNamed<eng::Sprite>(view, "leftPanel")});
  const eng::Vec2 panel = inLayer(NodeNamed<eng::Sprite>(view, "leftPanel"));
  EXPECT_GT(ColourGap(PixelAt(withPanel, panel), PixelAt(picture, panel)), 20);
  EXPECT_FLOAT_EQ(view->getScaleY(), fit().scaleY);
  driver().wait(0.35);
  EXPECT_EQ(shares(), 1);
}

TEST_P(DressupShare, ASecondShareWaitsForTheBusyTime) {
  expectBusyTimeBetweenCaptures(NodeNamed<eng::Sprite>(dressup(), "share"));
}

INSTANTIATE_TEST_SUITE_P(Windows, DressupShare, BothWindows(), WindowName);

}  // namespace
