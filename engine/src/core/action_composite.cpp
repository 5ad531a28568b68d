// Sequence, spawn, repeat and repeat-forever. Each drives its children to an exact local time
// (double seconds), so time left over when one child ends flows into the next child on the
// same frame, and a call-back at a boundary fires on the frame the boundary is reached.
#include <algorithm>

#include "core/action_util.h"
#include "engine/action.h"
#include "engine/log.h"

namespace eng {
namespace {

using internal::kTimeEpsilon;

// Steps `child` forward to `localTime` seconds since it started.
void driveTo(FiniteTimeAction& child, double localTime) {
  // A child at 0.3 s driven to 0.5 s gets a step of 0.2. Time that runs backwards, as an easing
  // may cause, gives a step of 0 and not a negative one. The child is stepped even then, which is
  // what fires an instant action.
  child.step(std::max(0.0, localTime - child.getElapsed()));
}

// The composites call through their children without testing them, so null entries are dropped
// before construction.
std::vector<FiniteActionPtr> withoutNulls(std::vector<FiniteActionPtr> actions) {
  actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
  return actions;
}

double totalDuration(const std::vector<FiniteActionPtr>& actions) {
  double sum = 0;
  for (const auto& a : actions) sum += a->getDuration();
  return sum;
}

FiniteActionPtr cloneOf(const FiniteActionPtr& action) {
  // The cast is unchecked: clone() of a finite action must return a finite action.
  return std::static_pointer_cast<FiniteTimeAction>(action->clone());
}

std::vector<FiniteActionPtr> cloneAll(const std::vector<FiniteActionPtr>& actions) {
  std::vector<FiniteActionPtr> copies;
  for (const auto& a : actions) copies.push_back(cloneOf(a));
  return copies;
}

// A composite that drives its children to a local time, whether the clock steps it or an
// easing updates it.
class Composite : public FiniteTimeAction {
 public:
  using FiniteTimeAction::FiniteTimeAction;
  // Passes on the time itself and not a progress value, so a frame that overshoots the end still
  // hands the extra time to the children.
  void step(double dt) override {
    firstTick_ = false;
    elapsed_ += dt;
    advanceTo(elapsed_);
  }
  // Turns progress into local time: 0.5 of a 2 s composite is 1 s. elapsed_ and firstTick_ are
  // left alone here.
  void update(float t) override { advanceTo(t * duration_); }  // when eased

 protected:
  virtual void advanceTo(double time) = 0;
};

// Runs its children one after another, each at a start time fixed at construction. Durations of
// 0.5, 0 and 1 give starts of 0, 0.5 and 0.5. Driven to 0.6, it finishes the first child, fires
// the instant second one and brings the third to 0.1, all in one call.
class Sequence : public Composite {
 public:
  explicit Sequence(std::vector<FiniteActionPtr> actions)
      : Composite(totalDuration(actions)), actions_(std::move(actions)) {
    double start = 0;
    for (const auto& a : actions_) {
      starts_.push_back(start);
      start += a->getDuration();
    }
  }
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
  }
  // Goes by children finished and not by time, so a call-back at the very end has run before the
  // sequence counts as done. An empty sequence is done after its first step.
  bool isDone() const override { return !firstTick_ && current_ >= actions_.size(); }
  void stop() override {
    // Children that have finished or not yet started are left alone; at most one child is running.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    FiniteTimeAction::stop();
  }
  std::shared_ptr<Action> clone() const override {
    return std::make_shared<Sequence>(cloneAll(actions_));
  }

 private:
  std::vector<FiniteActionPtr> actions_;
  std::vector<double> starts_;
  size_t current_ = 0;
  bool currentStarted_ = false;

  void advanceTo(double time) override {
    while (target_ && current_ < actions_.size()) {
      FiniteTimeAction& child = *actions_[current_];
      if (!currentStarted_) {
        // Uses the same tolerance as isDone(), so a child that ended a rounding error early does
        // not hold the next one back for a frame.
        if (time + kTimeEpsilon < starts_[current_]) return;
        child.startWithTarget(target_);
        currentStarted_ = true;
      }
      driveTo(child, time - starts_[current_]);
      // target_ is tested first because the child's call-back may have stopped this sequence, and
      // then current_ must not move on.
      if (!target_ || !child.isDone()) return;  // stopped from a call-back, or still running
      ++current_;
      currentStarted_ = false;
    }
  }
};

// Runs its children side by side on one local time and lasts as long as the longest: children of
// 0.2 and 1 s give 1 s. The shorter one is skipped once it is done.
class Spawn : public Composite {
 public:
  explicit Spawn(std::vector<FiniteActionPtr> actions)
      : Composite(longest(actions)), actions_(std::move(actions)) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    for (auto& a : actions_) a->startWithTarget(target);
  }
  bool isDone() const override {
    // Before the first step the children's state says nothing yet, and for an empty list all_of
    // would be true straight away.
    if (firstTick_) return false;
    return std::all_of(actions_.begin(), actions_.end(),
                       [](const FiniteActionPtr& a) { return a->isDone(); });
  }
  void stop() override {
    for (auto& a : actions_) {
      if (!a->isDone()) a->stop();
    }
    FiniteTimeAction::stop();
  }
  std::shared_ptr<Action> clone() const override {
    return std::make_shared<Spawn>(cloneAll(actions_));
  }

