// Keeps the actions of every node and steps them once per frame. Targets are held weakly;
// while a node's actions step, a strong reference keeps it alive even if an action removes it.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"

namespace eng::internal {

class ActionManager {
 public:
  void add(ActionPtr action, Node* target);
  void remove(Action* action);
  void removeAllFor(Node* target);
  void removeByTag(Node* target, int tag);
  Action* getByTag(const Node* target, int tag) const;
  int countFor(const Node* target) const;
  // Steps the actions of running nodes that were added before frame `frame`.
  void update(double dt, uint64_t frame);
  void clear();

 private:
  struct Record {
    ActionPtr action;
    uint64_t addedFrame = 0;
    bool removed = false;
  };
  struct Entry {
    Node* node = nullptr;
    std::weak_ptr<Node> weak;
    bool owned = false;  // the node is shared-owned (weak reference is meaningful)
    bool removed = false;
    std::vector<Record> records;
  };
  using EntryPtr = std::shared_ptr<Entry>;
  std::unordered_map<const Node*, EntryPtr> byNode_;
  std::vector<EntryPtr> order_;  // first-use order, for a stable stepping order
  bool stepping_ = false;

  Entry* find(const Node* node) const;
  void stepEntry(Entry& entry, double dt, uint64_t frame);
  void compact();
  void dropEntry(const Node* node);
  static void retire(Record& record);
};

}  // namespace eng::internal
