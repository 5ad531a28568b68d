// Actions run on nodes and are stepped by the clock. Timing is exact under the fixed step:
// a 0.3 s action started in one frame ends on the frame where 0.3 s have passed (elapsed time
// is kept in double precision and compared with a tolerance of 1e-6 s).
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace eng {

class Node;

class Action {
 public:
  virtual ~Action() = default;
  virtual void startWithTarget(Node* target);
  virtual void step(double dt) = 0;
  virtual bool isDone() const = 0;
  virtual void stop();
  // A fresh copy in its initial state (used by repeats and by callers that reuse a template).
  virtual std::shared_ptr<Action> clone() const = 0;
  Node* getTarget() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Node* target_ = nullptr;
  int tag_ = -1;
};

// An action with a duration; update(t) receives progress 0..1.
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(double duration) : duration_(duration) {}
  double getDuration() const { return duration_; }
  void startWithTarget(Node* target) override;
  void step(double dt) override;
  bool isDone() const override;
  virtual void update(float t) = 0;
  double getElapsed() const { return elapsed_; }

 protected:
  double duration_;
  double elapsed_ = 0;
  bool firstTick_ = true;
};

using FiniteActionPtr = std::shared_ptr<FiniteTimeAction>;

// --- factory functions (plain API; each call makes a new action) --------------------------
FiniteActionPtr delayTime(float seconds);
FiniteActionPtr callFunc(std::function<void()> fn);
FiniteActionPtr sequence(std::vector<FiniteActionPtr> actions);
FiniteActionPtr spawn(std::vector<FiniteActionPtr> actions);
FiniteActionPtr repeat(FiniteActionPtr action, unsigned times);
ActionPtr repeatForever(FiniteActionPtr action);

FiniteActionPtr moveTo(float seconds, Vec2 position);
FiniteActionPtr moveBy(float seconds, Vec2 delta);
FiniteActionPtr place(Vec2 position);
FiniteActionPtr scaleTo(float seconds, float scale);
FiniteActionPtr scaleTo(float seconds, float sx, float sy);
FiniteActionPtr scaleBy(float seconds, float scale);
FiniteActionPtr scaleBy(float seconds, float sx, float sy);
FiniteActionPtr rotateTo(float seconds, float degrees);
FiniteActionPtr rotateBy(float seconds, float degrees);
FiniteActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
FiniteActionPtr jumpBy(float seconds, Vec2 delta, float height, int jumps);
FiniteActionPtr fadeIn(float seconds);
FiniteActionPtr fadeOut(float seconds);
FiniteActionPtr fadeTo(float seconds, uint8_t opacity);
FiniteActionPtr show();
FiniteActionPtr hide();
FiniteActionPtr removeSelf();
// Frame animation: shows each picture for `delayPerFrame`; `restoreOriginal` puts the
// sprite's first picture back at the end. Pictures are looked up by name (missing ones skipped).
FiniteActionPtr animate(const std::vector<std::string>& frames, float delayPerFrame,
                        bool restoreOriginal = false, unsigned loops = 1);

// Easings wrap an interval action.
FiniteActionPtr easeElasticOut(FiniteActionPtr action, float period = 0.3f);
FiniteActionPtr easeElasticIn(FiniteActionPtr action, float period = 0.3f);
FiniteActionPtr easeCircleIn(FiniteActionPtr action);
FiniteActionPtr easeCircleOut(FiniteActionPtr action);
FiniteActionPtr easeCircleInOut(FiniteActionPtr action);
FiniteActionPtr easeSineInOut(FiniteActionPtr action);

// Convenience: seq(a, b, c) == sequence({a, b, c}).
template <class... A>
FiniteActionPtr seq(A... actions) {
  return sequence(std::vector<FiniteActionPtr>{actions...});
}

}  // namespace eng