 private:
  std::vector<FiniteActionPtr> actions_;

  static double longest(const std::vector<FiniteActionPtr>& actions) {
    double d = 0;
    for (const auto& a : actions) d = std::max(d, a->getDuration());
    return d;
  }
  void advanceTo(double time) override {
    for (auto& a : actions_) {
      // Tested for each child, since a call-back in an earlier one may have stopped the whole
      // spawn.
      if (!target_) return;
      if (a->isDone()) continue;
      driveTo(*a, time);
    }
  }
};

// Runs `inner` again and again; `times` == 0 means forever.
class Repeat : public Composite {
 public:
  Repeat(FiniteActionPtr inner, unsigned times)
      : Composite(inner->getDuration() * times), inner_(std::move(inner)), times_(times) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    count_ = 0;
    cycleStart_ = 0;
    // With times_ at 0 the inner action is not started, and isDone() turns true after the first
    // step.
    if (times_ > 0) inner_->startWithTarget(target);
  }
  bool isDone() const override { return !firstTick_ && count_ >= times_; }
  void stop() override {
    if (count_ < times_) inner_->stop();
    FiniteTimeAction::stop();
  }
  std::shared_ptr<Action> clone() const override {
    return std::make_shared<Repeat>(cloneOf(inner_), times_);
  }

 private:
  FiniteActionPtr inner_;
  unsigned times_;
  unsigned count_ = 0;
  double cycleStart_ = 0;

  // With an inner action of 0.4 s and a time of 0.9, two cycles complete and the third is driven
  // to 0.1. An instant inner action runs all its cycles in one call, and times_ bounds the loop.
  void advanceTo(double time) override {
    while (target_ && count_ < times_) {
      driveTo(*inner_, time - cycleStart_);
      if (!target_ || !inner_->isDone()) return;
      // Returns before restarting after the last cycle, so the target keeps the final state.
      if (++count_ >= times_) return;
      // Advances by the exact duration and not to the current time, so the remainder flows into
      // the next cycle and the cycles do not drift.
      cycleStart_ += inner_->getDuration();
      inner_->startWithTarget(target_);
    }
  }
};

// Derives from Action and not FiniteTimeAction because it has no duration, which also keeps it out
// of sequences and spawns by type.
class RepeatForever : public Action {
 public:
  explicit RepeatForever(FiniteActionPtr inner) : inner_(std::move(inner)) {}
  void startWithTarget(Node* target) override {
    Action::startWithTarget(target);
    elapsed_ = 0;
    cycleStart_ = 0;
    inner_->startWithTarget(target);
  }
  void step(double dt) override {
    elapsed_ += dt;
    // An instant inner action runs once per frame rather than without end.
    const bool instant = inner_->getDuration() <= kTimeEpsilon;
    while (target_) {
      driveTo(*inner_, elapsed_ - cycleStart_);
      if (!target_ || !inner_->isDone()) return;
      // A cycle with a length starts where the last one ended: with 0.25 s cycles a frame of 0.6
      // finishes two and leaves the third at 0.1. An instant action would not advance this clock,
      // so its start jumps to now and the loop is left below.
      cycleStart_ = instant ? elapsed_ : cycleStart_ + inner_->getDuration();
      inner_->startWithTarget(target_);
      if (instant) return;
    }
  }
  // Ends only through stop(), which clears the target and so breaks the loop in step().
  bool isDone() const override { return false; }
  void stop() override {
    inner_->stop();
    Action::stop();
  }
  std::shared_ptr<Action> clone() const override {
    return std::make_shared<RepeatForever>(cloneOf(inner_));
  }

 private:
  FiniteActionPtr inner_;
  double elapsed_ = 0, cycleStart_ = 0;
};

}  // namespace

FiniteActionPtr sequence(std::vector<FiniteActionPtr> actions) {
  return std::make_shared<Sequence>(withoutNulls(std::move(actions)));
}

FiniteActionPtr spawn(std::vector<FiniteActionPtr> actions) {
  return std::make_shared<Spawn>(withoutNulls(std::move(actions)));
}

FiniteActionPtr repeat(FiniteActionPtr action, unsigned times) {
  // A null action is replaced by an empty delay, because the constructor reads its duration.
  if (!action) action = delayTime(0);
  return std::make_shared<Repeat>(std::move(action), times);  // 0 times: done at once
}

ActionPtr repeatForever(FiniteActionPtr action) {
  if (!action) {
    log("repeatForever: no action given");
    action = delayTime(0);
  }
  return std::make_shared<RepeatForever>(std::move(action));
}

}  // namespace eng
