// The photo shoot played through touches: the bride with the look chosen earlier, the backdrop
// cycle, the camera's flash and capture (backdrop and bride only), its busy time, and taps while
// an ad is up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "look/look_record.h"
#include "overlay/activity_overlay.h"
#include "support/node_by_name.h"
#include "support/picture_file.h"
#include "tests/look/dress_photo_player.h"
#include "tests/look/look_nodes.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

class PhotoShootTest : public DressPhotoTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  void SetUp() override { openPhotoShoot(GetParam().width, GetParam().height); }
  eng::Sprite* background() const { return NodeNamed<eng::Sprite>(photo(), "background"); }
  // The backdrop is drawn past the design frame, centred on it, and shows the frame and the gaps:
  // a tall window sees gapY more of its own scenery above and below, never stretched edge rows.
  static eng::Size pictureSize(int n) {
    const std::string name = "PSBG" + std::to_string(n) + ".jpg";
    return eng::director().getTextureCache().getFrame(name).originalSize;
  }
  void expectTallBackdrop(int n) {
    SCOPED_TRACE("backdrop " + std::to_string(n));
    const std::string name = "PSBG" + std::to_string(n) + ".jpg";
    EXPECT_EQ(background()->getTexture(), eng::director().getTextureCache().getFrame(name).texture);
    const eng::Size picture = pictureSize(n);
    const float marginX = (picture.width - 640) / 2, marginY = (picture.height - 1136) / 2;
    EXPECT_GE(marginY, fit().gapY);  // the scenery itself fills the gap
    const eng::Rect rect = background()->getTextureRect();
    EXPECT_FLOAT_EQ(rect.origin.x, marginX - fit().gapX);
    EXPECT_FLOAT_EQ(rect.origin.y, marginY - fit().gapY);
    EXPECT_FLOAT_EQ(rect.size.height, 1136 + 2 * fit().gapY);
    EXPECT_FLOAT_EQ(rect.size.width, 640 + 2 * fit().gapX);
  }
  // The window's top and bottom rows show the backdrop's rows at the gap's distance past the frame.
  void expectWindowCovered(int n) {
    const eng::Image screen = eng::director().screenshot();
    const eng::Image picture = ReadPictureFile(std::string(WEDDING_ASSET_DIR) + "/PhotoShoot/PSBG" +
                                               std::to_string(n) + ".jpg");
    ASSERT_FALSE(picture.empty());
    const eng::Size units = pictureSize(n);
    const float scale = picture.width / units.width;  // pixels per design unit in the file
    const int top = int((units.height - 1136) / 2 - fit().gapY) * scale;
    const int bottom = int(((units.height + 1136) / 2 + fit().gapY) * scale) - 1;
    const int right = int(((units.width + 640) / 2 + fit().gapX) * scale) - 3;
    EXPECT_LT(ColourGap(screen.at(screen.width / 2, 1), picture.at(picture.width / 2, top)), 12);
    EXPECT_LT(ColourGap(screen.at(screen.width - 3, screen.height - 2), picture.at(right, bottom)),
              12);
  }
};

TEST_P(PhotoShootTest, TheFirstBackdropCoversTheWindowAndTheNextButtonWaits) {
  expectTallBackdrop(1);
  EXPECT_EQ(NodeNamed<eng::Sprite>(photo(), "flash")->getOpacity(), 0);
  EXPECT_FLOAT_EQ(photo()->hints()->nextButton()->getScaleX(), 0);
  expectWindowCovered(1);
}

TEST_P(PhotoShootTest, TheBackdropButtonStepsThroughFiveBackdropsAndStartsAgain) {
  for (int tap = 1; tap <= 6; ++tap) {
    tapNode(NodeNamed<eng::Sprite>(photo(), "backdropButton"));
    driver().wait(0.45);  // the pulse is over
    expectTallBackdrop(tap % 5 + 1);
  }
  EXPECT_EQ(played("Tap Button New.mp3"), 6);
  // A tap while the button still pulses is ignored.
  tapNode(NodeNamed<eng::Sprite>(photo(), "backdropButton"));
  tapNode(NodeNamed<eng::Sprite>(photo(), "backdropButton"));
  driver().wait(0.45);
  expectTallBackdrop(3);
  expectWindowCovered(3);
}

