// Scroll view and the finger: touches that begin on the view itself, and touches of child
// buttons that the view takes over once they move along its direction. The container
// follows the finger; past an end it gives elastically with bounce (springing back on
// release) or stops without; a release in motion glides on for a moment.
#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/ui.h"

namespace eng::ui {

namespace {

float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

// Overscroll beyond an end gives less and less, never more than `limit`.
float elastic(float beyond, float limit) {
  if (limit <= 0) return 0;
  return beyond * limit / (beyond + limit);
}

float dampAxis(float raw, float lo, float hi, float limit) {
  if (raw > hi) return hi + elastic(raw - hi, limit);
  if (raw < lo) return lo - elastic(lo - raw, limit);
  return raw;
}

}  // namespace

bool ScrollView::onTouchBegan(Touch* t) {
  if (!touchEnabled_ || !hitTest(t->getLocation())) return false;
  trackedTouch_ = t->getId();
  childTouchTaken_ = false;
  if (scrollingEnabled_) {
    stopAutoScroll();  // the finger catches the content
    beginDrag(convertToNodeSpace(t->getLocation()));
  }
  return true;
}

void ScrollView::onTouchMoved(Touch* t) {
  if (t->getId() != trackedTouch_ || !dragging_) return;
  dragTo(convertToNodeSpace(t->getLocation()));
}

void ScrollView::onTouchEnded(Touch* t) {
  if (t->getId() != trackedTouch_) return;
  trackedTouch_ = -1;
  if (!dragging_) return;
  dragTo(convertToNodeSpace(t->getLocation()));
  endDrag();
}

void ScrollView::onTouchCancelled(Touch* t) {
  if (t->getId() != trackedTouch_) return;
  trackedTouch_ = -1;
  if (dragging_) endDrag();
}

// A child's touch: watched from its beginning, taken over once it has moved far enough along
// the scroll direction (the child is then un-highlighted and told Canceled), then dragged.
void ScrollView::interceptTouch(TouchPhase phase, Widget* sender, Touch* touch) {
  const Vec2 local = convertToNodeSpace(touch->getLocation());
  if (phase == TouchPhase::Began) {
    if (!touchEnabled_ || !scrollingEnabled_) return;
    if (dragging_) return;  // another finger already drags the content
    trackedTouch_ = touch->getId();
    childTouchTaken_ = false;
    touchStart_ = local;
    return;
  }
  if (touch->getId() != trackedTouch_) return;
  if (phase == TouchPhase::Moved) {
    if (!childTouchTaken_) {
      const float along = std::fabs(dot(local - touchStart_, axis()));
      if (along <= kTakeOverDistance || sender->touchTakenOver_) return;
      if (!touchEnabled_ || !scrollingEnabled_) return;  // switched off since the touch began
      childTouchTaken_ = true;
      stopAutoScroll();
      // The content follows the finger from where it first went down.
      beginDrag(touchStart_);
      sender->loseTouchToScroll();
    }
    if (dragging_) dragTo(local);
    return;
  }
  trackedTouch_ = -1;  // ended or cancelled
  if (childTouchTaken_ && dragging_) {
    if (phase == TouchPhase::Ended) dragTo(local);
    endDrag();
  }
  childTouchTaken_ = false;
}

void ScrollView::beginDrag(Vec2 local) {
  dragging_ = true;
  lastLocal_ = local;
  rawOffset_ = getInnerPosition();
  samples_.clear();
  samples_.push_back({director().getTotalTime(), rawOffset_});
  onDragBegan();
}

void ScrollView::dragTo(Vec2 local) {
  const Vec2 delta = local - lastLocal_;
  lastLocal_ = local;
  onDragMoved(axis() * dot(delta, axis()));
}

void ScrollView::onDragMoved(Vec2 delta) {
  rawOffset_ += delta;
  // Without bounce the ends are hard: the finger's overshoot is simply lost.
  if (!bounce_) rawOffset_ = clampOffset(rawOffset_);
  placeInner(displayOffset(rawOffset_));
  const double now = director().getTotalTime();
  samples_.push_back({now, rawOffset_});
  // Keep only what the velocity window needs (and a short history when time stands still).
  while (samples_.size() > 2 && now - samples_[1].time > kVelocityWindow + 1e-6) {
    samples_.erase(samples_.begin());
  }
}

Vec2 ScrollView::displayOffset(Vec2 raw) const {
  if (!bounce_) return clampOffset(raw);
  const Vec2 lo = getMinOffset();
  const Vec2 hi = getMaxOffset();
  const Size view = getContentSize();
  return {dampAxis(raw.x, lo.x, hi.x, view.width * 0.5f),
          dampAxis(raw.y, lo.y, hi.y, view.height * 0.5f)};
}

// Speed over the last moments of the drag; a finger that rested before lifting has none.
Vec2 ScrollView::dragVelocity() const {
  const double now = director().getTotalTime();
  const DragSample* oldest = nullptr;
  for (const DragSample& s : samples_) {
    if (now - s.time <= kVelocityWindow + 1e-6) {
      oldest = &s;
      break;
    }
  }
  if (oldest == nullptr) return {};
  const double span = std::max(now - oldest->time, 1.0 / 60.0);
  return (rawOffset_ - oldest->offset) / static_cast<float>(span);
}

void ScrollView::endDrag() {
  dragging_ = false;
  onDragEnded();
}

// Released past an end: spring back. Released in motion: glide on, starting at the finger's
// speed and easing out, never past an end.
void ScrollView::onDragEnded() {
  const Vec2 here = getInnerPosition();
  const Vec2 inside = clampOffset(here);
  if (!(inside == here)) {
    startAutoScroll(inside, kSpringBackSeconds, true);
    return;
  }
  float speed = dot(dragVelocity(), axis());
  if (std::fabs(speed) < kMinInertiaSpeed) return;
  speed = std::clamp(speed, -kMaxInertiaSpeed, kMaxInertiaSpeed);
  const Vec2 target = clampOffset(here + axis() * (speed * kInertiaSeconds / 3.0f));
  if (!(target == here)) startAutoScroll(target, kInertiaSeconds, true);
}

}  // namespace eng::ui
