// Touch and key dispatch with scene-graph priority: the node drawn last hears first, the
// notification node's tree before the running scene's. Listeners may be added, removed or
// disabled from inside a handler; each event works on a snapshot and re-checks every entry.
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/director.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"

namespace eng {

std::shared_ptr<TouchListener> TouchListener::create() {
  return std::make_shared<TouchListener>();
}
std::shared_ptr<KeyListener> KeyListener::create() {
  return std::make_shared<KeyListener>();
}

struct EventDispatcher::Impl {
  template <class L>
  struct Entry {
    std::shared_ptr<L> listener;
    Node* node = nullptr;
    uint64_t seq = 0;  // registration order, for listeners of one node
    bool removed = false;
  };
  using TouchEntry = Entry<TouchListener>;
  using KeyEntry = Entry<KeyListener>;
  struct ActiveTouch {
    std::shared_ptr<Touch> touch;
    std::vector<std::shared_ptr<TouchEntry>> claimers;
  };

  std::vector<std::shared_ptr<TouchEntry>> touchEntries;
  std::vector<std::shared_ptr<KeyEntry>> keyEntries;
  std::map<int, ActiveTouch> active;
  uint64_t nextSeq = 0;
  int dispatching = 0;

  // Registers `listener` on `node` once; `kind` names it in the log line of a refusal.
  template <class E>
  void add(std::vector<std::shared_ptr<E>>& list, decltype(E::listener) listener, Node* node,
           const char* kind) {
    if (!listener || !node) {
      log("%s listener needs a listener and a node", kind);
      return;
    }
    for (const auto& e : list) {
      if (!e->removed && e->listener == listener) {
        log("%s listener is already registered", kind);
        return;
      }
    }
    listener->node_ = node;
    auto entry = std::make_shared<E>();
    entry->listener = std::move(listener);
    entry->node = node;
    entry->seq = nextSeq++;
    list.push_back(std::move(entry));
  }
  // Marks the entries `which` picks as removed and detaches their listeners from their nodes.
  template <class E, class Pick>
  static void removeWhere(std::vector<std::shared_ptr<E>>& list, Pick which) {
    for (auto& e : list) {
      if (!e->removed && which(*e)) {
        e->removed = true;
        e->listener->node_ = nullptr;
      }
    }
  }
  template <class E>
  static void compactList(std::vector<std::shared_ptr<E>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->removed; }),
               list.end());
  }
  void compact() {
    if (dispatching > 0) return;
    compactList(touchEntries);
    compactList(keyEntries);
  }
};

EventDispatcher::Impl& EventDispatcher::impl() {
  if (!impl_) impl_ = std::make_shared<Impl>();
  return *impl_;
}

namespace {

// Draw order of every node in the running scene, then in the notification node's tree.
std::unordered_map<const Node*, int> drawRanks() {
  std::unordered_map<const Node*, int> ranks;
  int next = 0;
  auto walk = [&](auto&& self, Node* n) -> void {
    n->sortChildrenIfNeeded();
    const auto& children = n->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
      self(self, children[i].get());
    ranks[n] = next++;
    for (; i < children.size(); ++i) self(self, children[i].get());
  };
  if (Node* scene = director().getRunningScene()) walk(walk, scene);
  if (Node* top = director().getNotificationNode()) walk(walk, top);
  return ranks;
}

// Entries whose node is in the running trees, topmost first.
template <class E>
std::vector<std::shared_ptr<E>> byPriority(const std::vector<std::shared_ptr<E>>& entries) {
  const auto ranks = drawRanks();
  std::vector<std::pair<int, std::shared_ptr<E>>> ranked;
  for (const auto& e : entries) {
    if (e->removed || !e->node || !e->node->isRunning()) continue;
    auto it = ranks.find(e->node);
    if (it != ranks.end()) ranked.emplace_back(it->second, e);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& l, const auto& r) {
    return l.first != r.first ? l.first > r.first : l.second->seq < r.second->seq;
  });
  std::vector<std::shared_ptr<E>> out;
  for (auto& [rank, e] : ranked) out.push_back(std::move(e));
  return out;
}

template <class E>
bool canHear(const E& e) {
  return !e.removed && e.listener->isEnabled() && e.node && e.node->isRunning();
}

