// The desktop host: its alert dialog, rewarded-video card, interstitial card, sharing into
// the pictures folder and the configured web pages.
#include "host/desktop/desktop_host.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/game_layer.h"
#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "engine/label.h"
#include "host/desktop/host_overlay.h"
#include "host/desktop/picture_export.h"
#include "host/host_bridge.h"
#include "host/host_settings.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace fs = std::filesystem;

namespace {

// A screen that counts what reaches it.
class CountingScene : public GameLayer {
 public:
  // Only touch begins and back presses are counted, so a tap adds one, and a count still at 0
  // after a tap shows that a host window took it.
  int touches = 0, backs = 0;

 protected:
  void setup() override {
    // The zero delay moves enableKeyback() out of setup() and onto the scheduler, so the screen
    // hears the back key only once frames have run; start() steps two frames after showing it.
    scheduleOnce([this](float) { enableKeyback(); }, 0.0f, "keys");
  }
  bool touchBegan(eng::Vec2) override {
    ++touches;
    return true;
  }
  void keyBack() override { ++backs; }
};

// Fixture that puts the desktop host on a launched game with a CountingScene beneath it. Tests
// find host windows by name and tap their labels. The launch happens in start() rather than
// SetUp(), so each test can pick its window size and setting overrides first.
class DesktopHostTest : public GameFixture {
 protected:
  // The order matters: the pictures path needs the launched game's writable path, the host takes
  // the overrides when installed, and the scene must be registered before it is shown. A
  // picturesDir set by the caller is replaced, which keeps shared pictures inside the test's own
  // folder.
  void start(int w = 640, int h = 1136, HostSettingsOverrides overrides = {}) {
    launch(w, h);
    pictures = writablePath() + "/pictures";
    overrides.picturesDir = pictures;
    installDesktopHost(overrides);
    registerScene(kPhotoShoot, [this](const SceneContext& context) {
      auto scene = GameLayer::createSceneOf<CountingScene>("Counting", context);
      // The layer is the scene's first child. The scene owns it and the cast is unchecked, so
      // counting may be used only while that scene is alive.
      counting = static_cast<CountingScene*>(scene->getChildren().front().get());
      return scene;
    });
    showScene(kPhotoShoot);
    driver().step(2);
  }
  void TearDown() override {
    // The overrides are set through a free function and are not part of the fixture, so they are
    // emptied here to keep them from reaching the next test.
    setHostSettingsOverrides({});
    GameFixture::TearDown();
  }

  // Returns the first open window with this name, or null, which the tests read as closed. The
  // pointer belongs to the host, so look it up again after anything that may close the window.
  eng::Node* window(const std::string& name) {
    for (eng::Node* w : desktop_host::openWindows())
      if (w->getName() == name) return w;
    return nullptr;
  }
  // Labels of an open window, in the order they were added.
  static void collectLabels(eng::Node* node, std::vector<eng::Label*>& out) {
    for (auto& child : node->getChildren()) {
      if (auto* label = dynamic_cast<eng::Label*>(child.get())) out.push_back(label);
      // Descends into each child, label or not, so a label comes before the labels nested under
      // it.
      collectLabels(child.get(), out);
    }
  }
  // The text must match exactly and the first match wins. The window must not be null, because
  // collectLabels() dereferences it at once.
  eng::Label* label(eng::Node* win, const std::string& text) {
    std::vector<eng::Label*> labels;
    collectLabels(win, labels);
    for (auto* l : labels)
      if (l->getString() == text) return l;
    return nullptr;
  }
  void tapLabel(eng::Node* win, const std::string& text) {
    eng::Label* l = label(win, text);
    ASSERT_NE(l, nullptr) << text;
    // A label's position is in its parent's space, so the parent does the conversion to world
    // space. A failed assertion above leaves only this helper, and the calling test carries on
    // without the tap.
    tapDesign(l->getParent()->convertToWorldSpace(l->getPosition()));
  }

