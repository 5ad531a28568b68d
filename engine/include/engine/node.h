// The scene-graph node: transform, draw order, visibility, opacity, actions and timers.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace eng {

class Action;
class Scene;
class Renderer;
using ActionPtr = std::shared_ptr<Action>;

// Nodes are shared-owned by their parent; scene code keeps plain non-owning pointers,
// which stay valid while the node is in the tree.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static std::shared_ptr<Node> create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- tree -----------------------------------------------------------------------------
  // Adds a child; equal z-orders draw in the order they were added, negative z draws before
  // the parent. Returns the child as a plain pointer for the scene's members.
  template <class T>
  T* addChild(std::shared_ptr<T> child, int localZOrder = 0) {
    T* raw = child.get();
    addChildNode(std::move(child), localZOrder);
    return raw;
  }
  template <class T>
  T* addChild(std::shared_ptr<T> child, int localZOrder, int tag) {
    T* raw = addChild(std::move(child), localZOrder);
    raw->setTag(tag);
    return raw;
  }
  void addChildNode(std::shared_ptr<Node> child, int localZOrder);
  // Removing stops the node's actions, timers and listeners (cleanup), as scene replacement does.
  void removeFromParent();
  void removeChild(Node* child);
  void removeChildByTag(int tag);
  void removeAllChildren();
  Node* getChildByTag(int tag) const;  // first child with the tag, or nullptr
  const std::vector<std::shared_ptr<Node>>& getChildren() const { return children_; }
  Node* getParent() const { return parent_; }
  Scene* getScene() const;  // the scene this node belongs to, or nullptr
  std::shared_ptr<Node> self() { return shared_from_this(); }

  void setLocalZOrder(int z);
  int getLocalZOrder() const { return z_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getName() const { return name_; }

  // --- transform ------------------------------------------------------------------------
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(x, position_.y); }
  void setPositionY(float y) { setPosition(position_.x, y); }
  void setAnchorPoint(Vec2 a);
  Vec2 getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s);
  Size getContentSize() const { return contentSize_; }
  void setScale(float s) { setScale(s, s); }
  void setScale(float sx, float sy);
  void setScaleX(float sx) { setScale(sx, scaleY_); }
  void setScaleY(float sy) { setScale(scaleX_, sy); }
  float getScale() const { return scaleX_; }  // the x scale, as a single-scale node reports
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degreesClockwise);
  float getRotation() const { return rotation_; }
  // Nodes whose scale/rotation pivot is their centre (layers) override this.
  virtual bool ignoreAnchorForPosition() const { return false; }

  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  // The content rectangle (0,0,w,h) transformed into the parent's space.
  Rect getBoundingBox() const;

  // --- look -----------------------------------------------------------------------------
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // Opacity and colour apply to this node only; children keep their own.
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t getOpacity() const { return opacity_; }
  virtual void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }

  // --- actions --------------------------------------------------------------------------
  // Actions step once per frame while the node is in the running scene. An action is started
  // on the frame after runAction and ends on the frame where its duration has passed.
  Action* runAction(ActionPtr action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  // Number of unfinished actions on this node; a busy node ignores taps.
  int getNumberOfRunningActions() const;

  // --- scheduling -----------------------------------------------------------------------
  void scheduleUpdate();  // calls update(dt) every frame while running
  void unscheduleUpdate();
  bool isUpdateScheduled() const { return updateScheduled_; }
  virtual void update(float dt);
  // One-shot timer: fires once on the first frame at which `delay` seconds have passed.
  // A second timer with the same key replaces the first.
  void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  // --- life cycle -----------------------------------------------------------------------
  virtual void onEnter();  // the node joined the running scene
  virtual void onExit();   // the node left it
  bool isRunning() const { return running_; }
  // Stops actions, timers and touch/key listeners of this node and its subtree.
  void cleanup();

  // --- drawing (called by the engine, never by game code) -------------------------------
  virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
  virtual void draw(Renderer& renderer, const AffineTransform& worldTransform);
  void sortChildrenIfNeeded();

 protected:
  virtual void onTransformChanged() {}

 private:
  friend class Director;
  std::vector<std::shared_ptr<Node>> children_;
  Node* parent_ = nullptr;
  int z_ = 0;
  unsigned arrival_ = 0;  // order of addition, for stable draw order
  int tag_ = -1;
  std::string name_;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_ = Color3B::kWhite;
  bool running_ = false;
  bool updateScheduled_ = false;
  bool childrenDirty_ = false;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace eng
