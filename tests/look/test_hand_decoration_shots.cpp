// Screenshots of the jewellery screen for people to look at (WEDDING_SHOTS=1 ctest -R
// DecorationShots): both variants at a tall phone's size and at the design size, at set-up, with
// a category open, and with every category applied (build/release/screenshots/deco-*).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/look/test_hand_decoration_player.h"

using namespace wedding;

namespace {

class DecorationShots : public DecorationTest,
                        public ::testing::WithParamInterface<VariantOnWindow> {
 protected:
  void shot(const std::string& step) {
    const VariantOnWindow& c = GetParam();
    const std::string name = std::string("deco-") + (c.onHand ? "hands-" : "feet-") +
                             std::to_string(c.width) + "x" + std::to_string(c.height) + "-" + step +
                             ".png";
    EXPECT_TRUE(driver().shot(screenshotPath(name)));
  }
};

TEST_P(DecorationShots, SetUpOpenAndEveryCategoryApplied) {
  if (!std::getenv("WEDDING_SHOTS")) GTEST_SKIP() << "set WEDDING_SHOTS to write screenshots";
  const VariantOnWindow& c = GetParam();
  open(c.onHand, c.width, c.height);
  driver().wait(2.5);
  shot("1-setup");
  openCategory(2);
  shot("2-strip");
  closeStrip();
  chooseInEvery(9, 7, 5);
  driver().wait(1.2);
  ASSERT_TRUE(completionShown());
  shot("3-applied");
  chooseInEvery(3, 1, 9);
  driver().wait(1.2);
  shot("4-others");
}

INSTANTIATE_TEST_SUITE_P(Variants, DecorationShots, ::testing::ValuesIn(VariantsOnWindows()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