  CountingScene* counting = nullptr;
  std::string pictures;
};

TEST_F(DesktopHostTest, AlertTakesAllInputUntilAnswered) {
  start();
  int yes = 0;
  showYesNoAlert("Quit", "Do you want to quit the game?", 7848, [&] { ++yes; });
  driver().step(1);
  eng::Node* alert = window("DesktopAlert");
  ASSERT_NE(alert, nullptr);
  EXPECT_NE(label(alert, "Quit"), nullptr);
  EXPECT_NE(label(alert, "Do you want to quit the game?"), nullptr);
  tapDesign({320, 100});  // outside the panel: swallowed, answers nothing
  // The centre of the 640 by 1136 window, 640 / 2 and 1136 / 2. It hits neither button, so the
  // alert must stay open.
  tapDesign({320, 568});
  driver().step(1);
  EXPECT_EQ(counting->touches, 0);
  // Comparing with the first pointer shows that the same alert is still up, not merely one with
  // the same name.
  ASSERT_EQ(window("DesktopAlert"), alert);

  tapLabel(alert, "Yes");
  driver().step(1);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(window("DesktopAlert"), nullptr);
  // Answering must also drop the bridge's stored callback, not just close the window.
  EXPECT_EQ(HostBridge::pendingAlertCount(), 0u);
  tapDesign({320, 568});
  EXPECT_EQ(counting->touches, 1);  // input reaches the scene again
  driver().back();
  EXPECT_EQ(counting->backs, 1);
}

TEST_F(DesktopHostTest, ButtonsComeInTheOrderTheHostReceivesThem) {
  start();
  showYesNoAlert("Back", "Go back?", 2225, [] {});
  driver().step(1);
  eng::Node* alert = window("DesktopAlert");
  ASSERT_NE(alert, nullptr);
  eng::Label* yes = label(alert, "Yes");
  eng::Label* no = label(alert, "No");
  ASSERT_TRUE(yes && no);
  // showYesNoAlert() hands the host Yes before No, so Yes has to stand further left.
  EXPECT_LT(yes->getPositionX(), no->getPositionX());
}

TEST_F(DesktopHostTest, NoAndTheBackKeyAnswerNegative) {
  start();
  std::vector<int> types;
  auto show = [&] {
    // No is passed as the first button text here and Yes as the second; tapping the first must
    // come back as Negative.
    HostBridge::showWithCallback("Back", "Go back?", "No", "Yes", "", 2225,
                                 [&](int, HostBridge::ButtonType t) { types.push_back(t); });
    driver().step(1);
  };
  show();
  tapLabel(window("DesktopAlert"), "No");
  driver().step(1);
  show();
  driver().back();  // answers the dialog, and only the dialog
  driver().step(1);
  // Two entries, one from the tap and one from the back key; a dialog answering twice would add a
  // third.
  EXPECT_EQ(types, (std::vector<int>{HostBridge::Negative, HostBridge::Negative}));
  EXPECT_EQ(counting->backs, 0);
  EXPECT_EQ(window("DesktopAlert"), nullptr);
  EXPECT_EQ(HostBridge::pendingAlertCount(), 0u);
}

TEST_F(DesktopHostTest, RewardCardGrantsAfterItsCountdown) {
  start();
  HostBridge::showRewardVideo("video");
  driver().step(1);
  ASSERT_NE(window("DesktopRewardVideo"), nullptr);
  // Brackets the countdown: no reward at about 2.8 s, and the reward present at about 2.8 + 0.4 =
  // 3.2 s.
  driver().wait(2.8);
  EXPECT_FALSE(isCheckUnlock.load());
  driver().wait(0.4);
  EXPECT_TRUE(isCheckUnlock.load());
  // The reward's name is itself the store key that records the grant.
  EXPECT_TRUE(eng::director().getStore().getBoolForKey("video"));
  EXPECT_EQ(window("DesktopRewardVideo"), nullptr);
}

TEST_F(DesktopHostTest, ClosingTheRewardCardEarlyGrantsNothing) {
  start();
  HostBridge::showRewardVideo("video");
  driver().step(1);
  driver().wait(1.0);
  tapLabel(window("DesktopRewardVideo"), "X");
  // 1.0 + 4.0 = 5.0 s is well past the 3.2 s by which an untouched card has granted, so a
  // countdown that outlived its window would be caught.
  driver().wait(4.0);
  EXPECT_FALSE(isCheckUnlock.load());
  EXPECT_EQ(window("DesktopRewardVideo"), nullptr);
  EXPECT_EQ(counting->touches, 0);
}

TEST_F(DesktopHostTest, NoInterstitialUnlessAdsAreOn) {
  start();
  EXPECT_FALSE(HostBridge::isShowFullScreenAdAvailable());
  // Asks for the ad although none is available: the call itself has to refuse, without relying on
  // the caller's check.
  HostBridge::showFullScreenAd();
  driver().step(1);
  EXPECT_EQ(window("DesktopInterstitial"), nullptr);
}

TEST_F(DesktopHostTest, InterstitialPausesTheGameUntilClosed) {
  HostSettingsOverrides ads;
  ads.ads = true;
  start(640, 1136, ads);
  EXPECT_TRUE(HostBridge::isShowFullScreenAdAvailable());
  HostBridge::showFullScreenAd();
  driver().step(1);
  ASSERT_NE(window("DesktopInterstitial"), nullptr);
  driver().step(1);
  EXPECT_TRUE(eng::director().isPaused());
  // The director is paused at this point, so this also shows that the overlay still takes taps
  // while the game stands still.
  tapLabel(window("DesktopInterstitial"), "X");
  driver().step(2);
  EXPECT_FALSE(eng::director().isPaused());
  EXPECT_EQ(window("DesktopInterstitial"), nullptr);
}

TEST_F(DesktopHostTest, ShareCopiesThePictureUnderATimeStampedName) {
  start();
  { std::ofstream(writablePath() + "/Wedding.png") << "png bytes"; }
  // The temporary stream above closes at the end of its statement, so the bytes are in the file
  // before the share reads it.
  openShare("Wedding.png");
  std::vector<fs::path> copies;
  for (auto& entry : fs::directory_iterator(pictures)) copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1u);
  // rfind() with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(copies[0].filename().string().rfind("Wedding-", 0), 0u);
  EXPECT_EQ(copies[0].extension(), ".png");
  std::ifstream in(copies[0]);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "png bytes");
  EXPECT_NE(window("DesktopToast"), nullptr);
  openShare("Wedding.png");  // a second share keeps the first copy
  // Both shares can fall within one second and the stamp has no finer unit, so equal stamps must
  // still give two files.
  EXPECT_EQ(std::distance(fs::directory_iterator(pictures), fs::directory_iterator{}), 2);
}

