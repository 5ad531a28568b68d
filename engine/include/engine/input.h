// Touch and key input. Listeners are attached to nodes with scene-graph priority: the node
// drawn on top hears a touch first; a listener hears the moves and the end of a touch only if
// its began handler claimed it; a swallowing listener that claims a touch keeps it from the
// listeners after it; a disabled listener hears nothing; a listener dies with its node.
#pragma once
#include <functional>
#include <memory>

#include "engine/math.h"

namespace eng {

class Node;

class Touch {
 public:
  int getId() const { return id_; }
  // Design coordinates, y up (what scenes use).
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  // Design units with y down, before the flip to design coordinates.
  Vec2 getLocationInView() const { return inView_; }

 private:
  friend class EventDispatcher;
  int id_ = 0;
  Vec2 location_, previous_, start_, inView_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchListener {
 public:
  static std::shared_ptr<TouchListener> create();
  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;
  void setSwallowTouches(bool s) { swallow_ = s; }
  bool isSwallowTouches() const { return swallow_; }
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  Node* getNode() const { return node_; }

 private:
  friend class EventDispatcher;
  bool swallow_ = false;
  bool enabled_ = true;
  Node* node_ = nullptr;
};

enum class KeyCode { Back, Other };

class KeyListener {
 public:
  static std::shared_ptr<KeyListener> create();
  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  // A swallowing listener keeps the keys it hears from the listeners after it (a modal
  // dialog above the scene answers the back key alone).
  void setSwallowKeys(bool s) { swallow_ = s; }
  bool isSwallowKeys() const { return swallow_; }
  Node* getNode() const { return node_; }

 private:
  friend class EventDispatcher;
  bool enabled_ = true;
  bool swallow_ = false;
  Node* node_ = nullptr;
};

using TouchListenerPtr = std::shared_ptr<TouchListener>;
using KeyListenerPtr = std::shared_ptr<KeyListener>;

// Owned by the director. Listeners are removed automatically when their node is cleaned up.
class EventDispatcher {
 public:
  void addListenerWithSceneGraphPriority(TouchListenerPtr listener, Node* node);
  void addListenerWithSceneGraphPriority(KeyListenerPtr listener, Node* node);
  void removeListener(TouchListener* listener);
  void removeListener(KeyListener* listener);
  void removeListenersForNode(Node* node);  // node and nothing else (cleanup walks the tree)
  void removeAllListeners();                // every listener, and touches in progress are forgotten

  // Entry points for the platform layer; positions are window pixels, y down.
  void dispatchTouch(TouchPhase phase, int id, Vec2 windowPixels);
  void dispatchKey(KeyCode key, bool pressed);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
  Impl& impl();
  void beginTouch(int id, Vec2 location, Vec2 inView);
  void continueTouch(TouchPhase phase, int id, Vec2 location, Vec2 inView);
};

}  // namespace eng
