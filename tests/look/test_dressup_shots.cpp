// Screenshots of dress-up and the photo shoot for people to look at (WEDDING_SHOTS=1 ctest -R
// DressPhotoShots): every dress, the open lists, every backdrop and the saved photo, on the
// design frame and on a tall phone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/node_by_name.h"
#include "tests/look/dress_photo_player.h"

using namespace wedding;

namespace {

class DressPhotoShots : public DressPhotoTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  void SetUp() override {
    if (!std::getenv("WEDDING_SHOTS")) GTEST_SKIP() << "set WEDDING_SHOTS to write screenshots";
  }
  std::string name(const std::string& what) const {
    const WindowSize s = GetParam();
    return what + "_" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png";
  }
  void shot(const std::string& what) { ASSERT_TRUE(driver().shot(screenshotPath(name(what)))); }
};

TEST_P(DressPhotoShots, EveryDressAndTheLists) {
  openDressup(GetParam().width, GetParam().height);
  shot("dressup_setup");
  openList(1);
  shot("dressup_dress_list");
  for (int n = 2; n <= 10; n += 2) tapListItem(n);  // the free ones
  for (int n = 1; n <= 9; n += 2) {
    tapListItem(n);  // locked: the prompt
    if (n == 1) watchRewardVideo();
  }
  for (int n = 1; n <= 10; ++n) {
    tapListItem(n);
    driver().wait(1.0);
    shot("dressup_dress" + std::to_string(n));
  }
  for (int c = 2; c <= 4; ++c) {
    openList(c);
    tapListItem(4);
    driver().wait(1.2);
    shot("dressup_category" + std::to_string(c));
  }
}

TEST_P(DressPhotoShots, EveryBackdropAndThePhoto) {
  openPhotoShoot(GetParam().width, GetParam().height);
  for (int n = 1; n <= PhotoShootView::kBackdropCount; ++n) {
    shot("photo_backdrop" + std::to_string(n));
    tapNode(NodeNamed<eng::Sprite>(photo(), "backdropButton"));
    driver().wait(0.5);
  }
  tapNode(NodeNamed<eng::Sprite>(photo(), "camera"));
  driver().step(2);
  shot("photo_flash");
  driver().wait(1.0);
  std::filesystem::copy_file(writtenPhoto(), screenshotPath(name("photo_wedding")),
                             std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DressPhotoShots, BothWindows(), WindowName);

}  // namespace
