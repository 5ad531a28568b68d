// Page view: a horizontal scroll view whose pages are each as wide as the view. A released
// drag settles on a page: the nearest one, or the next one in the drag's direction when the
// drag went a quarter page or was a flick.
#include <algorithm>
#include <cmath>

#include "engine/ui.h"

namespace eng::ui {

std::shared_ptr<PageView> PageView::create() {
  return std::make_shared<PageView>();
}

PageView::PageView() {
  direction_ = ScrollDirection::Horizontal;
}

void PageView::addPage(std::shared_ptr<Node> page) {
  if (!page) return;
  if (dynamic_cast<Widget*>(page.get()) != nullptr ||
      dynamic_cast<Sprite*>(page.get()) != nullptr) {
    page->setAnchorPoint({0.5f, 0.5f});
  }
  pages_.push_back(page);
  ++pageCount_;
  inner_->addChild(std::move(page));
  resizeInner();
  layoutPages();
}

void PageView::setContentSize(Size s) {
  ScrollView::setContentSize(s);
  layoutPages();
  placeInner(pageOffset(current_));
  rawOffset_ = getInnerPosition();
}

// Page k is centred in the k-th view-wide slot of the container.
void PageView::layoutPages() {
  const Size view = getContentSize();
  for (size_t k = 0; k < pages_.size(); ++k) {
    if (auto page = pages_[k].lock()) {
      page->setPosition(static_cast<float>(k) * view.width + view.width / 2, view.height / 2);
    }
  }
}

Size PageView::minimumInnerSize() const {
  const Size view = getContentSize();
  return {std::max(view.width, static_cast<float>(pageCount_) * view.width), view.height};
}

int PageView::pageSlots() const {
  const float w = getContentSize().width;
  int slots = pageCount_;
  if (w > 0)
    slots = std::max(slots, static_cast<int>(std::lround(getInnerContainerSize().width / w)));
  return std::max(slots, 1);
}

int PageView::clampPage(int index) const {
  return std::clamp(index, 0, pageSlots() - 1);
}

int PageView::nearestPage(float offsetX) const {
  const float w = getContentSize().width;
  if (w <= 0) return 0;
  return clampPage(static_cast<int>(std::lround(-offsetX / w)));
}

Vec2 PageView::pageOffset(int index) const {
  const float w = getContentSize().width;
  return clampOffset({-static_cast<float>(index) * w, getInnerPosition().y});
}

void PageView::setCurrentPageIndex(int index) {
  current_ = clampPage(index);
  setInnerPosition(pageOffset(current_));
  settle(current_);
}

// The index names the page being turned to at once; onPageTurned waits for the arrival.
void PageView::scrollToPage(int index, float seconds) {
  current_ = clampPage(index);
  startAutoScroll(pageOffset(current_), seconds, true);
}

void PageView::onAutoScrollFinished() {
  current_ = nearestPage(getInnerPosition().x);
  settle(current_);
}

void PageView::settle(int page) {
  if (page == settled_) return;
  settled_ = page;
  if (onPageTurned) onPageTurned(page);
}

void PageView::onDragBegan() {
  dragStartX_ = getInnerPosition().x;
  dragStartPage_ = nearestPage(dragStartX_);
}

// Past half a page the nearest page wins anyway; short of it, a quarter page of travel or a
// flick in the same direction still turns one page.
int PageView::pageForRelease(int startPage, float offsetX, float movedX, float velocityX) const {
  const float w = getContentSize().width;
  int target = nearestPage(offsetX);
  if (target == startPage && movedX != 0.0f) {
    const bool far = std::fabs(movedX) > kTurnFraction * w;
    const bool flick = std::fabs(velocityX) >= kFlickSpeed && velocityX * movedX > 0;
    if (far || flick) target = startPage + (movedX < 0 ? 1 : -1);  // moved left: next page
  }
  return clampPage(target);
}

void PageView::onDragEnded() {
  const float x = getInnerPosition().x;
  scrollToPage(pageForRelease(dragStartPage_, x, x - dragStartX_, dragVelocity().x), kSnapSeconds);
}

}  // namespace eng::ui