// Keeps a listener's node alive while its handler runs (the handler may remove the node).
std::shared_ptr<Node> holdNode(Node* node) {
  return node ? node->weak_from_this().lock() : nullptr;
}

}  // namespace

void EventDispatcher::addListenerWithSceneGraphPriority(TouchListenerPtr listener, Node* node) {
  impl().add(impl().touchEntries, std::move(listener), node, "touch");
}

void EventDispatcher::addListenerWithSceneGraphPriority(KeyListenerPtr listener, Node* node) {
  impl().add(impl().keyEntries, std::move(listener), node, "key");
}

void EventDispatcher::removeListener(TouchListener* listener) {
  auto& d = impl();
  Impl::removeWhere(d.touchEntries,
                    [listener](const auto& e) { return e.listener.get() == listener; });
  d.compact();
}

void EventDispatcher::removeListener(KeyListener* listener) {
  auto& d = impl();
  Impl::removeWhere(d.keyEntries,
                    [listener](const auto& e) { return e.listener.get() == listener; });
  d.compact();
}

void EventDispatcher::removeListenersForNode(Node* node) {
  if (!impl_ || !node) return;
  auto& d = *impl_;
  auto onNode = [node](const auto& e) { return e.node == node; };
  Impl::removeWhere(d.touchEntries, onNode);
  Impl::removeWhere(d.keyEntries, onNode);
  d.compact();
}

void EventDispatcher::removeAllListeners() {
  if (!impl_) return;
  auto& d = *impl_;
  for (auto& e : d.touchEntries) e->removed = true;
  for (auto& e : d.keyEntries) e->removed = true;
  d.active.clear();
  d.compact();
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 windowPixels) {
  auto& d = impl();
  const Vec2 location = director().windowToDesign(windowPixels);
  const Vec2 inView{location.x, director().getWinSize().height - location.y};
  ++d.dispatching;
  if (phase == TouchPhase::Began) {
    beginTouch(id, location, inView);
  } else {
    continueTouch(phase, id, location, inView);
  }
  --d.dispatching;
  d.compact();
}

void EventDispatcher::beginTouch(int id, Vec2 location, Vec2 inView) {
  auto& d = impl();
  // A second "down" for a touch still in progress ends the old one first.
  if (d.active.count(id)) continueTouch(TouchPhase::Cancelled, id, location, inView);
  auto touch = std::make_shared<Touch>();
  touch->id_ = id;
  touch->location_ = touch->previous_ = touch->start_ = location;
  touch->inView_ = inView;
  Impl::ActiveTouch record{touch, {}};
  for (const auto& e : byPriority(d.touchEntries)) {
    if (!canHear(*e) || !e->listener->onTouchBegan) continue;
    auto keep = holdNode(e->node);
    auto began = e->listener->onTouchBegan;  // the handler may replace itself
    if (!began(touch.get())) continue;
    if (!e->removed) record.claimers.push_back(e);
    if (e->listener->isSwallowTouches()) break;
  }
  if (!record.claimers.empty()) d.active[id] = std::move(record);
}

// Moves and ends go to the listeners that claimed the touch, in the order they claimed it.
void EventDispatcher::continueTouch(TouchPhase phase, int id, Vec2 location, Vec2 inView) {
  auto& d = impl();
  auto it = d.active.find(id);
  if (it == d.active.end()) return;
  Impl::ActiveTouch record = it->second;
  if (phase != TouchPhase::Moved) d.active.erase(it);
  Touch& touch = *record.touch;
  touch.previous_ = touch.location_;
  touch.location_ = location;
  touch.inView_ = inView;
  for (const auto& e : record.claimers) {
    if (!canHear(*e)) continue;
    auto keep = holdNode(e->node);
    const TouchListener& l = *e->listener;
    auto handler = phase == TouchPhase::Moved   ? l.onTouchMoved
                   : phase == TouchPhase::Ended ? l.onTouchEnded
                                                : l.onTouchCancelled;
    if (handler) handler(&touch);
  }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
  auto& d = impl();
  ++d.dispatching;
  for (const auto& e : byPriority(d.keyEntries)) {
    if (!canHear(*e)) continue;
    auto keep = holdNode(e->node);
    auto handler = pressed ? e->listener->onKeyPressed : e->listener->onKeyReleased;
    if (handler) handler(key);
    if (e->listener->isSwallowKeys()) break;
  }
  --d.dispatching;
  d.compact();
}

}  // namespace eng
