// UI widgets: picture button, scroll view and page view. They take part in the same touch
// dispatch as other listeners, so a tap on a button inside a page view reaches the button
// while a drag over it moves the page view (the button then gets Cancelled).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/sprite.h"

namespace eng::ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };

class Widget : public Node {
 public:
  using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
  Widget();
  ~Widget() override;
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const;
  void addTouchEventListener(TouchCallback cb) { callback_ = std::move(cb); }
  bool isHighlighted() const { return highlighted_; }
  // Hit test in world coordinates: inside the bounding box, all ancestors visible, and inside
  // every clipping ancestor (scroll views).
  virtual bool hitTest(Vec2 worldPoint) const;
  void onEnter() override;
  void onExit() override;

 protected:
  virtual bool onTouchBegan(Touch* t);
  virtual void onTouchMoved(Touch* t);
  virtual void onTouchEnded(Touch* t);
  virtual void onTouchCancelled(Touch* t);
  virtual void onPressStateChanged() {}
  // A child widget passes its touch to scrolling ancestors, which may take it over.
  virtual void interceptTouch(TouchPhase phase, Widget* sender, Touch* touch);
  void fire(TouchEventType type);
  void propagateToParents(TouchPhase phase, Touch* t);
  bool highlighted_ = false;
  bool touchEnabled_ = false;
  TouchListenerPtr listener_;
  TouchCallback callback_;
};

class Button : public Widget {
 public:
  // Empty pressed/disabled names reuse the normal picture.
  static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                        const std::string& disabled = "");
  void loadTextureNormal(const std::string& file);
  void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
  // Extra scale while pressed (0 means the button does not zoom).
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  Sprite* getRendererNormal() const { return normal_; }

 protected:
  void onPressStateChanged() override;

 private:
  Sprite* normal_ = nullptr;
  Sprite* pressed_ = nullptr;
  Sprite* disabled_ = nullptr;
  bool zoomOnPress_ = true;
  bool enabled_ = true;
  float zoomScale_ = 0.1f;
  float baseScaleX_ = 1, baseScaleY_ = 1;
  void layoutRenderers();
};

enum class ScrollDirection { Horizontal, Vertical };

// A clipping window onto an inner container that is dragged by touch, with optional bounce.
class ScrollView : public Widget {
 public:
  static std::shared_ptr<ScrollView> create();
  ScrollView();
  void setDirection(ScrollDirection d) { direction_ = d; }
  ScrollDirection getDirection() const { return direction_; }
  void setContentSize(Size s) override;
  void setInnerContainerSize(Size s);
  Size getInnerContainerSize() const;
  Node* getInnerContainer() const { return inner_; }
  // Children added through here live in the inner container.
  template <class T>
  T* addItem(std::shared_ptr<T> child, int z = 0) {
    return inner_->addChild(std::move(child), z);
  }
  void setBounceEnabled(bool b) { bounce_ = b; }
  void setScrollBarEnabled(bool) {}  // no scroll bar is drawn
  void setScrollingEnabled(bool b) { scrollingEnabled_ = b; }  // scrolling by touch
  bool isScrolling() const { return dragging_ || autoScrolling_; }
  void jumpToLeft();
  void jumpToRight();
  void jumpToTop();
  void jumpToBottom();
  void scrollToLeft(float seconds, bool attenuated = true);
  void scrollToRight(float seconds, bool attenuated = true);
  void scrollToTop(float seconds, bool attenuated = true);
  void scrollToBottom(float seconds, bool attenuated = true);
  // Inner container offset (its position inside the view).
  void setInnerPosition(Vec2 p);
  Vec2 getInnerPosition() const;
  void scrollToInnerPosition(Vec2 p, float seconds, bool attenuated = true);
  bool hitTest(Vec2 worldPoint) const override;
  void update(float dt) override;
  void visit(Renderer& renderer, const AffineTransform& parent) override;  // clips children

 protected:
  bool onTouchBegan(Touch* t) override;
  void onTouchMoved(Touch* t) override;
  void onTouchEnded(Touch* t) override;
  void onTouchCancelled(Touch* t) override;
  void interceptTouch(TouchPhase phase, Widget* sender, Touch* touch) override;
  virtual void onDragMoved(Vec2 delta);
  virtual void onDragEnded();
  Vec2 clampOffset(Vec2 p) const;
  Node* inner_ = nullptr;
  ScrollDirection direction_ = ScrollDirection::Vertical;
  bool bounce_ = false;
  bool scrollingEnabled_ = true;
  bool dragging_ = false;
  bool autoScrolling_ = false;
  Vec2 autoFrom_, autoTo_;
  double autoElapsed_ = 0, autoDuration_ = 0;
  bool autoAttenuated_ = true;
  Vec2 touchStart_;
  bool childTouchTaken_ = false;
};

// Horizontal pages, each as wide as the view; a drag turns the page, a release snaps to one.
class PageView : public ScrollView {
 public:
  static std::shared_ptr<PageView> create();
  PageView();
  // The page becomes page number getPageCount() (0-based) and is placed centred in it.
  void addPage(std::shared_ptr<Node> page);
  int getPageCount() const { return pageCount_; }
  void setCurrentPageIndex(int index);           // jump at once
  void scrollToPage(int index, float seconds);   // glide over the time
  int getCurrentPageIndex() const { return current_; }
  std::function<void(int page)> onPageTurned;

 protected:
  void onDragEnded() override;

 private:
  int pageCount_ = 0;
  int current_ = 0;
};

}  // namespace eng::ui
