// The bot: every level played from a fresh install, in the order a player opens them, each from
// the title through the level screen to its next button and back, through real touches. The
// game is started again for every level on the same writable folder, so the progress it reaches
// is the progress saved. Each level checks the scenes it went through, that every sound and
// picture it asked for was there, and that it called the host only as a player's game does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/game_layer.h"
#include "core/globals.h"
#include "engine/director.h"
#include "menus/main_screen.h"
#include "overlay/activity_overlay.h"
#include "support/node_by_name.h"
#include "tests/handcare/clean_player.h"
#include "tests/handcare/mehndi_player.h"
#include "tests/look/dress_photo_player.h"
#include "tests/look/test_hand_decoration_player.h"
#include "tests/menus/screen_probe.h"
#include "tests/spa/spa_player.h"

using namespace wedding;

namespace {

constexpr eng::Vec2 kPageCentre{320, 535};  // the level card of the page on show

const std::string& botData() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/wedding-bot-XXXXXX";
    return std::string(mkdtemp(pattern) ? pattern : "/tmp/wedding-bot");
  }();
  return folder;
}

// Calls a player's game makes to its host; anything else is a fault.
const std::set<std::string> kExpectedHostCalls = {
    "inAppUpdate",         "isInterstitialAvailable", "ShowBanner",      "HideBanner",
    "ShowRectBanner",      "HideRectBanner",          "isRectLoaded",    "CreateAds",
    "SaveImageAndroidJNI", "isNetworkConnected",      "showNativeAlert",
};

ActivityOverlay* FindOverlay(eng::Node* node) {
  if (auto* overlay = dynamic_cast<ActivityOverlay*>(node)) return overlay;
  for (const auto& child : node->getChildren())
    if (ActivityOverlay* found = FindOverlay(child.get())) return found;
  return nullptr;
}

// One level's run, mixed into the scene's own player.
template <class Player>
class BotLevel : public Player {
 protected:
  // Starts the game on the bot's folder, plays the title and opens `level` on the level screen
  // (the first level screen of a run sweeps to level 1; the bot turns the pages from there).
  void openLevel(int level, const std::string& sceneName) {
    this->launchOn(botData());
    ASSERT_EQ(Progress(), level) << "the saved progress before level " << level;
    this->driver().wait(2.5);
    this->tapDesign(probe::WorldCentre(probe::RunningLayer<MainScreen>()->playButton()));
    this->driver().wait(3.5);
    ASSERT_EQ(this->sceneName(), "LevelScreen");
    for (int page = 1; page < level; ++page) {
      this->dragDesign({560, 535}, {80, 535}, 0.3);
      this->driver().wait(0.6);
    }
    this->tapDesign(kPageCentre);
    this->driver().wait(0.5);
    ASSERT_EQ(this->sceneName(), sceneName);
    ASSERT_NE(probe::RunningLayer<GameLayer>(), nullptr);
    EXPECT_EQ(probe::RunningLayer<GameLayer>()->level(), level);
    EXPECT_EQ(Progress(), level + 1) << "entering the highest open level opens the next";
  }

  // Waits for the overlay's next button, taps it and expects the level screen back.
  void finishLevel() {
    ActivityOverlay* overlay = FindOverlay(eng::director().getRunningScene());
    ASSERT_NE(overlay, nullptr);
    eng::Sprite* next = overlay->nextButton();
    ASSERT_TRUE(stepUntil([next] { return next->isVisible() && next->getScaleX() > 0.8f; }, 15.0))
        << "the next button never came";
    this->tapDesign(next->getParent()->convertToWorldSpace(next->getPosition()));
    this->driver().wait(0.5);
    EXPECT_EQ(this->sceneName(), "LevelScreen");
    checkTheWay();
  }

  // The photo shoot has no next button: it is left through the menu button and its alert.
  void leaveThroughMenu() {
    ActivityOverlay* overlay = FindOverlay(eng::director().getRunningScene());
    ASSERT_NE(overlay, nullptr);
    eng::Sprite* menu = overlay->menuButton();
    this->tapDesign(menu->getParent()->convertToWorldSpace(menu->getPosition()));
    this->driver().step(2);
    ASSERT_TRUE(this->host().dismissLastAlert(-1)) << "the menu button asked nothing";
    this->driver().wait(0.5);
    EXPECT_EQ(this->sceneName(), "LevelScreen");
    checkTheWay();
  }

