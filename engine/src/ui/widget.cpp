// Widget: a node with its own swallowing touch listener. A touch that begins on it highlights
// it; lifting the finger inside fires Ended (a tap), anywhere else Canceled. Every phase is
// also offered to the scrolling ancestors, which may take the touch over for a drag.
#include <cmath>

#include "engine/director.h"
#include "engine/ui.h"

namespace eng::ui {

namespace {

// The point lies in the node's content rectangle (edges included). A node of no size, or one
// squashed to zero scale, covers nothing: scale-0 "hidden" buttons can't be hit.
bool insideContent(const Node& node, Vec2 worldPoint) {
  const Size s = node.getContentSize();
  if (s.width <= 0 || s.height <= 0) return false;
  const AffineTransform toWorld = node.getNodeToWorldTransform();
  const float det = toWorld.a * toWorld.d - toWorld.b * toWorld.c;
  if (std::fabs(det) < 1e-12f) return false;
  const Vec2 local = toWorld.inverse().apply(worldPoint);
  return Rect(0, 0, s.width, s.height).containsPoint(local);
}

}  // namespace

Widget::Widget() {
  listener_ = TouchListener::create();
  listener_->setSwallowTouches(true);
}

Widget::~Widget() = default;

void Widget::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
}

void Widget::setSwallowTouches(bool swallow) {
  listener_->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const {
  return listener_->isSwallowTouches();
}

bool Widget::hitTest(Vec2 worldPoint) const {
  if (!insideContent(*this, worldPoint)) return false;
  for (const Node* n = this; n != nullptr; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  // Scroll views clip what they hold: a child scrolled out of the window can't be touched.
  for (const Node* n = getParent(); n != nullptr; n = n->getParent()) {
    if (dynamic_cast<const ScrollView*>(n) != nullptr && !insideContent(*n, worldPoint)) {
      return false;
    }
  }
  return true;
}

// The handlers hold the widget only weakly: a listener still queued in the dispatcher after
// its node died must not reach a dead object. While a handler runs, the widget is kept alive
// even if the game removes it from its own callback.
void Widget::bindListener() {
  std::weak_ptr<Node> weak = weak_from_this();
  auto lock = [weak]() { return std::static_pointer_cast<Widget>(weak.lock()); };
  listener_->onTouchBegan = [lock](Touch* t) {
    auto self = lock();
    return self && self->onTouchBegan(t);
  };
  listener_->onTouchMoved = [lock](Touch* t) {
    if (auto self = lock()) self->onTouchMoved(t);
  };
  listener_->onTouchEnded = [lock](Touch* t) {
    if (auto self = lock()) self->onTouchEnded(t);
  };
  listener_->onTouchCancelled = [lock](Touch* t) {
    if (auto self = lock()) self->onTouchCancelled(t);
  };
}

void Widget::onEnter() {
  Node::onEnter();
  bindListener();
  director().getEventDispatcher().addListenerWithSceneGraphPriority(listener_, this);
}

void Widget::onExit() {
  director().getEventDispatcher().removeListener(listener_.get());
  // A widget taken out mid-touch forgets the touch quietly (its scene may be going away).
  touchId_ = -1;
  touchTakenOver_ = false;
  if (highlighted_) setHighlighted(false);
  Node::onExit();
}

bool Widget::onTouchBegan(Touch* t) {
  if (!touchEnabled_ || !hitTest(t->getLocation())) return false;
  touchId_ = t->getId();
  touchTakenOver_ = false;
  propagateToParents(TouchPhase::Began, t);
  setHighlighted(true);
  fire(TouchEventType::Began);
  return true;
}

void Widget::onTouchMoved(Touch* t) {
  if (t->getId() != touchId_) return;
  propagateToParents(TouchPhase::Moved, t);
  if (touchTakenOver_) return;
  const bool inside = hitTest(t->getLocation());
  if (inside != highlighted_) setHighlighted(inside);
  fire(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* t) {
  if (t->getId() != touchId_) return;
  propagateToParents(TouchPhase::Ended, t);
  touchId_ = -1;
  if (touchTakenOver_) {
    touchTakenOver_ = false;  // Canceled was already fired when the drag took over
    return;
  }
  // A tap counts where the finger lifts, measured before the press zoom is undone.
  const bool tap = touchEnabled_ && hitTest(t->getLocation());
  setHighlighted(false);
  fire(tap ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Touch* t) {
  if (t->getId() != touchId_) return;
  propagateToParents(TouchPhase::Cancelled, t);
  touchId_ = -1;
  if (touchTakenOver_) {
    touchTakenOver_ = false;
    return;
  }
  setHighlighted(false);
  fire(TouchEventType::Canceled);
}

void Widget::interceptTouch(TouchPhase, Widget*, Touch*) {}

void Widget::fire(TouchEventType type) {
  if (!callback_) return;
  auto keep = weak_from_this().lock();  // the callback may remove this widget
  auto callback = callback_;            // ... or replace its own handler
  callback(this, type);
}

void Widget::propagateToParents(TouchPhase phase, Touch* t) {
  auto keep = weak_from_this().lock();
  for (Node* n = getParent(); n != nullptr; n = n->getParent()) {
    if (auto* w = dynamic_cast<Widget*>(n)) w->interceptTouch(phase, this, t);
  }
}

void Widget::setHighlighted(bool h) {
  highlighted_ = h;
  onPressStateChanged();
}

void Widget::loseTouchToScroll() {
  if (touchId_ < 0 || touchTakenOver_) return;
  touchTakenOver_ = true;
  setHighlighted(false);
  fire(TouchEventType::Canceled);
}

}  // namespace eng::ui
