// Node tree, life cycle and draw-order traversal. Transforms and conversions live in
// node_transform.cpp; actions and timers are forwarded in node_schedule.cpp.
#include "engine/node.h"

#include <algorithm>

#include "core/action_manager.h"
#include "core/internal.h"
#include "core/scheduler.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"

namespace eng {
namespace {
unsigned gNextArrival = 0;  // main thread only
}

std::shared_ptr<Node> Node::create() {
  return std::make_shared<Node>();
}

Node::Node() = default;

Node::~Node() {
  // Whatever still refers to this node by address lets go of it now.
  internal::actionManager().removeAllFor(this);
  internal::scheduler().unscheduleAll(this);
  director().getEventDispatcher().removeListenersForNode(this);
  for (auto& child : children_) child->parent_ = nullptr;
}

void Node::addChildNode(std::shared_ptr<Node> child, int localZOrder) {
  if (!child) {
    log("addChild: no node to add");
    return;
  }
  if (child->parent_) {
    log("addChild: node already has a parent");
    return;
  }
  for (const Node* n = this; n; n = n->parent_) {
    if (n == child.get()) {
      log("addChild: a node cannot be added below itself");
      return;
    }
  }
  child->parent_ = this;
  child->z_ = localZOrder;
  child->arrival_ = ++gNextArrival;
  Node* raw = child.get();
  children_.push_back(std::move(child));
  childrenDirty_ = true;
  if (running_) raw->onEnter();
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
  if (!child) return;
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // Keeps the child alive until it is fully detached, even when it removes itself from one
  // of its own callbacks.
  NodePtr keep = *it;
  if (keep->running_) keep->onExit();
  keep->cleanup();
  keep->parent_ = nullptr;
  // The callbacks above may have changed the list; look the child up again.
  auto again = std::find(children_.begin(), children_.end(), keep);
  if (again != children_.end()) children_.erase(again);
}

void Node::removeChildByTag(int tag) {
  if (Node* child = getChildByTag(tag)) removeChild(child);
}

void Node::removeAllChildren() {
  const auto detached = children_;
  for (const auto& child : detached) {
    if (child->running_) child->onExit();
    child->cleanup();
    child->parent_ = nullptr;
  }
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [&](const NodePtr& c) {
                                   return std::find(detached.begin(), detached.end(), c) !=
                                          detached.end();
                                 }),
                  children_.end());
}

Node* Node::getChildByTag(int tag) const {
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

Scene* Node::getScene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setLocalZOrder(int z) {
  if (z == z_) return;
  z_ = z;
  // A node given a new z-order goes after the others of that z-order.
  arrival_ = ++gNextArrival;
  if (parent_) parent_->childrenDirty_ = true;
}

void Node::sortChildrenIfNeeded() {
  if (!childrenDirty_) return;
  std::sort(children_.begin(), children_.end(), [](const NodePtr& l, const NodePtr& r) {
    return l->z_ != r->z_ ? l->z_ < r->z_ : l->arrival_ < r->arrival_;
  });
  childrenDirty_ = false;
}

void Node::onEnter() {
  running_ = true;
  const auto snapshot = children_;
  for (const auto& child : snapshot) {
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  running_ = false;
  const auto snapshot = children_;
  for (const auto& child : snapshot) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  director().getEventDispatcher().removeListenersForNode(this);
  const auto snapshot = children_;
  for (const auto& child : snapshot) child->cleanup();
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
  if (!visible_) return;
  const AffineTransform world = parentTransform.concat(getNodeToParentTransform());
  sortChildrenIfNeeded();
  // Index loop over a list that drawing never changes; the bound is re-read defensively.
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, world);
  draw(renderer, world);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace eng
