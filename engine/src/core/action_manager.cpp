// Action bookkeeping and stepping. Removal while stepping only marks records; they are
// compacted once the frame's stepping is over.
#include "core/action_manager.h"

#include <algorithm>

#include "core/internal.h"

namespace eng::internal {

// A removed action is stopped at once, so a composite stopped from one of its own call-backs
// does not go on to its next step.
void ActionManager::retire(Record& record) {
  if (record.removed) return;
  record.removed = true;
  ActionPtr keep = record.action;  // stop() may run code that releases the record's owner
  keep->stop();
}

ActionManager::Entry* ActionManager::find(const Node* node) const {
  auto it = byNode_.find(node);
  return it == byNode_.end() ? nullptr : it->second.get();
}

void ActionManager::add(ActionPtr action, Node* target) {
  if (!action || !target) return;
  Entry* entry = find(target);
  if (!entry) {
    auto fresh = std::make_shared<Entry>();
    fresh->node = target;
    fresh->weak = target->weak_from_this();
    fresh->owned = !fresh->weak.expired();
    byNode_[target] = fresh;
    order_.push_back(fresh);
    entry = fresh.get();
  }
  action->startWithTarget(target);
  entry->records.push_back(Record{std::move(action), currentFrame(), false});
}

void ActionManager::remove(Action* action) {
  if (!action) return;
  for (auto& [node, entry] : byNode_) {
    for (auto& r : entry->records) {
      if (r.action.get() == action) retire(r);
    }
  }
  if (!stepping_) compact();
}

void ActionManager::removeAllFor(Node* target) {
  // The entry leaves the index at once: a new node at the same address gets a fresh one.
  dropEntry(target);
  if (!stepping_) compact();
}

void ActionManager::dropEntry(const Node* node) {
  auto it = byNode_.find(node);
  if (it == byNode_.end()) return;
  EntryPtr entry = it->second;
  byNode_.erase(it);
  entry->removed = true;
  for (auto& r : entry->records) retire(r);
}

void ActionManager::removeByTag(Node* target, int tag) {
  Entry* entry = find(target);
  if (!entry) return;
  for (auto& r : entry->records) {
    if (!r.removed && r.action->getTag() == tag) {
      retire(r);
      break;
    }
  }
  if (!stepping_) compact();
}

Action* ActionManager::getByTag(const Node* target, int tag) const {
  const Entry* entry = find(target);
  if (!entry) return nullptr;
  for (const auto& r : entry->records) {
    if (!r.removed && r.action->getTag() == tag) return r.action.get();
  }
  return nullptr;
}

int ActionManager::countFor(const Node* target) const {
  const Entry* entry = find(target);
  if (!entry) return 0;
  int n = 0;
  for (const auto& r : entry->records) {
    if (!r.removed && !r.action->isDone()) ++n;
  }
  return n;
}

void ActionManager::update(double dt, uint64_t frame) {
  stepping_ = true;
  const std::vector<EntryPtr> snapshot = order_;
  for (const EntryPtr& entry : snapshot) {
    if (!entry->removed) stepEntry(*entry, dt, frame);
  }
  stepping_ = false;
  compact();
}

void ActionManager::stepEntry(Entry& entry, double dt, uint64_t frame) {
  std::shared_ptr<Node> keepAlive;
  if (entry.owned) {
    keepAlive = entry.weak.lock();
    if (!keepAlive) return;
  }
  if (!entry.node->isRunning()) return;  // actions of nodes off the running scene wait
  // Index loop: callbacks may append records (they wait for the next frame).
  for (size_t i = 0; i < entry.records.size(); ++i) {
    if (entry.removed) return;
    if (entry.records[i].removed || entry.records[i].addedFrame >= frame) continue;
    ActionPtr action = entry.records[i].action;
    action->step(dt);
    if (entry.removed) return;
    if (!entry.records[i].removed && action->isDone()) {
      entry.records[i].removed = true;
      action->stop();
    }
  }
}

void ActionManager::compact() {
  for (auto& entry : order_) {
    auto& recs = entry->records;
    recs.erase(std::remove_if(recs.begin(), recs.end(), [](const Record& r) { return r.removed; }),
               recs.end());
    if (recs.empty() && !entry->removed) {
      entry->removed = true;
      auto it = byNode_.find(entry->node);
      if (it != byNode_.end() && it->second == entry) byNode_.erase(it);
    }
  }
  order_.erase(
      std::remove_if(order_.begin(), order_.end(), [](const EntryPtr& e) { return e->removed; }),
      order_.end());
}

void ActionManager::clear() {
  const auto entries = order_;
  for (auto& entry : entries) {
    entry->removed = true;
    for (auto& r : entry->records) retire(r);
  }
  byNode_.clear();
  if (!stepping_) order_.clear();
}

}  // namespace eng::internal
