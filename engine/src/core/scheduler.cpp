// Timers fire on the first frame at which their delay has passed; updates run every frame.
// Both wait while their node is off the running scene, and neither runs in the frame it was
// scheduled in.
#include "core/scheduler.h"

#include <algorithm>

#include "core/internal.h"

namespace eng::internal {

// Runs node callbacks from two lists, timers and per-frame updates. Scheduling appends an entry
// stamped with the current frame; update() walks a copy of each list and lets isDue() decide entry
// by entry. Removal sets a flag, and compact() erases flagged entries once busy_ is back to 0, so
// a callback can schedule or cancel in the middle of a pass.
Scheduler::Target Scheduler::targetOf(Node* node) {
  Target t;
  t.node = node;
  t.weak = node->weak_from_this();
  // A node that no shared_ptr owns gives an expired pointer here. isDue() then relies on the raw
  // pointer, so such a node must be unscheduled before it is destroyed.
  t.owned = !t.weak.expired();
  return t;
}

template <class Entry>
bool Scheduler::isDue(Entry& entry, uint64_t frame, std::shared_ptr<Node>& keep) {
  // An entry added in frame 7 is refused in frame 7 and first considered in frame 8.
  if (entry.cancelled || entry.addedFrame >= frame) return false;
  if (entry.target.owned) {
    keep = entry.target.weak.lock();
    if (!keep) {
      entry.cancelled = true;
      return false;
    }
  }
  // For a node off the running scene the entry stays listed, and a timer's elapsed time stands
  // still because runTimers() skips it.
  return entry.target.node->isRunning();
}

void Scheduler::scheduleUpdate(Node* node) {
  if (!node) return;
  for (auto& u : updates_) {
    // Cancelled entries don't count, so a node that was unscheduled during a pass can be scheduled
    // again before compact() has run.
    if (!u->cancelled && u->target.node == node) return;  // already scheduled
  }
  auto u = std::make_shared<Update>();
  u->target = targetOf(node);
  u->addedFrame = currentFrame();
  updates_.push_back(std::move(u));
}

void Scheduler::unscheduleUpdate(Node* node) {
  for (auto& u : updates_) {
    if (u->target.node == node) u->cancelled = true;
  }
  compact();
}

void Scheduler::scheduleOnce(Node* node, std::function<void(float)> callback, double delay,
                             const std::string& key) {
  if (!node || !callback) return;
  for (auto& t : timers_) {
    if (t->target.node == node && t->key == key) t->cancelled = true;
  }
  auto t = std::make_shared<Timer>();
  t->target = targetOf(node);
  t->key = key;
  t->callback = std::move(callback);
  // A negative delay counts as 0: the timer fires on the first frame it is due.
  t->delay = delay > 0 ? delay : 0;
  t->addedFrame = currentFrame();
  timers_.push_back(std::move(t));
  compact();
}

void Scheduler::unschedule(Node* node, const std::string& key) {
  for (auto& t : timers_) {
    if (t->target.node == node && t->key == key) t->cancelled = true;
  }
  compact();
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const std::shared_ptr<Timer>& t) {
    return !t->cancelled && t->target.node == node && t->key == key;
  });
}

void Scheduler::unscheduleAll(Node* node) {
  for (auto& t : timers_) {
    if (t->target.node == node) t->cancelled = true;
  }
  for (auto& u : updates_) {
    if (u->target.node == node) u->cancelled = true;
  }
  compact();
}

void Scheduler::update(double dt, uint64_t frame) {
  ++busy_;
  runTimers(dt, frame);
  runUpdates(dt, frame);
  --busy_;
  compact();
}

void Scheduler::runTimers(double dt, uint64_t frame) {
  // The copy keeps the loop valid when a callback appends to timers_. It shares the entries
  // themselves, so a timer cancelled by an earlier callback is still skipped in this pass.
  const auto snapshot = timers_;
  for (const auto& t : snapshot) {
    std::shared_ptr<Node> keep;
    if (!isDue(*t, frame, keep)) continue;
    t->elapsed += dt;
    // The tolerance keeps rounding in the summed dt from delaying a timer by a whole frame.
    if (t->elapsed + kTimeEpsilon < t->delay) continue;
    // Cancelled before the call, so the callback may schedule the same key again.
    t->cancelled = true;
    t->callback(static_cast<float>(t->elapsed));
  }
}

void Scheduler::runUpdates(double dt, uint64_t frame) {
  // Taken after the timers ran: updates they added are in it, but isDue() holds those back until
  // the next frame.
  const auto snapshot = updates_;
  for (const auto& u : snapshot) {
    std::shared_ptr<Node> keep;
    if (!isDue(*u, frame, keep)) continue;
    u->target.node->update(static_cast<float>(dt));
  }
}

void Scheduler::compact() {
  if (busy_ > 0) return;
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [](const std::shared_ptr<Timer>& t) { return t->cancelled; }),
                timers_.end());
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                [](const std::shared_ptr<Update>& u) { return u->cancelled; }),
                 updates_.end());
}

void Scheduler::clear() {
  // Flags come first because a clear() from inside a callback cannot erase yet, and the running
  // pass must still see these entries as cancelled.
  for (auto& t : timers_) t->cancelled = true;
  for (auto& u : updates_) u->cancelled = true;
  compact();
}

}  // namespace eng::internal
