// Every outgoing host call: class, method, JNI signature and arguments as the host receives
// them, the fallbacks when the host lacks a method, and the trace line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "host/host_bridge.h"
#include "host/host_call.h"
#include "host/host_channel.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

// Class paths use JNI's slash form. The trace prints only the part after the last slash.
const std::string kAd = "com/tavelune/wedding/AdActivity";
const std::string kApp = "com/tavelune/wedding/AppActivity";
// JNI notation for one String argument and no return value. The queries in the table are void too,
// so their answers cannot come back from the call and are read from the store.
const std::string kS = "(Ljava/lang/String;)V";

// One row of the table: run makes the call, the fields after it hold what the host must receive,
// and name serves only to label a failed check.
struct Outgoing {
  const char* name;
  std::function<void()> run;
  std::string classPath, method, signature;
  std::vector<std::string> args;
};

// Expected host call for each bridge operation, shared by the tests that loop over it; a new
// operation with a single host call belongs here as well. Some rows share a host method, such as
// the two that ask isNetworkConnected. Alerts have no row because showing one makes two calls,
// HideBanner and then showNativeAlert, and each row stands for exactly one.
std::vector<Outgoing> everyCall() {
  return {
      {"ShowRewardVideo",
       [] { HostBridge::showRewardVideo("video"); },
       kAd,
       "ShowRewardAd",
       kS,
       {"video"}},
      {"IsShowFullScreenAdAvailable",
       [] { HostBridge::isShowFullScreenAdAvailable(); },
       kAd,
       "isInterstitialAvailable",
       "()V",
       {}},
      {"ShowFullScreenAd",
       [] { HostBridge::showFullScreenAd(); },
       kAd,
       "ShowFullScreenAd",
       "()V",
       {}},
      {"ShowBannerAd", [] { HostBridge::showBannerAd(); }, kAd, "ShowBanner", "()V", {}},
      {"HideBannerAd", [] { HostBridge::hideBannerAd(); }, kAd, "HideBanner", "()V", {}},
      {"ShowRectAd", [] { HostBridge::showRectAd(); }, kAd, "ShowRectBanner", "()V", {}},
      {"HideRectAd", [] { HostBridge::hideRectAd(); }, kAd, "HideRectBanner", "()V", {}},
      {"UpdateApp", [] { HostBridge::updateApp(); }, kApp, "inAppUpdate", "()V", {}},
      {"OpenShare",
       [] { openShare("Wedding.png"); },
       kApp,
       "SaveImageAndroidJNI",
       kS,
       {"Wedding.png"}},
      {"OpenRate", [] { openRate(); }, kApp, "openRatePage", "()V", {}},
      {"ShowRewardInterstitial",
       [] { HostBridge::showRewardInterstitial("coins"); },
       kAd,
       "ShowRewardInterstitialAd",
       kS,
       {"coins"}},
      {"CheckFullScreenAdAvailable",
       [] { HostBridge::checkFullScreenAdAvailable(); },
       kAd,
       "isInterstitialAvailable",
       "()V",
       {}},
      {"CreateAds", [] { HostBridge::createAds(); }, kAd, "CreateAds", "()V", {}},
      {"IsRectAdShown", [] { HostBridge::isRectAdShown(); }, kAd, "isRectLoaded", "()V", {}},
      {"openURL",
       [] { HostBridge::openURL("https://a.b/c d"); },
       kApp,
       "openURL",
       kS,
       {"https://a.b/c d"}},
      {"keyBackPressed", [] { HostBridge::keyBackPressed(); }, kApp, "keyBackPressed", "()V", {}},
      {"SaveImageToJNI",
       [] { HostBridge::saveImageToJni("p.png"); },
       kApp,
       "SaveToGallery",
       kS,
       {"p.png"}},
      {"ShareImageToJNI",
       [] { HostBridge::shareImageToJni("p.png"); },
       kApp,
       "ShareDialog",
       kS,
       {"p.png"}},
      {"openGallery", [] { HostBridge::openGallery(); }, kApp, "openGalleryCpp", "()V", {}},
      {"showNotification",
       [] { HostBridge::showNotification("T", "x y"); },
       kApp,
       "DisplayNotification",
       "(Ljava/lang/String;Ljava/lang/String;)V",
       {"T", "x y"}},
      {"showInappRating",
       [] { HostBridge::showInappRating(); },
       kApp,
       "showInappRating",
       "()V",
       {}},
      {"IsInternetConnectionAvailable",
       [] { HostBridge::isInternetConnectionAvailable(); },
       kApp,
       "isNetworkConnected",
       "()V",
       {}},
      {"CheckInternetConnection",
       [] { HostBridge::checkInternetConnection(); },
       kApp,
       "isNetworkConnected",
       "()V",
       {}},
  };
}

class OutgoingCalls : public GameFixture {
 protected:
  void SetUp() override {
    launch();
    // Launching the game may itself call the host, so the record is emptied before each test.
    host().clear();
  }
};

TEST_F(OutgoingCalls, EachOperationMakesExactlyItsHostCall) {
  for (const auto& row : everyCall()) {
    host().clear();
    row.run();
    auto calls = host().calls();
    // Fatal on purpose: the checks below index calls[0], which does not exist if the operation
    // made no call.
    ASSERT_EQ(calls.size(), 1u) << row.name;
    EXPECT_EQ(calls[0].classPath, row.classPath) << row.name;
    EXPECT_EQ(calls[0].method, row.method) << row.name;
    EXPECT_EQ(calls[0].signature, row.signature) << row.name;
    EXPECT_EQ(calls[0].args, row.args) << row.name;
  }
}

