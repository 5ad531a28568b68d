// The callbacks the host calls. Store writers run on the caller's thread (the store locks);
// the three that drive the engine and scenes hop to the main thread when they arrive elsewhere.
#include "host/native_callbacks.h"

#include <atomic>
#include <functional>
#include <thread>

#include "core/globals.h"
#include "core/loop_holds.h"
#include "core/progress.h"
#include "engine/director.h"
#include "engine/log.h"
#include "host/host_bridge.h"

namespace wedding {

namespace {

std::atomic<std::thread::id>& mainThread() {
  static std::atomic<std::thread::id> id{};
  return id;
}

// Before launch binds the main thread there is no loop to queue onto: run at once.
void onMainThread(std::function<void()> task) {
  std::thread::id bound = mainThread().load();
  if (bound == std::thread::id{} || bound == std::this_thread::get_id()) {
    task();
    return;
  }
  eng::director().runOnMainThread(std::move(task));
}

void writeBool(const std::string& key, bool value) {
  auto& store = eng::director().getStore();
  store.setBoolForKey(key, value);
  store.flush();
}

// What the host hands in is kept within sizes a name and a path can have: anything longer is
// not one, and would only crowd the store the progress lives in.
constexpr size_t kMaxRewardName = 256;
constexpr size_t kMaxPicturePath = 4096;

// A reward without a name cannot be stored under a key; the flag alone still counts.
void writeRewardKey(const char* callback, const std::string& rewardName) {
  if (rewardName.empty()) {
    eng::log("%s: the host passed an empty reward name; no key written", callback);
    return;
  }
  if (rewardName.size() > kMaxRewardName) {
    eng::log("%s: the host passed a reward name of %zu bytes (at most %zu); no key written",
             callback, rewardName.size(), kMaxRewardName);
    return;
  }
  if (isGameKey(rewardName)) {
    eng::log("%s: the reward name %s is one of the game's own keys; not written", callback,
             rewardName.c_str());
    return;
  }
  writeBool(rewardName, true);
  eng::log("%s %s", callback, rewardName.c_str());
}

}  // namespace

namespace host_callbacks {

void bindMainThread() {
  mainThread().store(std::this_thread::get_id());
}

void alertDidDismiss(const std::string& alertId, int buttonCode) {
  onMainThread([alertId, buttonCode] { HostBridge::alertDidDismiss(alertId, buttonCode); });
}

void isInterstitialAvailable(bool ready) {
  writeBool("isInterstitialAvailable", ready);
}

void rectCallback(bool loaded) {
  writeBool("IsRectLoaded", loaded);
}

void rewardPurchased(const std::string& rewardName) {
  isCheckUnlock.store(true);
  writeRewardKey("RewardPurchased", rewardName);
}

void rewardInterstitialPurchased(const std::string& rewardName) {
  writeRewardKey("RewardInterstitialPurchased", rewardName);
}

void pause() {
  onMainThread([] { setLoopHold(LoopHold::Host, true); });
}

void resume() {
  onMainThread([] { setLoopHold(LoopHold::Host, false); });
}

void internetCallback(bool online) {
  writeBool("IsInterNetConnection", online);
}

void imagePicker(const std::string& path) {
  if (path.size() > kMaxPicturePath) {
    eng::log("ImagePicker: the host passed a path of %zu bytes (at most %zu); not kept",
             path.size(), kMaxPicturePath);
    return;
  }
  eng::log("onActivityResult2==%s", path.c_str());
  auto& store = eng::director().getStore();
  store.setStringForKey("FatchedPhotoName", path);
  store.flush();
  store.setBoolForKey("IsPhotoFatched", true);
  store.flush();
}

}  // namespace host_callbacks

}  // namespace wedding
