// Per-frame updates and keyed one-shot timers of nodes. Nodes are held weakly; a strong
// reference keeps a node alive while its callback runs.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng::internal {

class Scheduler {
 public:
  void scheduleUpdate(Node* node);
  void unscheduleUpdate(Node* node);
  // Replaces a pending timer of the same node and key.
  void scheduleOnce(Node* node, std::function<void(float)> callback, double delay,
                    const std::string& key);
  void unschedule(Node* node, const std::string& key);
  bool isScheduled(const Node* node, const std::string& key) const;
  void unscheduleAll(Node* node);  // timers and the update
  // Timers first (in the order they were scheduled), then updates.
  void update(double dt, uint64_t frame);
  void clear();

 private:
  struct Target {
    Node* node = nullptr;
    std::weak_ptr<Node> weak;
    bool owned = false;
  };
  struct Timer {
    Target target;
    std::string key;
    std::function<void(float)> callback;
    double delay = 0, elapsed = 0;
    uint64_t addedFrame = 0;
    bool cancelled = false;
  };
  struct Update {
    Target target;
    uint64_t addedFrame = 0;
    bool cancelled = false;
  };
  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<Update>> updates_;
  int busy_ = 0;  // > 0 while callbacks run: removals only mark

  static Target targetOf(Node* node);
  // Whether a timer or update may run in `frame`: not cancelled, not scheduled in this frame,
  // its node alive (a dead one cancels it) and running. `keep` then holds the node.
  template <class Entry>
  static bool isDue(Entry& entry, uint64_t frame, std::shared_ptr<Node>& keep);
  void runTimers(double dt, uint64_t frame);
  void runUpdates(double dt, uint64_t frame);
  void compact();
};

}  // namespace eng::internal