TEST_F(OutgoingCalls, MissingMethodsAreSkippedSilently) {
  // Marks all methods before running any row, since some rows share a method. A missing method
  // must be neither called nor complained about.
  for (const auto& row : everyCall()) host().setMissing(row.method);
  size_t logsBefore = logLines().size();
  for (const auto& row : everyCall()) row.run();
  EXPECT_TRUE(host().calls().empty());
  // Only the rectangle banner's and the gallery's own lines appear.
  auto lines = logLines();
  // Starts at the earlier count, so lines logged during the launch are not judged.
  for (size_t i = logsBefore; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    EXPECT_TRUE(line.rfind("RectBanner Banner Show-0.", 0) == 0 || line == "SaveToGallery Call")
        << line;
  }
}

TEST_F(OutgoingCalls, RectangleBannerLogsAroundTheLookup) {
  HostBridge::showRectAd();
  auto lines = logLines();
  std::vector<std::string> rect;
  for (auto& l : lines)
    if (l.rfind("RectBanner", 0) == 0) rect.push_back(l);
  // The first two lines come before the host method is known to exist; 0.2 is logged only when it
  // was found, as the second half shows.
  EXPECT_EQ(rect,
            (std::vector<std::string>{"RectBanner Banner Show-0.0", "RectBanner Banner Show-0.1",
                                      "RectBanner Banner Show-0.2"}));
  host().setMissing("ShowRectBanner");
  rect.clear();
  size_t before = logLines().size();
  HostBridge::showRectAd();
  lines = logLines();
  // Takes each new line without the prefix filter used above, so an extra complaint about the
  // missing method would fail the comparison.
  for (size_t i = before; i < lines.size(); ++i) rect.push_back(lines[i]);
  EXPECT_EQ(rect,
            (std::vector<std::string>{"RectBanner Banner Show-0.0", "RectBanner Banner Show-0.1"}));
}

TEST_F(OutgoingCalls, GalleryLogsFirst) {
  HostBridge::saveImageToJni("p.png");
  EXPECT_TRUE(logged("SaveToGallery Call"));
}

// Queries answer from the stored value, also when the host cannot be asked.
TEST_F(OutgoingCalls, QueriesAnswerFromTheStore) {
  auto& store = eng::director().getStore();
  EXPECT_FALSE(HostBridge::isShowFullScreenAdAvailable());  // never written: false
  host().setInterstitialReady(true);
  // The fixture's host answers while the call is still running, so the stored value is already new
  // when the bridge reads it.
  EXPECT_TRUE(HostBridge::isShowFullScreenAdAvailable());
  EXPECT_TRUE(store.getBoolForKey("isInterstitialAvailable"));
  host().setMissing("isInterstitialAvailable");
  // The host's own state is now false but it can no longer be asked, so a true result can only
  // come from the store.
  host().setInterstitialReady(false);
  EXPECT_TRUE(HostBridge::isShowFullScreenAdAvailable());  // the last stored answer

  EXPECT_FALSE(HostBridge::isRectAdShown());
  // Written by hand in place of the host's callback. The bridge looks for exactly this spelling,
  // and the same goes for IsInterNetConnection below.
  store.setBoolForKey("IsRectLoaded", true);
  EXPECT_TRUE(HostBridge::isRectAdShown());
  EXPECT_FALSE(HostBridge::isInternetConnectionAvailable());
  store.setBoolForKey("IsInterNetConnection", true);
  EXPECT_TRUE(HostBridge::isInternetConnectionAvailable());
  // A reward is looked up under its own name, so the key is simply video.
  EXPECT_FALSE(HostBridge::checkReward("video"));
  store.setBoolForKey("video", true);
  EXPECT_TRUE(HostBridge::checkReward("video"));
}

TEST_F(OutgoingCalls, NoChannelMeansNothingHappens) {
  setHostChannel(nullptr);
  EXPECT_FALSE(HostBridge::isShowFullScreenAdAvailable());
  // With no channel nobody could ever answer this alert, so its callback must not stay behind as
  // pending; the count below has to be 0.
  showYesNoAlert("Quit", "m", 1, [] {});
  EXPECT_TRUE(logged("showNativeAlert return"));
  EXPECT_EQ(HostBridge::pendingAlertCount(), 0u);
}

TEST_F(OutgoingCalls, TraceLinesNameTheBareClassAndQuoteWhereNeeded) {
  std::vector<std::string> lines;
  // The sink holds a reference to the local lines, so it has to be removed before this test
  // returns.
  setHostTrace([&](const std::string& l) { lines.push_back(l); });
  // Gives two trace lines, because the banner is hidden before the alert is shown.
  showYesNoAlert("Quit", "Do you want to quit the game?", 7848, [] {});
  openShare("Wedding.png");
  host().setMissing("openRatePage");
  openRate();  // not traced: it never reached the host
  setHostTrace(nullptr);
  // Quotes appear only around an argument that is empty or contains spaces: the message and the
  // empty text have them, while Quit, Yes and No stand bare. openRate() leaves no line, so three
  // remain.
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "host AdActivity.HideBanner",
          "host AdActivity.showNativeAlert Quit \"Do you want to quit the game?\" \"\" Yes No",
          "host AppActivity.SaveImageAndroidJNI Wedding.png"}));
}

}  // namespace
