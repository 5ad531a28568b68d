// The host bridge, the AdActivity side: ads, rewarded videos and the native alerts with their
// call-back table.
#include "host/host_bridge.h"

#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/director.h"
#include "engine/log.h"
#include "host/host_call.h"

namespace wedding {

using host_bridge::call;
using host_bridge::kStringVoid;
using host_bridge::kVoid;

namespace {

// Alert id -> (tag, callback). Shown on the main thread, dismissed on the main thread, but
// counted and cleared from anywhere, so every access holds the lock; a callback always runs
// outside it (it may show the next alert).
struct AlertTable {
  std::mutex mutex;
  std::unordered_map<std::string, std::pair<int, HostBridge::AlertCallback>> entries;
};

// A function-local static is built on first use, and its construction is thread-safe.
AlertTable& alerts() {
  static AlertTable table;
  return table;
}

void callAd(const char* method) {
  call(adActivityClass(), method, kVoid);
}

bool storedBool(const char* key) {
  return eng::director().getStore().getBoolForKey(key, false);
}

}  // namespace

// Host codes and enum values must not be mixed up: code -1 gives Positive, whose value is 1, while
// the value -1 is Other, the result for code -3.
HostBridge::ButtonType HostBridge::buttonTypeFromCode(int code) {
  switch (code) {
    case -1:
      return Positive;
    case -2:
      return Negative;
    default:
      return Other;
  }
}

void HostBridge::showRewardVideo(const std::string& name) {
  call(adActivityClass(), "ShowRewardAd", kStringVoid, {name});
}

bool HostBridge::isShowFullScreenAdAvailable() {
  // The host answers through the isInterstitialAvailable callback; the stored answer counts.
  callAd("isInterstitialAvailable");
  // An answer the host delivers after the call above has returned is seen only by a later query.
  // With nothing stored the result is false.
  return storedBool("isInterstitialAvailable");
}

void HostBridge::showFullScreenAd() {
  callAd("ShowFullScreenAd");
}
void HostBridge::showBannerAd() {
  callAd("ShowBanner");
}
void HostBridge::hideBannerAd() {
  callAd("HideBanner");
}

void HostBridge::showRectAd() {
  eng::log("RectBanner Banner Show-0.0");
  eng::log("RectBanner Banner Show-0.1");
  if (!host_bridge::has(adActivityClass(), "ShowRectBanner", kVoid)) return;
  eng::log("RectBanner Banner Show-0.2");
  // callAd would skip a missing method by itself; the check above also keeps the last log line
  // from appearing for it.
  callAd("ShowRectBanner");
}

void HostBridge::hideRectAd() {
  callAd("HideRectBanner");
}

void HostBridge::showWithCallback(const std::string& title, const std::string& message,
                                  const std::string& third, const std::string& fourth,
                                  const std::string& fifth, int tag, AlertCallback callback) {
  // The banner makes room for the alert; alertDidDismiss shows it again.
  hideBannerAd();
  if (!host_bridge::has(adActivityClass(), "showNativeAlert", host_bridge::kAlertSignature)) {
    eng::log("showNativeAlert return");
    return;
  }
  // The host takes the buttons in reverse: fifth, fourth ("Yes"), third ("No").
  auto alertId = call(adActivityClass(), "showNativeAlert", host_bridge::kAlertSignature,
                      {title, message, fifth, fourth, third});
  if (!alertId) {
    eng::log("showNativeAlert failed: the alert \"%s\" was not shown", title.c_str());
    return;
  }
  // Without a callback no entry is made: pendingAlertCount does not count such an alert, and its
  // dismissal only brings the banner back.
  if (!callback) return;
  std::lock_guard lock(alerts().mutex);
  // The id comes from the host, so the entry can only be added after the call. A dismissal handled
  // before this point would find nothing; the order relies on the alert being dismissed in a later
  // turn of the main thread.
  alerts().entries[*alertId] = {tag, std::move(callback)};
}

void HostBridge::show(const std::string& title, const std::string& message,
                      const std::string& button) {
  // The single caption travels as `third`, which is the last argument the host receives; the two
  // empty captions go before it.
  showWithCallback(title, message, button, "", "", 0, nullptr);
}

void HostBridge::alertDidDismiss(const std::string& alertId, int buttonCode) {
  std::pair<int, AlertCallback> entry;
  bool found = false;
  {
    std::lock_guard lock(alerts().mutex);
    auto it = alerts().entries.find(alertId);
    if (it != alerts().entries.end()) {
      // The entry is moved out and erased before its callback runs, so a second dismissal with the
      // same id finds nothing and each callback runs at most once.
      entry = std::move(it->second);
      alerts().entries.erase(it);
      found = true;
    }
  }
  // The lock is released by now, so the callback may call showWithCallback, which takes the same
  // non-recursive mutex.
  if (found && entry.second) entry.second(entry.first, buttonTypeFromCode(buttonCode));
  showBannerAd();
}

size_t HostBridge::pendingAlertCount() {
  std::lock_guard lock(alerts().mutex);
  return alerts().entries.size();
}

void HostBridge::clearAlerts() {
  std::lock_guard lock(alerts().mutex);
  alerts().entries.clear();
}

bool HostBridge::checkReward(const std::string& key) {
  return eng::director().getStore().getBoolForKey(key, false);
}

void HostBridge::showRewardInterstitial(const std::string& name) {
  call(adActivityClass(), "ShowRewardInterstitialAd", kStringVoid, {name});
}

void HostBridge::checkFullScreenAdAvailable() {
  // Only asks; the result is read from the store by isShowFullScreenAdAvailable, which also asks
  // again.
  callAd("isInterstitialAvailable");
}
void HostBridge::createAds() {
  callAd("CreateAds");
}

bool HostBridge::isRectAdShown() {
  callAd("isRectLoaded");
  // The stored key begins with a capital I, unlike the host method called above; the two strings
  // are not interchangeable.
  return storedBool("IsRectLoaded");
}

void showYesNoAlert(const std::string& title, const std::string& message, int tag,
                    std::function<void()> onYes) {
  // "Yes" goes in as `fourth`, the host's fourth argument, whose button reports code -1 and so
  // arrives as Positive. "No" and unknown codes end the alert without running anything.
  HostBridge::showWithCallback(title, message, "No", "Yes", "", tag,
                               [onYes = std::move(onYes)](int, HostBridge::ButtonType button) {
                                 if (button == HostBridge::Positive && onYes) onYes();
                               });
}

}  // namespace wedding
