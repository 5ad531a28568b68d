// The photo shoot as a player sees it, at the four window shapes: opened from its card on the
// level screen, the backdrop button found and tapped through all five backdrops and back to the
// first, the camera found and tapped (the screen flashes white), the saved picture showing the
// backdrop and the bride without any button, and the menu button back to the level screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/frame_reference.h"
#include "support/picture_file.h"
#include "tests/look/sighted_look_player.h"

using namespace wedding;

namespace {

constexpr int kBackdrops = 5;

class SightedPhoto : public SightedLookTest {
 protected:
  PixelBox topLeft() const { return part(0, 0, 0.5f, 0.35f); }
  PixelBox neck() const { return designBox(180, 700, 420, 940); }
  // The backdrop beside the bride, clear of the buttons.
  PixelBox beside() const { return designBox(480, 300, 640, 900); }
};

TEST_P(SightedPhoto, BackdropsRoundThenPhotoSavedWithoutButtons) {
  ASSERT_NO_FATAL_FAILURE(openFromLevelScreen(10, 10, 0.5));
  eng::Image frame = look();
  EXPECT_TRUE(MatchesReference(frame, reference("photo", "01-backdrop1")));
  EXPECT_TRUE(MatchesReference(closeUp(frame, neck()), reference("photo", "01-neck")));

  for (int tap = 1; tap <= kBackdrops; ++tap) {
    const PictureMatch button =
        mustFind(frame, {"Common", "PS_BtnBg.png"}, topLeft(), "backdrop-button");
    ASSERT_TRUE(button.found);
    touch(button.centre);
    driver().wait(0.5);  // the press pulse is over
    const eng::Image next = look();
    EXPECT_GT(changedIn(frame, next, beside()), 20u) << "tap " << tap << " kept the backdrop";
    const int shown = tap % kBackdrops + 1;  // 2, 3, 4, 5, then 1 again
    EXPECT_TRUE(MatchesReference(
        next,
        reference("photo", "0" + std::to_string(shown) + "-backdrop" + std::to_string(shown))));
    frame = next;
  }

  const PictureMatch camera = mustFind(frame, {"Common", "PS_BtnCamera.png"}, {}, "camera");
  ASSERT_TRUE(camera.found);
  touch(camera.centre);
  driver().wait(0.1);
  const eng::Image flash = look();
  const size_t white = PixelsWhere(flash, {}, 16, [](eng::Color4B c) {
                         return c.r > 240 && c.g > 240 && c.b > 240;
                       }).size();
  const size_t all = static_cast<size_t>((width() + 15) / 16) * ((height() + 15) / 16);
  EXPECT_GT(white, all * 9 / 10) << "the camera did not flash the screen white";
  driver().wait(0.6);  // the flash is over, the picture is saved and handed over

  const std::string saved = (std::filesystem::path(writablePath()) / "Wedding.png").string();
  const eng::Image photo = ReadPictureFile(saved);
  ASSERT_FALSE(photo.empty()) << "no picture saved at " << saved;
  EXPECT_TRUE(MatchesReference(photo, reference("photo", "07-saved")));
  // The saved picture is drawn at one pixel per unit: the buttons must not be in it.
  for (const char* button : {"PS_BtnCamera.png", "PS_BtnBg.png", "Btn_Menu.png"}) {
    const PictureMatch there = FindPicture(photo, BuiltPicture("Common", button), 1.0f, {}, 20);
    EXPECT_FALSE(there.found) << button << " is in the saved picture";
  }
  EXPECT_EQ(host().count("SaveImageAndroidJNI"), 1);

  ASSERT_TRUE(leaveByMenu());
  EXPECT_NE(levelShown(look()), 0) << "the menu button did not lead to the level screen";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SightedPhoto, ::testing::ValuesIn(SightedShapes()),
                         SightedShapeCase);

}  // namespace
