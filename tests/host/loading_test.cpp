// NextView with and without an interstitial, and the loading scene's timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "engine/label.h"
#include "host/native_callbacks.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

// Fixture that swaps two real screens for empty scenes named Target, so a test can tell by the
// running scene's name whether the change has happened and by built how often.
class LoadingScene : public GameFixture {
 protected:
  void SetUp() override {
    launch();
    for (int n : {kLevelScreen, kHandClean}) {
      registerScene(n, [this](const SceneContext&) {
        ++built;
        auto scene = eng::Scene::create();
        scene->setName("Target");
        return scene;
      });
    }
    // Drops the calls recorded so far, so indexes into the call list start at nextView()'s own
    // first call.
    host().clear();
  }

  // The host's answer is set first because nextView() asks for it before choosing between the
  // loading scene and a direct change.
  void startNextView(bool interstitial, int sceneNo = kLevelScreen) {
    host().setInterstitialReady(interstitial);
    nextView(sceneNo);
    driver().step(1);
  }

  // Looks only at direct children of the scene's first layer and returns the first label's text,
  // or an empty string if there is no scene, layer or label.
  std::string labelText() {
    eng::Scene* scene = eng::director().getRunningScene();
    if (!scene || scene->getChildren().empty()) return "";
    for (auto& child : scene->getChildren().front()->getChildren())
      if (auto* label = dynamic_cast<eng::Label*>(child.get())) return label->getString();
    return "";
  }

  // from is an index into the recorded calls, usually an earlier size, and must not exceed the
  // current size.
  int countSince(const std::string& method, size_t from) {
    auto m = host().methods();
    return static_cast<int>(std::count(m.begin() + static_cast<long>(from), m.end(), method));
  }

  int built = 0;
};

TEST_F(LoadingScene, WithoutInterstitialTheNextSceneComesAtOnce) {
  startNextView(false);
  EXPECT_EQ(sceneName(), "Target");
  EXPECT_EQ(built, 1);
  // The availability question is the only host call: no banner is touched when no interstitial
  // follows.
  EXPECT_EQ(host().methods(), (std::vector<std::string>{"isInterstitialAvailable"}));
}

TEST_F(LoadingScene, NeverAnsweredMeansNoInterstitial) {
  // The host is ready but cannot be asked, so no answer reaches the store and the unwritten value
  // reads as false.
  host().setMissing("isInterstitialAvailable");
  startNextView(true);
  EXPECT_EQ(sceneName(), "Target");
}

TEST_F(LoadingScene, LabelDotsCycle) {
  startNextView(true);
  ASSERT_EQ(sceneName(), "Loading");
  EXPECT_EQ(labelText(), "Loading ads.");
  // The samples fall at about 0.4, 0.7 and 1.0 s; each finds the next state, and the last has
  // wrapped round to one dot.
  driver().wait(0.4);
  EXPECT_EQ(labelText(), "Loading ads..");
  driver().wait(0.3);
  EXPECT_EQ(labelText(), "Loading ads...");
  driver().wait(0.3);
  EXPECT_EQ(labelText(), "Loading ads.");
}

TEST_F(LoadingScene, BannerCallsInOrderThenChangeViewOnceAfterThreeSeconds) {
  startNextView(true);
  auto m = host().methods();
  ASSERT_GE(m.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + 3),
            (std::vector<std::string>{"isInterstitialAvailable", "ShowRectBanner", "HideBanner"}));
  driver().wait(1.9);
  // 1.9 / 0.05 gives 38 repeats; 35 leaves room for frame timing. Index 3 skips the opening calls
  // checked above.
  EXPECT_GE(countSince("HideBanner", 3), 35);  // kept down every 0.05 s
  EXPECT_EQ(countSince("ShowFullScreenAd", 0), 0);
  driver().wait(0.2);
  m = host().methods();
  auto rect = std::find(m.begin(), m.end(), "HideRectBanner");
  ASSERT_NE(rect, m.end());
  // Comparing up to the end of the list also shows that no HideBanner follows ShowBanner and takes
  // the banner down again.
  EXPECT_EQ(std::vector<std::string>(rect, m.end()),
            (std::vector<std::string>{"HideRectBanner", "ShowBanner", "ShowFullScreenAd"}));
  size_t after = m.size();
  // 1.9 + 0.2 + 0.8 = 2.9 s, just short of the change; the next 0.2 s passes the three-second
  // mark.
  driver().wait(0.8);
  EXPECT_EQ(sceneName(), "Loading");
  EXPECT_EQ(countSince("HideBanner", after), 0);  // the keep-down repeat has ended
  EXPECT_EQ(built, 0);
  driver().wait(0.2);
  EXPECT_EQ(sceneName(), "Target");
  EXPECT_EQ(built, 1);
  driver().wait(3.0);
  EXPECT_EQ(built, 1);
}

// The entry rule belongs to the ChangeView at the end of the loading scene.
TEST_F(LoadingScene, EntryRuleIsAppliedWhenTheLoadingSceneEnds) {
  auto& store = eng::director().getStore();
  ASSERT_EQ(store.getIntegerForKey("UnlockLevel"), 1);
  startNextView(true, kHandClean);
  EXPECT_EQ(store.getIntegerForKey("UnlockLevel"), 1);
  driver().wait(3.1);
  EXPECT_EQ(sceneName(), "Target");
  // Going to kHandClean raises the level from 1 to 2, and only now, not when nextView() was
  // called.
  EXPECT_EQ(store.getIntegerForKey("UnlockLevel"), 2);
}

// The host pauses the loop while its interstitial is up; paused time does not count.
TEST_F(LoadingScene, PausedTimeIsNotCounted) {
  startNextView(true);
  driver().wait(2.5);
  host_callbacks::pause();
  driver().wait(5.0);
  EXPECT_EQ(sceneName(), "Loading");
  EXPECT_EQ(built, 0);
  host_callbacks::resume();
  // Counted time is 2.5 + 0.4 = 2.9 s, without the 5 paused seconds; another 0.2 s makes 3.1 and
  // ends the scene.
  driver().wait(0.4);
  EXPECT_EQ(sceneName(), "Loading");
  driver().wait(0.2);
  EXPECT_EQ(sceneName(), "Target");
  driver().wait(2.0);
  EXPECT_EQ(built, 1);
}

TEST_F(LoadingScene, TouchesAndBackKeyDoNothing) {
  startNextView(true);
  driver().wait(0.5);
  tapDesign({320, 568});
  // The first tap came before the full-screen ad call at about 2 s; this moves to 2.6 s, so input
  // is tried after it as well.
  driver().wait(2.1);
  driver().back();
  tapDesign({320, 468});
  EXPECT_EQ(sceneName(), "Loading");
  EXPECT_EQ(countSince("showNativeAlert", 0), 0);
  driver().wait(0.5);
  EXPECT_EQ(sceneName(), "Target");
  EXPECT_EQ(built, 1);
}

TEST_F(LoadingScene, LooksRight) {
  startNextView(true);
  driver().wait(0.5);
  EXPECT_TRUE(driver().shot(screenshotPath("host_loading_640x1136.png")));
}

}  // namespace