TEST_F(DesktopHostTest, ShareAcceptsOnlyABareFileName) {
  start();
  // Covers a parent path, an absolute path, a subfolder, both dot names, the empty name and a
  // backslash as separator.
  for (const char* bad : {"../Wedding.png", "/etc/passwd", "a/b.png", "..", ".", "", "a\\b.png"}) {
    EXPECT_FALSE(desktop_host::isBareFileName(bad)) << bad;
    openShare(bad);
  }
  EXPECT_TRUE(desktop_host::isBareFileName("Wedding.png"));
  // The exists() check comes first because is_empty() throws on a missing path; a folder that was
  // never made passes as well.
  EXPECT_FALSE(fs::exists(pictures) && !fs::is_empty(pictures));
  EXPECT_TRUE(logged("not a bare file name"));
}

TEST_F(DesktopHostTest, MissingPictureIsReportedNotCopied) {
  start();
  openShare("Wedding.png");
  EXPECT_TRUE(logged("the picture was not shared"));
  // A toast appears on failure too, so its presence alone does not mean that a picture was copied.
  EXPECT_NE(window("DesktopToast"), nullptr);
}

TEST(PictureExport, TimeStampedNames) {
  std::tm when{};
  // tm counts years from 1900 and months from 0, so 124 and 4 give 2024 and May, the 202405 in the
  // expected name.
  when.tm_year = 124;
  when.tm_mon = 4;
  when.tm_mday = 1;
  when.tm_hour = 13;
  when.tm_min = 45;
  when.tm_sec = 9;
  // A negative value lets mktime() work out daylight saving itself, so 13:45:09 stays the local
  // time in whatever zone the test runs.
  when.tm_isdst = -1;
  EXPECT_EQ(desktop_host::timeStampedName("Wedding.png", std::mktime(&when)),
            "Wedding-20240501-134509.png");
}

TEST_F(DesktopHostTest, RatePageNeedsAConfiguredWebAddress) {
  start();
  openRate();
  EXPECT_TRUE(logged("no rating page address is configured"));
  EXPECT_TRUE(driver().platform().openedURLs().empty());

  HostSettingsOverrides o;
  o.rateUrl = "javascript:alert(1)";
  // New overrides take effect at once, without installing the host again.
  setHostSettingsOverrides(o);
  openRate();
  EXPECT_TRUE(logged("not an http or https address"));
  EXPECT_TRUE(driver().platform().openedURLs().empty());

  o.rateUrl = "https://rate.example/wedding";
  setHostSettingsOverrides(o);
  openRate();
  // The list holds exactly one address, so neither earlier attempt opened a page.
  EXPECT_EQ(driver().platform().openedURLs(),
            (std::vector<std::string>{"https://rate.example/wedding"}));
}

