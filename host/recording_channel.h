// A host channel that records every call and answers as a test (or a headless script) says.
#pragma once
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/host_channel.h"

namespace wedding {

class RecordingChannel : public HostChannel {
 public:
  bool hasMethod(const std::string& classPath, const std::string& method,
                 const std::string& signature) override;
  std::optional<std::string> call(const HostCall& call) override;

  // Every call that reached the host, in order (missing methods are not recorded).
  std::vector<HostCall> calls() const;
  std::vector<std::string> methods() const;  // just the method names, in order
  int count(const std::string& method) const;
  void clear();

  // Host behaviour.
  void setMissing(const std::string& method);  // the host lacks this method
  void setInterstitialReady(bool ready);       // answer to "isInterstitialAvailable"
  // The host answers: dismiss the most recent open alert with a platform button code
  // (-1 "Yes", -2 "No"); grant the most recent rewarded video.
  bool dismissLastAlert(int buttonCode);
  bool grantLastReward(const std::string& rewardName = "video");
  std::vector<std::string> openAlertIds() const;

 private:
  mutable std::mutex guard;
  std::vector<HostCall> recorded;
  std::set<std::string> missingMethods;
  std::vector<std::string> openAlerts;
  int nextAlert = 1;
  bool interstitialIsReady = false;
  bool rewardPending = false;
};

}  // namespace wedding
