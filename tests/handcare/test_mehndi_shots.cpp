// Screenshots of the mehndi scene for people to look at (WEDDING_SHOTS=1 ctest -R MehndiShots):
// the design panel, the preview, the faint guide, the paste following the cone, the paste
// drying, the stain after washing and the end, on the hands and the legs, tall and small.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/case_name.h"
#include "tests/handcare/mehndi_player.h"

using namespace wedding;
using namespace wedding::mehndi;

namespace {

struct ShotSize {
  int width, height;
  bool hands;
};
const ShotSize kSizes[] = {
    {1080, 2340, true}, {1080, 2340, false}, {640, 1136, true}, {640, 1136, false}};

class MehndiShots : public MehndiTest, public ::testing::WithParamInterface<ShotSize> {
 protected:
  void shot(const std::string& name) {
    const ShotSize& s = GetParam();
    EXPECT_TRUE(driver().shot(screenshotPath("mehndi-" + std::string(s.hands ? "hand" : "leg") +
                                             "-" + std::to_string(s.width) + "-" + name + ".png")));
  }
};

TEST_P(MehndiShots, EveryStep) {
  if (!std::getenv("WEDDING_SHOTS")) GTEST_SKIP() << "set WEDDING_SHOTS to write screenshots";
  const ShotSize& s = GetParam();
  openMehndi(s.hands, s.width, s.height);
  driver().wait(2.5);
  shot("01-designs");
  chooseDesign(7);
  shot("02-preview");
  startPainting();
  shot("03-guide");
  pickTray(kCone);
  paintCone(30);
  shot("04-cone-half");
  paintCone();
  liftAndSettle();
  shot("05-paste");
  playLemon();
  driver().wait(2.0);
  shot("06-clock");
  playShower();
  shot("07-stain-wet");
  playTowel();
  driver().wait(1.0);
  shot("08-done");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MehndiShots, ::testing::ValuesIn(kSizes), [](const auto& info) {
  return std::string(wedding::LimbName(info.param.hands) + std::to_string(info.param.width) + "x" +
                     std::to_string(info.param.height));
});

}  // namespace