TEST_F(DesktopHostTest, SettingsFileAndCommandLine) {
  start();
  std::string file = writablePath() + "/" + kHostSettingsFile;
  { std::ofstream(file) << R"({"ads": true, "privacyUrl": "https://p.example/", "rateUrl": 5})"; }
  HostSettings s = readHostSettingsFile(writablePath() + "/");
  EXPECT_TRUE(s.ads);
  EXPECT_EQ(s.privacyUrl, "https://p.example/");
  // A value of the wrong type loses only its own key; the other two keys of the same file are
  // kept.
  EXPECT_EQ(s.rateUrl, "");
  EXPECT_TRUE(logged("\"rateUrl\" has the wrong type"));
  openPrivacyPage();
  EXPECT_EQ(driver().platform().openedURLs(), (std::vector<std::string>{"https://p.example/"}));
  HostSettingsOverrides o;
  // An explicit false counts as an override and beats the true in the file, unlike a field left
  // unset.
  o.ads = false;
  setHostSettingsOverrides(o);
  EXPECT_FALSE(currentHostSettings().ads);

  { std::ofstream(file) << "{ not json"; }
  s = readHostSettingsFile(writablePath() + "/");
  // Broken JSON drops the whole file, so ads returns to its default of false.
  EXPECT_FALSE(s.ads);
  EXPECT_TRUE(logged("are unreadable; using the defaults"));
}

// Whatever sits where the settings file goes, the privacy button answers at once: a FIFO, a
// link to an endless device and an oversized file all read as the defaults with a line.
TEST_F(DesktopHostTest, AnOddSettingsFileReadsAsTheDefaultsAtOnce) {
  start();
  const std::string file = writablePath() + "/" + kHostSettingsFile;
  // The makers return void because ASSERT_EQ can only be used in a function that returns nothing.
  const std::function<void()> makers[] = {
      [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
      [&] { std::filesystem::create_symlink("/dev/zero", file); },
      [&] {
        // Valid JSON with a usable address, padded by 1 << 20 = 1048576 characters: only its size
        // can explain an empty result.
        std::ofstream(file) << R"({"privacyUrl": "https://p.example/", "pad": ")"
                            << std::string(1 << 20, 'x') << "\"}";
      }};
  for (const auto& make : makers) {
    // mkfifo() and create_symlink() fail if the path is taken. remove() deletes the link itself,
    // not the device behind it.
    std::filesystem::remove(file);
    make();
    // First in a child with a deadline and a memory cap, so a read that blocks or grows
    // without end fails the case instead of hanging the suite.
    const pid_t child = ::fork();
    // The child must leave through _exit(), so that it never runs the rest of the suite or the
    // parent's exit handlers.
    if (child == 0) {
      // 1 << 31 bytes is 2 GiB of address space; size_t keeps the shift from overflowing an int.
      rlimit cap{size_t{1} << 31, size_t{1} << 31};
      ::setrlimit(RLIMIT_AS, &cap);
      ::alarm(10);
      ::_exit(readHostSettingsFile(writablePath() + "/").privacyUrl.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by the alarm has not exited normally, so WIFEXITED is false and the case
    // fails.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the read hung or failed";
    // Read again in the parent, because log lines written in the child stay in the child's memory.
    const HostSettings s = readHostSettingsFile(writablePath() + "/");
    EXPECT_EQ(s.privacyUrl, "");
    EXPECT_TRUE(logged("are unreadable (")) << file;
    openPrivacyPage();  // through the cache the button uses
    EXPECT_TRUE(driver().platform().openedURLs().empty());
  }
  std::filesystem::remove(file);
}

TEST_F(DesktopHostTest, WindowsLookRight) {
  HostSettingsOverrides ads;
  ads.ads = true;
  start(1080, 2340, ads);
  showYesNoAlert("Back", "Do you want to go back? Your progress in the current game will be lost.",
                 2225, [] {});
  driver().step(1);
  EXPECT_TRUE(driver().shot(screenshotPath("host_desktop_alert_1080x2340.png")));
  driver().back();
  driver().step(1);
  HostBridge::showRewardVideo("video");
  driver().wait(1.2);
  EXPECT_TRUE(driver().shot(screenshotPath("host_desktop_reward_1080x2340.png")));
  // 1.2 + 2.0 = 3.2 s outlasts the countdown, so the reward card has closed itself before the
  // interstitial opens.
  driver().wait(2.0);
  HostBridge::showFullScreenAd();
  driver().step(2);
  EXPECT_TRUE(driver().shot(screenshotPath("host_desktop_interstitial_1080x2340.png")));
  // Closing the interstitial resumes the game and clears the screen for the toast picture.
  tapLabel(window("DesktopInterstitial"), "X");
  driver().step(2);
  { std::ofstream(writablePath() + "/Wedding.png") << "png bytes"; }
  openShare("Wedding.png");
  driver().step(1);
  EXPECT_TRUE(driver().shot(screenshotPath("host_desktop_toast_1080x2340.png")));
}

}  // namespace