TEST_P(PhotoShootTest, TheCameraFlashesAndSavesBackdropAndBrideOnly) {
  PhotoShootView* view = photo();
  const eng::Image scene =
      DrawNodes({NodeNamed<eng::Sprite>(view, "background"), FigureOf(view).dress});
  tapNode(NodeNamed<eng::Sprite>(view, "camera"));
  EXPECT_EQ(NodeNamed<eng::Sprite>(view, "flash")->getOpacity(), 255);
  EXPECT_EQ(played("camera.mp3"), 1);
  driver().wait(0.35);  // the file is written off the frame; complete when handed over
  ASSERT_EQ(shares(), 1);
  const eng::Image photo = ReadPictureFile(writtenPhoto());
  ASSERT_EQ(photo.width, 640);
  ASSERT_EQ(photo.height, 1136);
  // Where the camera, the backdrop button and the overlay's menu button are on screen, the photo
  // shows what lies beneath them; under the flash (white when the photo was taken) likewise.
  for (const eng::Node* button :
       {static_cast<const eng::Node*>(NodeNamed<eng::Sprite>(view, "camera")),
        static_cast<const eng::Node*>(NodeNamed<eng::Sprite>(view, "backdropButton"))}) {
    const eng::Vec2 at = button->getPosition();
    EXPECT_LT(ColourGap(PixelAt(photo, at), PixelAt(scene, at)), 3) << at.x << "," << at.y;
  }
  const eng::Vec2 menu = view->hints()->menuButton()->getPosition();
  EXPECT_LT(ColourGap(PixelAt(photo, menu), PixelAt(scene, menu)), 3);
  const eng::Vec2 face = view->convertToNodeSpace(probe::WorldCentre(FigureOf(view).face.base));
  EXPECT_LT(ColourGap(PixelAt(photo, face), PixelAt(scene, face)), 3);
  // Afterwards the screen is as before, and the flash fades.
  EXPECT_TRUE(NodeNamed<eng::Sprite>(view, "camera")->isVisible());
  EXPECT_TRUE(view->hints()->isVisible());
  EXPECT_FLOAT_EQ(view->getScaleY(), fit().scaleY);
  driver().wait(0.45);
  EXPECT_EQ(NodeNamed<eng::Sprite>(view, "flash")->getOpacity(), 0);
  EXPECT_EQ(shares(), 1);
  EXPECT_EQ(probe::LastCall(host(), "SaveImageAndroidJNI").args,
            std::vector<std::string>{"Wedding.png"});
}

TEST_P(PhotoShootTest, ASecondPhotoWaitsForTheBusyTimeThenOverwrites) {
  expectBusyTimeBetweenCaptures(NodeNamed<eng::Sprite>(photo(), "camera"));
  EXPECT_EQ(played("camera.mp3"), 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, PhotoShootTest, BothWindows(), WindowName);

class PhotoShootLook : public DressPhotoTest {};

TEST_F(PhotoShootLook, TheBrideWearsTheDressAndMakeupChosenEarlier) {
  earlierChoices = {{kDressSlot, 7}, {1, 3}, {6, 10}, {7, 2}, {9, 4}, {10, 6}};
  openPhotoShoot();
  const FigureNodes bride = FigureOf(photo());
  EXPECT_TRUE(ShowsPicture(bride.dress, "GD_Use7.png"));
  EXPECT_TRUE(ShowsPicture(bride.face.base, "MV_Face.png"));
  for (int c = 1; c <= kMakeupCategories; ++c) {
    const int item = brideLook().item(c) == 0 ? 1 : brideLook().item(c);
    EXPECT_TRUE(ShowsPicture(bride.face.category[static_cast<size_t>(c)], categoryPicture(c, item)))
        << c;
  }
}

TEST_F(PhotoShootLook, TheBackKeyAsksBeforeLeaving) {
  openPhotoShoot();
  driver().wait(2.1);
  host().clear();
  driver().back();
  driver().step(1);
  EXPECT_EQ(probe::LastCall(host(), "showNativeAlert").args.front(), "Back");
  EXPECT_EQ(sceneName(), "PhotoShootView");
}

}  // namespace
