// Faults the monkey found, each played again through touches and the clock.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/director.h"
#include "look/makeup.h"
#include "menus/level_screen.h"
#include "support/game_fixture.h"
#include "tests/menus/screen_probe.h"
#include "tests/monkey/monkey_trip.h"

using namespace wedding;

namespace {

class MonkeyFinding : public GameFixture {};

// On the first visit the pages sweep back from the last level on their own, so a finger that
// taps again and again on the middle meets one card after another. The first level chosen is
// the one played: later taps in the half second before it opens change neither the level nor
// the scene (the scene of one level ran with another's number).
TEST_F(MonkeyFinding, TheFirstLevelChosenIsTheOneThatOpens) {
  launch(640, 1136);
  eng::director().getStore().setIntegerForKey("UnlockLevel", 11);  // every level open
  showScene(kLevelScreen);
  driver().wait(0.3);  // the sweep is under way
  const eng::Vec2 middle = toWindow({320, 535});
  driver().tap(middle.x, middle.y);
  const LevelScreen* screen = probe::RunningLayer<LevelScreen>();
  ASSERT_NE(screen, nullptr);
  const int chosen = screen->chosenLevel();
  ASSERT_GE(chosen, 1);
  ASSERT_LE(chosen, 10);
  for (int frame = 0; frame < 60 && sceneName() == "LevelScreen"; frame += 2)
    driver().tap(middle.x, middle.y);
  driver().wait(1.0);
  EXPECT_EQ(monkey::RunningLevel(eng::director().getRunningScene()), chosen);
  EXPECT_EQ(sceneName(), monkey::LevelSceneName(chosen));
}

// A finished makeup gives its menu button's place to the next button; the monkey's trip knew
// only the menu button, so it called the game stranded there and started it again (three times
// in 12,000 events). The way out a player takes, the next button, leads on to another level.
TEST_F(MonkeyFinding, AFinishedActivityIsLeftByItsNextButton) {
  launch(640, 1136);
  eng::director().getStore().setIntegerForKey("UnlockLevel", 11);
  showScene(kMakeup, 8);
  driver().wait(1.0);
  const eng::Node* done = nullptr;
  for (const auto& child : probe::RunningLayer<Makeup>()->getChildren())
    if (child->getName() == "done") done = child.get();
  ASSERT_NE(done, nullptr);
  tapDesign(probe::WorldCentre(done));
  driver().wait(1.0);
  const ActivityOverlay* overlay = monkey::FindOverlay(eng::director().getRunningScene());
  ASSERT_EQ(overlay->menuButton()->getScaleX(), 0);  // the activity is done: no menu
  EXPECT_EQ(monkey::TravelToLevel(driver(), host(), 3), monkey::TripEnd::Arrived);
  EXPECT_EQ(sceneName(), "SpaView");
}

}  // namespace
