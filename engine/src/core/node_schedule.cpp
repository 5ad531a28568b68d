// Node actions and timers, forwarded to the engine's action manager and scheduler.
#include "core/action_manager.h"
#include "core/internal.h"
#include "core/scheduler.h"
#include "engine/log.h"
#include "engine/node.h"

namespace eng {

// Passes a node's actions and timers to the process-wide action manager and scheduler, usually
// with the node itself as the owner. The node keeps only the `updateScheduled_` flag, which
// changes together with the scheduler calls made here. Node's cleanup() goes through
// stopAllActions() and unscheduleAllCallbacks() to drop both kinds of work at once.
Action* Node::runAction(ActionPtr action) {
  if (!action) {
    log("runAction: no action given");
    return nullptr;
  }
  // Taken before the move empties `action`; the caller gets a pointer that owns nothing.
  Action* raw = action.get();
  internal::actionManager().add(std::move(action), this);
  return raw;
}

void Node::stopAllActions() {
  internal::actionManager().removeAllFor(this);
}

void Node::stopAction(Action* action) {
  // The node isn't passed on: the action's address alone picks what to remove.
  internal::actionManager().remove(action);
}

void Node::stopActionByTag(int tag) {
  internal::actionManager().removeByTag(this, tag);
}

Action* Node::getActionByTag(int tag) const {
  return internal::actionManager().getByTag(this, tag);
}

int Node::getNumberOfRunningActions() const {
  return internal::actionManager().countFor(this);
}

void Node::scheduleUpdate() {
  internal::scheduler().scheduleUpdate(this);
  updateScheduled_ = true;
}

void Node::unscheduleUpdate() {
  internal::scheduler().unscheduleUpdate(this);
  updateScheduled_ = false;
}

void Node::update(float) {}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  internal::scheduler().scheduleOnce(this, std::move(callback), delay, key);
}

void Node::unschedule(const std::string& key) {
  internal::scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
  return internal::scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
  internal::scheduler().unscheduleAll(this);
  updateScheduled_ = false;
}

}  // namespace eng
