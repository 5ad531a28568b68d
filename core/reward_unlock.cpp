#include "core/reward_unlock.h"

#include <memory>
#include <utility>

#include "core/globals.h"

namespace wedding {

namespace {

RewardHost& Host() {
  static RewardHost host;
  return host;
}

}  // namespace

void SetRewardHost(RewardHost host) {
  Host() = std::move(host);
}

RewardUnlock::RewardUnlock(eng::Node* owner, std::function<void()> grant, AfterGrant after)
    : owner(owner), grant(std::move(grant)), after(after) {}

void RewardUnlock::Offer(const std::string& message) {
  if (!Host().prompt) return;
  std::weak_ptr<eng::Node> screen = owner->self();
  Host().prompt(message, [this, screen] {
    // A video asked for after the scene has gone would be granted to whichever scene polls
    // next; ask only while the owner (and so this member) is still on screen.
    auto alive = screen.lock();
    if (!alive || !alive->isRunning()) return;
    if (Host().requestVideo) Host().requestVideo();
    Watch();
  });
}

void RewardUnlock::Watch() {
  owner->scheduleUpdate();
}

bool RewardUnlock::Poll() {
  if (!isCheckUnlock.exchange(false)) return false;
  if (after == AfterGrant::StopWatching) owner->unscheduleUpdate();
  if (grant) grant();
  return true;
}

}  // namespace wedding
