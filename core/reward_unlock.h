// Offering a rewarded video and applying its grant once. The host's reward callback sets
// isCheckUnlock on its own thread; the waiting scene polls the flag from its per-frame update,
// which runs only while a reward is awaited. This is the one place that reads and clears it.
#pragma once
#include <functional>
#include <string>

#include "engine/node.h"

namespace wedding {

// How the game asks the host: `prompt` shows the "Get for free" alert with the message and runs
// its argument on "Yes"; `requestVideo` asks for the rewarded video. The host bridge lives above
// core, so app/ fills this in at start-up; without it an offer does nothing.
struct RewardHost {
  std::function<void(const std::string& message, std::function<void()> onYes)> prompt;
  std::function<void()> requestVideo;
};
void setRewardHost(RewardHost host);
inline constexpr int kRewardAlertTag = 3733;  // the tag every "Get for free" alert carries

class RewardUnlock {
 public:
  enum class AfterGrant { StopWatching, KeepWatching };

  // `owner` is the scene layer that holds this object as a member and whose update() calls
  // Poll(); `grant` opens whatever the reward opens. By default the owner's per-frame update
  // stops with the grant, so a scene must not use it for anything else.
  RewardUnlock(eng::Node* owner, std::function<void()> grant,
               AfterGrant after = AfterGrant::StopWatching);

  // Shows the alert; on "Yes", while the owner is still on screen, asks for the video and
  // starts watching. A "No" changes nothing.
  void offer(const std::string& message);
  // Starts watching at once (scenes whose prompt is the overlay's reward alert).
  void watch();
  // From the owner's update: consumes a granted reward, applies it, and returns true.
  bool poll();

  bool isWatching() const { return owner->isUpdateScheduled(); }

 private:
  eng::Node* owner;
  std::function<void()> grant;
  AfterGrant after;
};

}  // namespace wedding
