#include "tests/monkey/monkey_trip.h"

#include <array>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "overlay/activity_overlay.h"
#include "tests/menus/screen_probe.h"

namespace wedding::monkey {
namespace {

std::string RunningSceneName() {
  eng::Scene* scene = eng::director().getRunningScene();
  return scene ? scene->getName() : std::string();
}

class Traveller {
 public:
  Traveller(eng::headless::Driver& d, RecordingChannel& h) : driver(d), host(h) {}

  // Design coordinates (y up) to window pixels (y down).
  eng::Vec2 toWindow(eng::Vec2 design) const {
    return {design.x * driver.width() / designSize.width,
            (designSize.height - design.y) * driver.height() / designSize.height};
  }
  void tapDesign(eng::Vec2 design) {
    const eng::Vec2 w = toWindow(design);
    driver.tap(w.x, w.y);
  }
  void tapNode(const eng::Node* node) { tapDesign(probe::WorldCentre(node)); }

  void answerAlertsNo() {
    for (int i = 0; i < 6 && !host.openAlertIds().empty(); ++i) {
      host.dismissLastAlert(-2);
      driver.step(1);
    }
  }

  // One move toward the level screen from the scene that runs. A scene may leave during any
  // step, so no layer is held across one.
  void stepTowardLevelScreen() {
    answerAlertsNo();
    if (probe::RunningLayer<MainScreen>()) {
      driver.wait(2.5);  // the title takes touches once its buttons have come in
      if (auto* title = probe::RunningLayer<MainScreen>()) tapNode(title->playButton());
      return driver.wait(3.5);
    }
    if (runningOverlay()) {
      driver.wait(1.0);  // an activity takes touches a moment after it opens
      leaveActivity();
      driver.step(2);
      host.dismissLastAlert(-1);
      return driver.wait(0.6);
    }
    driver.wait(1.0);  // the loading scene, or a scene on its way out
  }

  // As a player leaves: the menu button, or once an activity is done (the menu gives way to the
  // next button) the next button, or the back key when neither shows.
  void leaveActivity() {
    ActivityOverlay* overlay = runningOverlay();
    if (!overlay) return;
    if (Shown(overlay->menuButton())) return tapNode(overlay->menuButton());
    if (Shown(overlay->nextButton())) return tapNode(overlay->nextButton());
    driver.back();
  }

  static bool Shown(const eng::Node* node) {
    return node && node->isVisible() && node->getScaleX() != 0 && node->getScaleY() != 0;
  }

  static ActivityOverlay* runningOverlay() {
    eng::Scene* scene = eng::director().getRunningScene();
    return scene ? FindOverlay(scene) : nullptr;
  }

  // The level screen once it has stayed through its page sweep (a level chosen before the trip
  // began may still take it away).
  bool reachLevelScreen() {
    for (int tries = 0; tries < 8; ++tries) {
      if (LevelScreen* screen = probe::RunningLayer<LevelScreen>()) {
        driver.wait(2.5);  // the pages sweep in and then take touches
        if (probe::RunningLayer<LevelScreen>() == screen) return true;
      } else {
        stepTowardLevelScreen();
      }
    }
    return probe::RunningLayer<LevelScreen>() != nullptr;
  }

  // Turns the pages one at a time until the level's card is on show; false when the level
  // screen left meanwhile.
  bool turnTo(int level) {
    for (int turns = 0; turns < 12; ++turns) {
      LevelScreen* screen = probe::RunningLayer<LevelScreen>();
      if (!screen) return false;
      const int page = screen->pageView()->getCurrentPageIndex();
      if (page == level - 1) return true;
      const float y = probe::WorldCentre(screen->levelButton(level)).y;
      const float right = designSize.width * 0.875f, left = designSize.width * 0.125f;
      const eng::Vec2 a = toWindow({page < level - 1 ? right : left, y});
      const eng::Vec2 b = toWindow({page < level - 1 ? left : right, y});
      driver.drag(a.x, a.y, b.x, b.y, 0.3);
      driver.wait(0.6);
      answerAlertsNo();
    }
    return false;
  }

  // A closed level's card offers a video; "Yes" and the granted video open it.
  void openIfClosed(int level) {
    LevelScreen* screen = probe::RunningLayer<LevelScreen>();
    if (!screen || screen->lockBadge(level)->getScaleX() == 0) return;
    tapNode(screen->levelButton(level));
    driver.step(2);
    if (host.dismissLastAlert(-1)) {
      driver.step(2);
      host.grantLastReward("video");
    }
    driver.wait(0.5);
  }

  bool enter(int level) {
    if (!turnTo(level)) return false;
    openIfClosed(level);
    LevelScreen* screen = probe::RunningLayer<LevelScreen>();
    if (!screen) return false;
    tapNode(screen->levelButton(level));
    for (int frame = 0; frame < 6 * 60; ++frame) {
      if (RunningSceneName() == LevelSceneName(level)) return true;
      driver.step(1);
    }
    return false;
  }

 private:
  eng::headless::Driver& driver;
  RecordingChannel& host;
};

}  // namespace

int RunningLevel(eng::Scene* scene) {
  if (!scene) return 0;
  for (const auto& child : scene->getChildren())
    if (auto* layer = dynamic_cast<GameLayer*>(child.get())) return layer->level();
  return 0;
}

ActivityOverlay* FindOverlay(eng::Node* node) {
  if (auto* overlay = dynamic_cast<ActivityOverlay*>(node)) return overlay;
  for (const auto& child : node->getChildren())
    if (ActivityOverlay* found = FindOverlay(child.get())) return found;
  return nullptr;
}

std::string LevelSceneName(int level) {
  static const std::array<const char*, 11> names = {
      "",           "HandCleanView",  "HandCleanView", "SpaView",
      "MehndiView", "HandDecoration", "MehndiView",    "HandDecoration",
      "Makeup",     "GirlDressup",    "PhotoShootView"};
  return level >= 1 && level <= 10 ? names[level] : "";
}

TripEnd TravelToLevel(eng::headless::Driver& driver, RecordingChannel& host, int level) {
  Traveller traveller(driver, host);
  if (!traveller.reachLevelScreen()) return TripEnd::Stuck;  // never a scene shown in code
  if (!traveller.enter(level)) return TripEnd::LevelScreenOnly;
  return TripEnd::Arrived;
}

}  // namespace wedding::monkey
