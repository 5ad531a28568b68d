// Screenshots of the menus for people to look at (WEDDING_SHOTS=1 ctest -R MenuShots): the title
// screen after its slide-ins, the level screen on its first page and on a closed page, and the
// quit dialog of the desktop host, on the design frame and on a tall phone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/globals.h"
#include "host/desktop/desktop_host.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "support/game_fixture.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

struct ShotSize {
  int width, height;
};

class MenuShots : public GameFixture, public ::testing::WithParamInterface<ShotSize> {
 protected:
  void SetUp() override {
    if (!std::getenv("WEDDING_SHOTS")) GTEST_SKIP() << "set WEDDING_SHOTS to write screenshots";
  }
  void shot(const std::string& what) {
    const ShotSize s = GetParam();
    const std::string name =
        what + "_" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png";
    ASSERT_TRUE(driver().shot(screenshotPath(name))) << name;
  }
};

TEST_P(MenuShots, TitleLevelsAndQuit) {
  launch(GetParam().width, GetParam().height);
  installDesktopHost({});  // its dialogs are drawn, unlike the recording host's
  driver().wait(2.5);
  shot("main_screen");

  tapDesign(probe::WorldCentre(probe::RunningLayer<MainScreen>()->playButton()));
  driver().wait(3.0);  // the first visit's sweep back to level 1 is over
  ASSERT_EQ(sceneName(), "LevelScreen");
  shot("level_screen_page0");
  dragDesign({560, 535}, {80, 535}, 0.3);
  dragDesign({560, 535}, {80, 535}, 0.3);
  driver().wait(0.8);
  shot("level_screen_locked");

  tapDesign(probe::WorldCentre(probe::RunningLayer<LevelScreen>()->homeButton()));
  driver().wait(2.6);
  ASSERT_EQ(sceneName(), "MainScreen");
  driver().back();
  driver().wait(0.5);
  shot("quit_alert");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuShots,
                         ::testing::Values(ShotSize{640, 1136}, ShotSize{1080, 2340}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
