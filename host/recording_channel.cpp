/*
 * Plays the host in memory, with one mutex guarding the call list and the state behind the
 * answers. The setters shape what later calls return, while call() opens alerts and marks a reward
 * as pending. dismissLastAlert and grantLastReward use up that state and then fire the matching
 * host callback.
 */
#include "host/recording_channel.h"

#include <algorithm>

#include "host/native_callbacks.h"

namespace wedding {

bool RecordingChannel::hasMethod(const std::string&, const std::string& method,
                                 const std::string&) {
  std::lock_guard lock(guard);
  return !missingMethods.count(method);
}

// Answers like a host would; the callbacks it triggers run after the lock is released, since
// they may call back into the channel (the alert dismissal shows the banner).
std::optional<std::string> RecordingChannel::call(const HostCall& call) {
  std::string answer;
  bool reportInterstitial = false, interstitialReady = false;
  {
    std::lock_guard lock(guard);
    // A missing method gives nullopt, whereas a recorded call with nothing to report gives an
    // empty string.
    if (missingMethods.count(call.method)) return std::nullopt;
    recorded.push_back(call);
    if (call.method == "showNativeAlert") {
      // Ids run "alert-1", "alert-2" and so on, and clear() does not restart them.
      answer = "alert-" + std::to_string(nextAlert++);
      openAlerts.push_back(answer);
    } else if (call.method == "ShowRewardAd") {
      rewardPending = true;
    } else if (call.method == "isInterstitialAvailable") {
      reportInterstitial = true;
      interstitialReady = interstitialIsReady;
    }
  }
  if (reportInterstitial) host_callbacks::isInterstitialAvailable(interstitialReady);
  return answer;
}

std::vector<HostCall> RecordingChannel::calls() const {
  std::lock_guard lock(guard);
  return recorded;
}

std::vector<std::string> RecordingChannel::methods() const {
  std::lock_guard lock(guard);
  std::vector<std::string> names;
  for (const auto& c : recorded) names.push_back(c.method);
  return names;
}

int RecordingChannel::count(const std::string& method) const {
  std::lock_guard lock(guard);
  return static_cast<int>(std::count_if(recorded.begin(), recorded.end(),
                                        [&](const HostCall& c) { return c.method == method; }));
}

void RecordingChannel::clear() {
  std::lock_guard lock(guard);
  // Only the record is emptied: open alerts, a pending reward and missing methods carry over.
  recorded.clear();
}

void RecordingChannel::setMissing(const std::string& method) {
  std::lock_guard lock(guard);
  missingMethods.insert(method);
}

void RecordingChannel::setInterstitialReady(bool ready) {
  std::lock_guard lock(guard);
  interstitialIsReady = ready;
}

bool RecordingChannel::dismissLastAlert(int buttonCode) {
  std::string id;
  {
    std::lock_guard lock(guard);
    if (openAlerts.empty()) return false;
    id = openAlerts.back();
    // Removed before the callback runs, so an alert opened from there becomes the new last one.
    openAlerts.pop_back();
  }
  host_callbacks::alertDidDismiss(id, buttonCode);
  return true;
}

bool RecordingChannel::grantLastReward(const std::string& rewardName) {
  {
    std::lock_guard lock(guard);
    // This is a flag, not a count: two ShowRewardAd calls before a grant allow just one grant.
    if (!rewardPending) return false;
    rewardPending = false;
  }
  host_callbacks::rewardPurchased(rewardName);
  return true;
}

std::vector<std::string> RecordingChannel::openAlertIds() const {
  std::lock_guard lock(guard);
  return openAlerts;
}

}  // namespace wedding
