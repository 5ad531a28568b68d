// Easings (they reshape an interval action's progress) and the frame animation.
#include <cmath>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"

namespace eng {
namespace {

// Bends the progress of a wrapped action, and plays sprite pictures by progress. A factory picks a
// curve and ease() wraps the action; each update then hands the result of shape() to the inner
// action's update(), so the inner action follows the bent progress and not a clock of its own. The
// elastic curves leave the range 0..1 on the way, so whatever is wrapped must cope with progress
// below 0 and above 1. animate() looks its pictures up when it is called, and the action it
// returns turns progress into a picture index.
constexpr float kPi = 3.14159265358979323846f;

enum class Curve { ElasticIn, ElasticOut, CircleIn, CircleOut, CircleInOut, SineInOut };

float shape(Curve curve, float t, float period) {
  if (t <= 0.0f) return 0.0f;  // every curve starts and ends exactly on the inner action's ends
  // An outer elastic easing can pass in 1.35 or -0.35; without these two limits the circle curves
  // could take the root of a negative number.
  if (t >= 1.0f) return 1.0f;
  switch (curve) {
    case Curve::ElasticOut: {
      const float s = period / 4.0f;
      // The shift s makes the curve begin at 0. With period 0.3, t = 0.15 gives 2^-1.5 * sin(pi/2)
      // + 1, about 1.35, which is the overshoot.
      return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
    }
    case Curve::ElasticIn: {
      const float s = period / 4.0f;
      const float u = t - 1.0f;
      // ElasticOut mirrored: with period 0.3 it dips to about -0.35 at t = 0.85, then rises to 1.
      return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * kPi / period);
    }
    case Curve::CircleIn:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Curve::CircleOut: {
      const float u = t - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    case Curve::CircleInOut: {
      const float u = t * 2.0f;
      // Each half is a quarter circle: t = 0.25 gives about 0.067 and t = 0.75 about 0.933.
      if (u < 1.0f) return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
      const float v = u - 2.0f;
      return 0.5f * (std::sqrt(1.0f - v * v) + 1.0f);
    }
    case Curve::SineInOut:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
  }
  return t;
}

class Ease : public FiniteTimeAction {
 public:
  // The base is built before the members, so the duration is read before inner is moved away.
  // inner must not be null.
  Ease(FiniteActionPtr inner, Curve curve, float period)
      : FiniteTimeAction(inner->getDuration()),
        inner_(std::move(inner)),
        curve_(curve),
        period_(period > 0 ? period : 0.3f) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    inner_->startWithTarget(target);
  }
  void update(float t) override {
    if (target_) inner_->update(shape(curve_, t, period_));
  }
  void stop() override {
    inner_->stop();
    FiniteTimeAction::stop();
  }
  std::shared_ptr<Action> clone() const override {
    // The inner action is cloned too, so two copies never share start values.
    return std::make_shared<Ease>(std::static_pointer_cast<FiniteTimeAction>(inner_->clone()),
                                  curve_, period_);
  }

 private:
  FiniteActionPtr inner_;
  Curve curve_;
  float period_;
};

FiniteActionPtr ease(FiniteActionPtr inner, Curve curve, float period = 0.3f) {
  if (!inner) {
    log("easing: no action given");
    // A zero delay stands in, so the factories never return null.
    inner = delayTime(0);
  }
  return std::make_shared<Ease>(std::move(inner), curve, period);
}

// Shows each picture for the same time; pictures that could not be found were left out when
// the animation was made.
class Animate : public FiniteTimeAction {
 public:
  Animate(std::vector<SpriteFrame> frames, double delay, bool restore, unsigned loops)
      : FiniteTimeAction(delay * static_cast<double>(frames.size()) * loops),
        frames_(std::move(frames)),
        delay_(delay),
        restore_(restore),
        loops_(loops) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    // Null when the target is not a Sprite; update() then changes nothing.
    sprite_ = dynamic_cast<Sprite*>(target);
    shown_ = -1;
    if (!sprite_ || frames_.empty()) return;
    original_ = sprite_->getSpriteFrame();
    // The first picture shows from the start, so each one is on screen for its whole delay.
    sprite_->setSpriteFrame(frames_.front());
    shown_ = 0;
  }
  void update(float t) override {
    if (!target_ || !sprite_ || frames_.empty()) return;
    // Counts pictures over all loops: 3 pictures and 2 loops make 6, so t = 0.5 gives index 3, the
    // first picture again.
    const long total = static_cast<long>(frames_.size()) * loops_;
    if (total <= 0) return;
    if (t >= 1.0f) {
      sprite_->setSpriteFrame(restore_ ? original_ : frames_.back());
      // No picture has this index, so if an easing swings back below 1 the picture is set again.
      shown_ = total;
      return;
    }
    // A hair of tolerance so a frame boundary reached on a frame shows the new picture.
    long index = static_cast<long>(std::floor(static_cast<double>(t) * total + 1e-4));
    // Eased progress can be negative, and the tolerance can lift a t just below 1 to total.
    index = std::clamp(index, 0L, total - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite_->setSpriteFrame(frames_[static_cast<size_t>(index) % frames_.size()]);
  }
  std::shared_ptr<Action> clone() const override {
    return std::make_shared<Animate>(frames_, delay_, restore_, loops_);
  }

 private:
  std::vector<SpriteFrame> frames_;
  double delay_;
  bool restore_;
  unsigned loops_;
  Sprite* sprite_ = nullptr;
  SpriteFrame original_;
  long shown_ = -1;
};

}  // namespace

FiniteActionPtr easeElasticOut(FiniteActionPtr a, float period) {
  return ease(std::move(a), Curve::ElasticOut, period);
}
FiniteActionPtr easeElasticIn(FiniteActionPtr a, float period) {
  return ease(std::move(a), Curve::ElasticIn, period);
}
FiniteActionPtr easeCircleIn(FiniteActionPtr a) {
  return ease(std::move(a), Curve::CircleIn);
}
FiniteActionPtr easeCircleOut(FiniteActionPtr a) {
  return ease(std::move(a), Curve::CircleOut);
}
FiniteActionPtr easeCircleInOut(FiniteActionPtr a) {
  return ease(std::move(a), Curve::CircleInOut);
}
FiniteActionPtr easeSineInOut(FiniteActionPtr a) {
  return ease(std::move(a), Curve::SineInOut);
}

FiniteActionPtr animate(const std::vector<std::string>& names, float delayPerFrame,
                        bool restoreOriginal, unsigned loops) {
  std::vector<SpriteFrame> frames;
  for (const auto& name : names) {
    SpriteFrame f = director().getTextureCache().getFrame(name);
    // A missing picture shortens the animation: 3 names with one missing, at 0.2 s each, run 0.4
    // s.
    if (f.valid()) frames.push_back(std::move(f));
  }
  const double delay = std::isfinite(delayPerFrame) && delayPerFrame > 0 ? delayPerFrame : 0.0;
  return std::make_shared<Animate>(std::move(frames), delay, restoreOriginal, loops);
}

}  // namespace eng