  void checkTheWay() {
    EXPECT_FALSE(this->effects().empty()) << "a level played without a sound";
    for (const HostCall& call : this->host().calls())
      EXPECT_TRUE(kExpectedHostCalls.count(call.method)) << "unexpected host call " << call.method;
    for (const std::string& line : this->logLines()) {
      EXPECT_EQ(line.find("unreadable"), std::string::npos) << line;
      EXPECT_EQ(line.find("missing"), std::string::npos) << line;
      EXPECT_EQ(line.find("has no screen"), std::string::npos) << line;
    }
  }

  bool stepUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      this->driver().step();
    }
    return done();
  }

  static int Progress() { return eng::director().getStore().getIntegerForKey("UnlockLevel"); }
};

// One fixture a level: gtest runs a fixture's cases together, so each level has its own to keep
// the cases in the order of the levels.
struct HandCleanBot : BotLevel<CleanTest> {};
struct LegCleanBot : BotLevel<CleanTest> {};
struct SpaBot : BotLevel<SpaTest> {};
struct HandMehndiBot : BotLevel<MehndiTest> {};
struct HandDecorationBot : BotLevel<DecorationTest> {};
struct LegMehndiBot : BotLevel<MehndiTest> {};
struct LegDecorationBot : BotLevel<DecorationTest> {};
struct MakeupBot : BotLevel<DressPhotoTest> {};
struct DressupBot : BotLevel<DressPhotoTest> {};
struct PhotoShootBot : BotLevel<DressPhotoTest> {};

// gtest runs these in the order they are written: the order of the levels.
TEST_F(HandCleanBot, Level01HandCleaning) {
  openLevel(1, "HandCleanView");
  playToEnd();
  finishLevel();
}

TEST_F(LegCleanBot, Level02LegCleaning) {
  openLevel(2, "HandCleanView");
  playToEnd();
  finishLevel();
}

TEST_F(SpaBot, Level03FaceSpa) {
  openLevel(3, "SpaView");
  playToEnd();
  finishLevel();
}

TEST_F(HandMehndiBot, Level04HandMehndi) {
  openLevel(4, "MehndiView");
  driver().wait(2.5);
  chooseDesign(1);
  startPainting();
  playPainting();
  finishLevel();
}

TEST_F(HandDecorationBot, Level05HandDecoration) {
  openLevel(5, "HandDecoration");
  chooseInEvery(1, 3, 5);
  driver().wait(1.2);
  EXPECT_TRUE(completionShown());
  finishLevel();
}

TEST_F(LegMehndiBot, Level06LegMehndi) {
  openLevel(6, "MehndiView");
  driver().wait(2.5);
  chooseDesign(3);
  startPainting();
  playPainting();
  finishLevel();
}

TEST_F(LegDecorationBot, Level07LegDecoration) {
  openLevel(7, "HandDecoration");
  chooseInEvery(1, 3, 5);
  driver().wait(1.2);
  EXPECT_TRUE(completionShown());
  finishLevel();
}

TEST_F(MakeupBot, Level08Makeup) {
  openLevel(8, "Makeup");
  choose(6, 3);
  choose(1, 5);
  tapNode(NodeNamed<eng::Sprite>(makeup(), "done"));
  driver().wait(1.0);
  finishLevel();
}

TEST_F(DressupBot, Level09Dressup) {
  openLevel(9, "GirlDressup");
  for (int category = 1; category <= 4; ++category) {
    openList(category);
    tapListItem(2);
  }
  driver().wait(1.2);
  EXPECT_TRUE(dressup()->isCelebrated());
  finishLevel();
}

TEST_F(PhotoShootBot, Level10PhotoShoot) {
  openLevel(10, "PhotoShootView");
  tapNode(NodeNamed<eng::Sprite>(photo(), "backdropButton"));
  driver().wait(1.0);
  tapNode(NodeNamed<eng::Sprite>(photo(), "camera"));
  driver().wait(1.5);
  EXPECT_TRUE(std::filesystem::exists(botData() + "/Wedding.png"));
  leaveThroughMenu();
  EXPECT_EQ(Progress(), 11) << "every level played: the progress is at its end";
  std::error_code ignored;
  std::filesystem::remove_all(botData(), ignored);
}

}  // namespace
