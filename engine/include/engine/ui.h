// UI widgets: picture button, scroll view and page view. They take part in the same touch
// dispatch as other listeners, so a tap on a button inside a page view reaches the button
// while a drag over it moves the page view (the button then gets Cancelled).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  void setHighlighted(bool h);
  // A scrolling ancestor took the touch over: un-highlight and fire Canceled once.
  void loseTouchToScroll();
  bool highlighted_ = false;
  bool touchEnabled_ = false;
  bool touchTakenOver_ = false;
  int touchId_ = -1;  // the touch this widget claimed, -1 when none
  TouchListenerPtr listener_;
  TouchCallback callback_;

 private:
  friend class ScrollView;
  void bindListener();
};

class Button : public Widget {
 public:
  // Empty pressed/disabled names reuse the normal picture.
  static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                        const std::string& disabled = "");
  Button();
  void loadTextureNormal(const std::string& file);
  // Empty names reuse the normal picture (also after later normal-picture changes).
  void loadTexturePressed(const std::string& file);
  void loadTextureDisabled(const std::string& file);
  void loadTextures(const std::string& normal, const std::string& pressed = "",
                    const std::string& disabled = "");
  // A size set by the scene is the hit area from then on; pictures stay centred in it.
  void setContentSize(Size s) override;
  // Passed on to the pictures, so a fading button fades as a whole.
  void setOpacity(uint8_t o) override;
  void setColor(Color3B c) override;
  bool hitTest(Vec2 worldPoint) const override;  // a disabled button cannot be hit
  void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
  // Extra scale while pressed (0 means the button does not zoom).
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  Sprite* getRendererNormal() const { return normal_; }
  Sprite* getRendererPressed() const { return pressed_; }
  Sprite* getRendererDisabled() const { return disabled_; }

 protected:
  void onPressStateChanged() override;
  bool onTouchBegan(Touch* t) override;

 private:
  Sprite* normal_ = nullptr;
  Sprite* pressed_ = nullptr;
  Sprite* disabled_ = nullptr;
  bool zoomOnPress_ = true;
  bool enabled_ = true;
  float zoomScale_ = 0.1f;
  float baseScaleX_ = 1, baseScaleY_ = 1;
  bool zoomed_ = false;
  bool customSize_ = false;
  bool pressedFollowsNormal_ = true, disabledFollowsNormal_ = true;
  void layoutRenderers();
  void showRenderer();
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
  // Through a scroll view's own handle its items are the inner container's children, so a
  // scene can add, find and remove the items of a strip as if the strip held them; the
  // engine's generic Node walks still see the container itself.
  template <class T>
  T* addChild(std::shared_ptr<T> child, int z = 0) {
    return inner_->addChild(std::move(child), z);
  }
  template <class T>
  T* addChild(std::shared_ptr<T> child, int z, int tag) {
    return inner_->addChild(std::move(child), z, tag);
  }
  Node* getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
  const std::vector<std::shared_ptr<Node>>& getChildren() const { return inner_->getChildren(); }
  void removeChild(Node* child);
  void removeChildByTag(int tag) { inner_->removeChildByTag(tag); }
  void removeAllChildren() { inner_->removeAllChildren(); }
  void setBounceEnabled(bool b) { bounce_ = b; }
  void setScrollBarEnabled(bool) {}                            // no scroll bar is drawn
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
  void onEnter() override;
  void onExit() override;
  // Offset range of the inner container: min is the right/top end, max (0, 0) the left/bottom.
  Vec2 getMinOffset() const;
  Vec2 getMaxOffset() const;

  // Tuning shared by scroll and page views (design units of the view, seconds).
  static constexpr float kTakeOverDistance = 10.0f;  // a child's touch becomes a drag
  static constexpr float kSpringBackSeconds = 0.3f;
  static constexpr float kInertiaSeconds = 0.5f;
  static constexpr float kMinInertiaSpeed = 50.0f;
  static constexpr float kMaxInertiaSpeed = 3000.0f;
  static constexpr double kVelocityWindow = 0.1;

 protected:
  bool onTouchBegan(Touch* t) override;
  void onTouchMoved(Touch* t) override;
  void onTouchEnded(Touch* t) override;
  void onTouchCancelled(Touch* t) override;
  void interceptTouch(TouchPhase phase, Widget* sender, Touch* touch) override;
  virtual void onDragBegan() {}
  virtual void onDragMoved(Vec2 delta);
  virtual void onDragEnded();
  Vec2 clampOffset(Vec2 p) const;
  // Smallest inner container the view accepts (the view itself; a page view: all pages).
  virtual Size minimumInnerSize() const { return getContentSize(); }
  virtual void onAutoScrollFinished() {}
  void resizeInner();
  void placeInner(Vec2 p);  // moves the container without touching scroll state
  void startAutoScroll(Vec2 target, float seconds, bool attenuated);
  void stopAutoScroll();
  void beginDrag(Vec2 local);
  void dragTo(Vec2 local);
  void endDrag();
  Vec2 dragVelocity() const;           // inner container speed over the last moments of the drag
  Vec2 axis() const;                   // unit vector of the scroll direction
  Vec2 displayOffset(Vec2 raw) const;  // elastic overscroll with bounce, clamped without
  Node* inner_ = nullptr;
  Size innerRequested_;
  Vec2 rawOffset_;  // where the finger would put the container, before overscroll damping
  Vec2 lastLocal_;  // last touch point of the drag, in the view's space
  int trackedTouch_ = -1;
  struct DragSample {
    double time;
    Vec2 offset;
  };
  std::vector<DragSample> samples_;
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
  void setCurrentPageIndex(int index);          // jump at once
  void scrollToPage(int index, float seconds);  // glide over the time
  int getCurrentPageIndex() const { return current_; }
  // Called when the view comes to rest on a page other than the one it rested on before.
  std::function<void(int page)> onPageTurned;
  void setContentSize(Size s) override;
  // Page a released drag settles on: the drag started nearest `startPage`, moved the container
  // by `movedX` to `offsetX`, and was moving at `velocityX` design units per second.
  int pageForRelease(int startPage, float offsetX, float movedX, float velocityX) const;

  static constexpr float kSnapSeconds = 0.3f;
  static constexpr float kFlickSpeed = 400.0f;   // design units per second
  static constexpr float kTurnFraction = 0.25f;  // of a page

 protected:
  void onDragBegan() override;
  void onDragEnded() override;
  Size minimumInnerSize() const override;
  void onAutoScrollFinished() override;

 private:
  int pageCount_ = 0;
  int current_ = 0;
  int settled_ = 0;  // the page the view last came to rest on
  int dragStartPage_ = 0;
  float dragStartX_ = 0;
  std::vector<std::weak_ptr<Node>> pages_;
  int pageSlots() const;  // pages the inner container holds
  int clampPage(int index) const;
  int nearestPage(float offsetX) const;
  Vec2 pageOffset(int index) const;
  void layoutPages();
  void settle(int page);
};

}  // namespace eng::ui
