// The makeup scene pictured for people to look at (build/screenshots/makeup-*.png): opening,
// a category open, every category changed, and the shared picture, at a tall phone's size and
// at the design size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/node_by_name.h"
#include "tests/look/makeup_player.h"

using namespace wedding;

namespace {

// Plays one fixed run through the makeup scene for each window size and saves a numbered picture
// at each stage. The size sets the window and goes into the file names, so the two runs don't
// overwrite each other. It checks that the pictures get written, not how they look.
struct ShotSize {
  int width, height;
};

class MakeupShots : public MakeupTest, public ::testing::WithParamInterface<ShotSize> {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running; a variable set to an empty string still
    // counts as set.
    if (!std::getenv("WEDDING_SHOTS")) GTEST_SKIP() << "set WEDDING_SHOTS to write screenshots";
  }
  std::string tag() const {
    return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  }
  void shot(const std::string& name) {
    EXPECT_TRUE(driver().shot(screenshotPath("makeup-" + tag() + "-" + name + ".png")));
  }
};

TEST_P(MakeupShots, OpeningEveryCategoryChangedAndTheSharedPicture) {
  openMakeup(GetParam().width, GetParam().height);
  shot("1-opening");
  openCategory(1);
  shot("2-hair-open");
  closeCategory();
  // Odd items only, because even ones start locked and a tap would just open the prompt.
  const int items[] = {3, 5, 7, 9, 3, 5, 7, 9, 3, 5, 7};
  for (int c = 1; c <= kMakeupCategories; ++c) choose(c, items[c - 1]);
  driver().wait(0.3);
  shot("3-every-category-changed");
  openCategory(11);
  tapItem(9);
  closeCategory();
  // Stays on odd items too: categories 1 to 4 get 7, 5, 3 and 9, then the pattern repeats.
  for (int c = 1; c <= kMakeupCategories; ++c) choose(c, 9 - 2 * (c % 4));
  shot("4-every-category-again");
  tapNode(NodeNamed<eng::Sprite>(makeup(), "done"));
  driver().wait(1.0);
  shot("5-done");
  tapNode(NodeNamed<eng::Sprite>(makeup(), "share"));
  driver().wait(0.5);
  // Without overwrite_existing, copy_file would throw when an earlier run left a picture there.
  std::filesystem::copy_file(writablePath() + "/Wedding.png",
                             screenshotPath("makeup-" + tag() + "-6-shared.png"),
                             std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MakeupShots,
                         ::testing::Values(ShotSize{1080, 2340}, ShotSize{640, 1136}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
