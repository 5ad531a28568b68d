#include "core/reward_unlock.h"

#include <memory>
#include <utility>

#include "core/globals.h"

namespace wedding {

namespace {

RewardHost& host() {
  static RewardHost current;
  return current;
}

}  // namespace

void setRewardHost(RewardHost next) {
  host() = std::move(next);
}

RewardUnlock::RewardUnlock(eng::Node* owner, std::function<void()> grant, AfterGrant after)
    : owner(owner), grant(std::move(grant)), after(after) {}

void RewardUnlock::offer(const std::string& message) {
  if (!host().prompt) return;
  std::weak_ptr<eng::Node> screen = owner->self();
  host().prompt(message, [this, screen] {
    // A video asked for after the scene has gone would be granted to whichever scene polls
    // next; ask only while the owner (and so this member) is still on screen.
    auto alive = screen.lock();
    if (!alive || !alive->isRunning()) return;
    if (host().requestVideo) host().requestVideo();
    watch();
  });
}

void RewardUnlock::watch() {
  owner->scheduleUpdate();
}

bool RewardUnlock::poll() {
  if (!isCheckUnlock.exchange(false)) return false;
  if (after == AfterGrant::StopWatching) owner->unscheduleUpdate();
  if (grant) grant();
  return true;
}

}  // namespace wedding
