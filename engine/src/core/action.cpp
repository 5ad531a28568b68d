// Action base classes, the instant actions and the delay.
#include "engine/action.h"

#include <algorithm>

#include "core/action_util.h"
#include "core/internal.h"
#include "engine/node.h"

namespace eng {

// The target is kept as a plain pointer and is not owned; a null target_ marks an action that is
// not running.
void Action::startWithTarget(Node* target) {
  target_ = target;
}

// A stopped action lets go of its target, so a composite that is stopped from inside one of
// its own children's callbacks stops stepping at once.
void Action::stop() {
  target_ = nullptr;
}

void FiniteTimeAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  // Keeps isDone() false until a step has been made, so an action of zero duration still gets its
  // one update.
  firstTick_ = true;
}

void FiniteTimeAction::step(double dt) {
  firstTick_ = false;
  // elapsed_ may run past the duration; the composites work out a child's next step from it.
  elapsed_ += dt;
  update(internal::progressOf(elapsed_, duration_));
}

bool FiniteTimeAction::isDone() const {
  // The tolerance absorbs rounding in summed frame times, which could otherwise cost an extra
  // frame at the end.
  return !firstTick_ && elapsed_ + internal::kTimeEpsilon >= duration_;
}

namespace {

// Does its work exactly once, on its first step.
class InstantAction : public FiniteTimeAction {
 public:
  InstantAction() : FiniteTimeAction(0) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    // Starting again re-arms the action, which is how an instant action inside a repeat fires in
    // each cycle.
    fired_ = false;
  }
  void update(float) override {
    if (fired_ || !target_) return;
    // Set before execute(), so an update that comes back in from the call cannot fire it twice.
    // Neither update() nor step() touches a member after execute(), which may stop this action.
    fired_ = true;
    execute();
  }

 protected:
  // Called with target_ set, so the subclasses use it without a test of their own.
  virtual void execute() = 0;

 private:
  bool fired_ = false;
};

class CallFunc : public InstantAction {
 public:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  // The clone gets its own copy of the function, but pointers or references captured in it still
  // lead to the same objects.
  std::shared_ptr<Action> clone() const override { return std::make_shared<CallFunc>(fn_); }

 protected:
  void execute() override {
    if (!fn_) return;
    auto fn = fn_;  // the call may stop and release this action
    fn();
  }

 private:
  std::function<void()> fn_;
};

class Visibility : public InstantAction {
 public:
  explicit Visibility(bool visible) : visible_(visible) {}
  std::shared_ptr<Action> clone() const override { return std::make_shared<Visibility>(visible_); }

 protected:
  void execute() override { target_->setVisible(visible_); }

 private:
  bool visible_;
};

class Place : public InstantAction {
 public:
  explicit Place(Vec2 p) : position_(p) {}
  std::shared_ptr<Action> clone() const override { return std::make_shared<Place>(position_); }

 protected:
  void execute() override { target_->setPosition(position_); }

 private:
  Vec2 position_;
};

class RemoveSelf : public InstantAction {
 public:
  std::shared_ptr<Action> clone() const override { return std::make_shared<RemoveSelf>(); }

 protected:
  // The target may drop its actions or go away as a result, so this has to stay the last thing
  // done here.
  void execute() override { target_->removeFromParent(); }
};

class DelayTime : public FiniteTimeAction {
 public:
  explicit DelayTime(double seconds) : FiniteTimeAction(seconds) {}
  // Nothing to change on the target: the inherited step() counts the time and isDone() ends the
  // wait.
  void update(float) override {}
  // A clone takes over the full duration, not the time already waited.
  std::shared_ptr<Action> clone() const override { return std::make_shared<DelayTime>(duration_); }
};

}  // namespace

FiniteActionPtr delayTime(float seconds) {
  return std::make_shared<DelayTime>(internal::clampDuration(seconds));
}
FiniteActionPtr callFunc(std::function<void()> fn) {
  return std::make_shared<CallFunc>(std::move(fn));
}
FiniteActionPtr place(Vec2 position) {
  return std::make_shared<Place>(position);
}
FiniteActionPtr show() {
  return std::make_shared<Visibility>(true);
}
FiniteActionPtr hide() {
  return std::make_shared<Visibility>(false);
}
FiniteActionPtr removeSelf() {
  return std::make_shared<RemoveSelf>();
}

}  // namespace eng
