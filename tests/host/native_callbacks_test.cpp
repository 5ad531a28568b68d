// The callbacks the host calls: the keys they write, the reward flag, and the main-thread rule
// for the three that drive scene code.
#include "host/native_callbacks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/log.h"
#include "host/host_bridge.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

// Calls the callbacks directly, as the host would, and checks the stored keys, the reward flag and
// the thread on which the work runs. Callbacks that only write the store or the flag take effect
// at once on the calling thread. Pause and Resume act at once on the main thread, but from another
// thread they wait for the next frame, as does an alert's dismissal. Tests with a second thread
// therefore join it, check that nothing has happened yet, and then step the driver.
class NativeCallbacks : public GameFixture {
 protected:
  void SetUp() override { launch(); }
  eng::KeyValueStore& store() { return eng::director().getStore(); }
  // What a restart would read: the store file itself.
  std::string storeFile() {
    // Reads the disk and not the store's memory, so a key shows up only after a flush; a file that
    // cannot be opened gives an empty string.
    std::ifstream in(store().filePath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(NativeCallbacks, BoolCallbacksWriteAndFlushTheirKeys) {
  struct Row {
    std::function<void(bool)> callback;
    const char* key;
  };
  const Row rows[] = {{host_callbacks::isInterstitialAvailable, "isInterstitialAvailable"},
                      {host_callbacks::rectCallback, "IsRectLoaded"},
                      {host_callbacks::internetCallback, "IsInterNetConnection"}};
  for (const auto& row : rows) {
    row.callback(true);
    EXPECT_TRUE(store().getBoolForKey(row.key)) << row.key;
    EXPECT_NE(storeFile().find(row.key), std::string::npos) << row.key << " was not flushed";
    row.callback(false);
    EXPECT_FALSE(store().getBoolForKey(row.key, true)) << row.key;
  }
}

TEST_F(NativeCallbacks, RewardSetsTheFlagAndTheRewardKey) {
  host_callbacks::rewardPurchased("video");
  EXPECT_TRUE(isCheckUnlock.load());
  EXPECT_TRUE(store().getBoolForKey("video"));
  EXPECT_NE(storeFile().find("video"), std::string::npos);
  EXPECT_TRUE(HostBridge::checkReward("video"));
}

TEST_F(NativeCallbacks, InterstitialRewardNeverUnlocks) {
  host_callbacks::rewardInterstitialPurchased("bonus");
  EXPECT_FALSE(isCheckUnlock.load());
  EXPECT_TRUE(store().getBoolForKey("bonus"));
}

TEST_F(NativeCallbacks, EmptyRewardNameStillGrantsButWritesNoKey) {
  host_callbacks::rewardPurchased("");
  EXPECT_TRUE(isCheckUnlock.load());
  EXPECT_TRUE(logged("empty reward name"));
}

TEST_F(NativeCallbacks, RewardNamedAfterAGameKeyIsRefused) {
  store().setIntegerForKey("UnlockLevel", 6);
  store().flush();
  for (const char* name : {"UnlockLevel", "isFirstTime", "isInterstitialAvailable"}) {
    const bool before = store().getBoolForKey(name);
    host_callbacks::rewardPurchased(name);
    host_callbacks::rewardInterstitialPurchased(name);
    EXPECT_TRUE(logged(std::string("the reward name ") + name + " is one of the game's own keys"));
    EXPECT_EQ(store().getBoolForKey(name), before) << name;
  }
  EXPECT_EQ(store().getIntegerForKey("UnlockLevel"), 6);
  EXPECT_NE(storeFile().find("\"UnlockLevel\": 6"), std::string::npos);
  EXPECT_TRUE(isCheckUnlock.load());  // the reward itself was earned
}

// Names and paths longer than any real one are refused with a line, and the progress saved
// before them is what the next launch reads.
TEST_F(NativeCallbacks, OverlongHostTextIsRefusedAndTheProgressSurvives) {
  store().setIntegerForKey("UnlockLevel", 7);
  store().flush();
  const std::string huge(1100 << 10, 'v');
  host_callbacks::rewardPurchased(huge);
  host_callbacks::rewardInterstitialPurchased(huge);
  host_callbacks::imagePicker(huge);
  EXPECT_TRUE(isCheckUnlock.load());  // the reward itself was earned
  EXPECT_TRUE(logged("RewardPurchased: the host passed a reward name of 1126400 bytes"));
  EXPECT_TRUE(logged("ImagePicker: the host passed a path of 1126400 bytes"));
  EXPECT_LT(storeFile().size(), 4096u);
  eng::KeyValueStore restarted(store().filePath());
  EXPECT_EQ(restarted.getIntegerForKey("UnlockLevel"), 7);
  host_callbacks::rewardPurchased(std::string(256, 'n'));  // the longest name still counts
  EXPECT_TRUE(store().getBoolForKey(std::string(256, 'n')));
}

TEST_F(NativeCallbacks, ImagePickerLogsAndStoresThePath) {
  host_callbacks::imagePicker("/sdcard/DCIM/bride.jpg");
  EXPECT_TRUE(logged("onActivityResult2==/sdcard/DCIM/bride.jpg"));
  EXPECT_EQ(store().getStringForKey("FatchedPhotoName"), "/sdcard/DCIM/bride.jpg");
  EXPECT_TRUE(store().getBoolForKey("IsPhotoFatched"));
}

TEST_F(NativeCallbacks, PauseAndResumeDriveTheMainLoop) {
  host_callbacks::pause();
  EXPECT_TRUE(eng::director().isPaused());
  host_callbacks::resume();
  EXPECT_FALSE(eng::director().isPaused());
}

TEST_F(NativeCallbacks, RewardFromAnotherThreadSetsTheFlag) {
  std::thread host([] { host_callbacks::rewardPurchased("video"); });
  host.join();
  EXPECT_TRUE(isCheckUnlock.load());
  EXPECT_TRUE(store().getBoolForKey("video"));
}

// A dismissal that arrives on a host thread runs on the main thread, at the next frame.
TEST_F(NativeCallbacks, DismissalFromAnotherThreadWaitsForTheMainThread) {
  std::thread::id ranOn;
  int runs = 0;
  showYesNoAlert("Back", "m", 2225, [&] {
    ranOn = std::this_thread::get_id();
    ++runs;
  });
  host().clear();
  std::thread hostThread([] { host_callbacks::alertDidDismiss("alert-1", -1); });
  hostThread.join();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(host().calls().empty());
  driver().step(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(host().methods(), (std::vector<std::string>{"ShowBanner"}));
}

TEST_F(NativeCallbacks, PauseAndResumeFromAnotherThreadWaitForTheMainThread) {
  std::thread([] { host_callbacks::pause(); }).join();
  EXPECT_FALSE(eng::director().isPaused());
  driver().step(1);
  EXPECT_TRUE(eng::director().isPaused());
  std::thread([] { host_callbacks::resume(); }).join();
  driver().step(1);
  EXPECT_FALSE(eng::director().isPaused());
}

// Host threads hammer the callbacks while the main loop runs and shows alerts; under
// ThreadSanitizer this must be clean, and every alert must be answered exactly once.
TEST_F(NativeCallbacks, CallbacksRacingTheMainLoop) {
  std::mutex logMutex;
  eng::setLogSink([&](eng::LogLevel, const std::string&, const std::string&) {
    std::lock_guard lock(logMutex);  // lines come from several threads here
  });
  constexpr int kAlerts = 3000;
  constexpr int kStoreWrites = 150;  // each one flushes to disk
  std::atomic<int> shown{0}, answered{0};
  std::thread writer([&] {
    for (int i = 0; i < kStoreWrites; ++i) {
      host_callbacks::isInterstitialAvailable(i % 2 == 0);
      host_callbacks::rewardPurchased("video");
      host_callbacks::alertDidDismiss("unknown", -2);
    }
  });
  // A host answers an alert once it is on screen, from its own thread.
  std::thread dismisser([&] {
    for (int i = 1; i <= kAlerts; ++i) {
      while (shown.load() < i) std::this_thread::yield();
      host_callbacks::alertDidDismiss("alert-" + std::to_string(i), -1);
      (void)HostBridge::pendingAlertCount();
    }
  });
  for (int i = 0; i < kAlerts; ++i) {
    showYesNoAlert("A", "m", i, [&] { answered.fetch_add(1); });
    shown.fetch_add(1);
    if (i % 25 == 0) driver().step(1);
    isCheckUnlock.store(false);
  }
  dismisser.join();
  writer.join();
  driver().step(1);
  EXPECT_EQ(answered.load(), kAlerts);
  EXPECT_EQ(HostBridge::pendingAlertCount(), 0u);
  host_callbacks::rewardPurchased("video");
  EXPECT_TRUE(isCheckUnlock.load());
}

}  // namespace
