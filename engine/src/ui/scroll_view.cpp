// Scroll view: a clipping window of its content size onto an inner container whose position
// is the scroll offset. This file holds the layout, the offsets, the clip and the timed
// scrolls; scroll_drag.cpp holds the finger.
#include <algorithm>
#include <cmath>

#include "engine/renderer.h"
#include "engine/ui.h"

namespace eng::ui {

namespace {

Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}

// Ease-out: starts at three times the mean speed and comes to rest smoothly.
float easeOut(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}

}  // namespace

std::shared_ptr<ScrollView> ScrollView::create() {
  return std::make_shared<ScrollView>();
}

ScrollView::ScrollView() {
  touchEnabled_ = true;  // dragging works unless the scene turns it off
  auto inner = Node::create();
  inner->setAnchorPoint({0, 0});
  inner_ = Node::addChild(std::move(inner));
}

void ScrollView::setContentSize(Size s) {
  Node::setContentSize(s);
  resizeInner();
}

void ScrollView::setInnerContainerSize(Size s) {
  innerRequested_ = s;
  resizeInner();
}

void ScrollView::removeChild(Node* child) {
  if (child != nullptr && child->getParent() == inner_) {
    inner_->removeChild(child);
  } else {
    Node::removeChild(child);
  }
}

Size ScrollView::getInnerContainerSize() const {
  return inner_->getContentSize();
}

// The container is never smaller than the window. Its top edge stays where it was, so a
// vertical list keeps showing its first items when it grows.
void ScrollView::resizeInner() {
  const Size old = inner_->getContentSize();
  const Size least = minimumInnerSize();
  const Size s{std::max(innerRequested_.width, least.width),
               std::max(innerRequested_.height, least.height)};
  const Vec2 p = inner_->getPosition();
  const float top = p.y + old.height;
  inner_->setContentSize(s);
  placeInner(clampOffset({p.x, top - s.height}));
  rawOffset_ = inner_->getPosition();
}

Vec2 ScrollView::getMinOffset() const {
  const Size view = getContentSize();
  const Size in = inner_->getContentSize();
  return {std::min(0.0f, view.width - in.width), std::min(0.0f, view.height - in.height)};
}

Vec2 ScrollView::getMaxOffset() const {
  return {0, 0};
}

Vec2 ScrollView::clampOffset(Vec2 p) const {
  const Vec2 lo = getMinOffset();
  const Vec2 hi = getMaxOffset();
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

Vec2 ScrollView::axis() const {
  return direction_ == ScrollDirection::Horizontal ? Vec2{1, 0} : Vec2{0, 1};
}

void ScrollView::placeInner(Vec2 p) {
  inner_->setPosition(p);
}

void ScrollView::setInnerPosition(Vec2 p) {
  stopAutoScroll();
  placeInner(p);
  rawOffset_ = p;  // a drag in progress carries on from here
}

Vec2 ScrollView::getInnerPosition() const {
  return inner_->getPosition();
}

void ScrollView::jumpToLeft() {
  setInnerPosition({getMaxOffset().x, getInnerPosition().y});
}
void ScrollView::jumpToRight() {
  setInnerPosition({getMinOffset().x, getInnerPosition().y});
}
void ScrollView::jumpToTop() {
  setInnerPosition({getInnerPosition().x, getMinOffset().y});
}
void ScrollView::jumpToBottom() {
  setInnerPosition({getInnerPosition().x, getMaxOffset().y});
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
  startAutoScroll({getMaxOffset().x, getInnerPosition().y}, seconds, attenuated);
}
void ScrollView::scrollToRight(float seconds, bool attenuated) {
  startAutoScroll({getMinOffset().x, getInnerPosition().y}, seconds, attenuated);
}
void ScrollView::scrollToTop(float seconds, bool attenuated) {
  startAutoScroll({getInnerPosition().x, getMinOffset().y}, seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated) {
  startAutoScroll({getInnerPosition().x, getMaxOffset().y}, seconds, attenuated);
}

void ScrollView::scrollToInnerPosition(Vec2 p, float seconds, bool attenuated) {
  startAutoScroll(clampOffset(p), seconds, attenuated);
}

// The glide advances by the frame's dt from the frame after it was asked for, so a 2.0 s
// scroll arrives on the frame where 2.0 s of clock have passed.
void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated) {
  if (seconds <= 0.0f) {
    setInnerPosition(target);
    onAutoScrollFinished();
    return;
  }
  autoFrom_ = getInnerPosition();
  autoTo_ = target;
  autoElapsed_ = 0;
  autoDuration_ = seconds;
  autoAttenuated_ = attenuated;
  autoScrolling_ = true;
  // A fresh registration: the scheduler never runs an update in the frame it was added in,
  // even when a glide is restarted from a timer of this very frame.
  unscheduleUpdate();
  scheduleUpdate();
}

void ScrollView::stopAutoScroll() {
  if (!autoScrolling_) return;
  autoScrolling_ = false;
  unscheduleUpdate();
}

void ScrollView::update(float dt) {
  if (!autoScrolling_) return;
  autoElapsed_ += dt;
  if (autoElapsed_ >= autoDuration_ - 1e-6) {
    autoScrolling_ = false;
    unscheduleUpdate();
    placeInner(autoTo_);
    rawOffset_ = autoTo_;
    onAutoScrollFinished();
    return;
  }
  const float t = static_cast<float>(autoElapsed_ / autoDuration_);
  placeInner(lerp(autoFrom_, autoTo_, autoAttenuated_ ? easeOut(t) : t));
  rawOffset_ = getInnerPosition();
}

void ScrollView::onEnter() {
  Widget::onEnter();
  if (autoScrolling_) scheduleUpdate();  // a glide asked for before the view was shown
}

void ScrollView::onExit() {
  // A drag cut short by leaving the scene is dropped where it is.
  dragging_ = false;
  childTouchTaken_ = false;
  trackedTouch_ = -1;
  Widget::onExit();
}

bool ScrollView::hitTest(Vec2 worldPoint) const {
  return Widget::hitTest(worldPoint);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parent) {
  if (!isVisible()) return;
  const AffineTransform world = parent.concat(getNodeToParentTransform());
  const Size s = getContentSize();
  renderer.pushClip(world.apply(Rect(0, 0, s.width, s.height)));
  Node::visit(renderer, parent);
  renderer.popClip();
}

}  // namespace eng::ui
