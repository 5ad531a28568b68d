// Interval actions on a node's position, scale, rotation and opacity. Each lands exactly on
// its end value on its last frame (progress exactly 1); eased progress beyond 1 overshoots. Moves
// and jumps stack: what else moved the node while they run (another move, the scene) is kept.
#include <cmath>

#include "core/action_util.h"
#include "engine/action.h"
#include "engine/node.h"

namespace eng {
namespace {

// Moves, jumps, scales, turns and fades a node by interpolating from a start value to an end
// value. The factories at the bottom clean the duration and build the action; startWithTarget()
// then reads the node's current state and works out the end from it, so it has to run before
// update(). Clones take the constructor's amounts and not the start state, so a copy measures its
// own node afresh. Moves shift their path by any displacement found since their last update, while
// scale, rotation and opacity overwrite what others set meanwhile.
class Move : public FiniteTimeAction {
 public:
  Move(double d, Vec2 value, bool relative)
      : FiniteTimeAction(d), value_(value), relative_(relative) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    end_ = relative_ ? start_ + value_ : value_;
  }
  void update(float t) override {
    if (!target_) return;
    // Must be measured before the node is placed again. On a move from x = 0 to 100 that last set
    // 50, finding the node at 60 gives a drift of 10, so the path becomes 10 to 110. This holds
    // for absolute moves as well, which then end off their given position by the drift.
    const Vec2 drift = target_->getPosition() - previous_;
    start_ += drift;
    end_ += drift;
    // The exact end is used at 1 because start + (end - start) can be off by a rounding error.
    const Vec2 p = t == 1.0f ? end_ : at(t);
    target_->setPosition(p);
    previous_ = p;
  }
  std::shared_ptr<Action> clone() const override {
    return std::make_shared<Move>(duration_, value_, relative_);
  }

 protected:
  // The point of the path at a progress t below 1.
  virtual Vec2 at(float t) const { return start_ + (end_ - start_) * t; }

  // An offset when relative_ is set, otherwise the destination.
  Vec2 value_;
  bool relative_;
  // start_ and end_ shift together with drift; previous_ is the position this action last set.
  Vec2 start_, end_, previous_;
};

// A move along a straight line with `jumps` hops of `height` above it.
class Jump : public Move {
 public:
  Jump(double d, Vec2 value, bool relative, float height, int jumps)
      : Move(d, value, relative), height_(height), jumps_(jumps > 0 ? jumps : 1) {}
  // Without this override, cloning a jump would give a plain Move with no hops.
  std::shared_ptr<Action> clone() const override {
    return std::make_shared<Jump>(duration_, value_, relative_, height_, jumps_);
  }

 protected:
  Vec2 at(float t) const override {
    const Vec2 delta = end_ - start_;
    // Progress within the current hop: with 2 jumps, t = 0.125 gives 0.25, and t = 0.5 gives 0,
    // back on the line.
    const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // A parabola that is 0 at both ends of a hop and reaches height_ at its middle. Height 80 at
    // frac 0.25 gives 80 * 4 * 0.1875 = 60.
    const float hop = height_ * 4.0f * frac * (1.0f - frac);
    return start_ + Vec2{delta.x * t, delta.y * t + hop};
  }

 private:
  float height_;
  int jumps_;
};

class Scale : public FiniteTimeAction {
 public:
  Scale(double d, float sx, float sy, bool relative)
      : FiniteTimeAction(d), sx_(sx), sy_(sy), relative_(relative) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // Relative scaling multiplies: a node at 2 scaled by 1.5 ends at 3, and one at 0 stays at 0.
    endX_ = relative_ ? startX_ * sx_ : sx_;
    endY_ = relative_ ? startY_ * sy_ : sy_;
  }
  void update(float t) override {
    if (!target_) return;
    if (t == 1.0f) {
      target_->setScale(endX_, endY_);
    } else {
      target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
    }
  }
  std::shared_ptr<Action> clone() const override {
    return std::make_shared<Scale>(duration_, sx_, sy_, relative_);
  }

 private:
  float sx_, sy_;
  bool relative_;
  float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

class Rotate : public FiniteTimeAction {
 public:
  Rotate(double d, float degrees, bool relative)
      : FiniteTimeAction(d), degrees_(degrees), relative_(relative) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getRotation();
    // A relative turn keeps its full amount, so 720 goes round twice.
    if (relative_) {
      diff_ = degrees_;
      return;
    }
    // Turning to an angle takes the short way round from the current angle (taken mod 360).
    start_ = std::fmod(start_, 360.0f);
    // From 350 to 10 the difference is -340, which becomes +20 below; the node ends at 370, the
    // same direction as 10.
    diff_ = degrees_ - start_;
    if (diff_ > 180.0f) diff_ -= 360.0f;
    if (diff_ < -180.0f) diff_ += 360.0f;
  }
  void update(float t) override {
    if (target_) target_->setRotation(t == 1.0f ? start_ + diff_ : start_ + diff_ * t);
  }
  std::shared_ptr<Action> clone() const override {
    return std::make_shared<Rotate>(duration_, degrees_, relative_);
  }

 private:
  float degrees_;
  bool relative_;
  float start_ = 0, diff_ = 0;
};

// Fades from the opacity the node has when the fade starts.
class Fade : public FiniteTimeAction {
 public:
  Fade(double d, uint8_t to) : FiniteTimeAction(d), to_(to) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->getOpacity();
  }
  void update(float t) override {
    if (!target_) return;
    const float value = t == 1.0f ? to_ : from_ + (static_cast<float>(to_) - from_) * t;
    // Eased progress can leave the byte range: fading 0 to 255 at t = 1.35 gives about 344, which
    // must be clamped before the cast.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
  }
  std::shared_ptr<Action> clone() const override { return std::make_shared<Fade>(duration_, to_); }

 private:
  uint8_t to_;
  uint8_t from_ = 255;
};

// Negative, infinite and NaN times become 0.
double seconds(float s) {
  return internal::clampDuration(s);
}

}  // namespace

FiniteActionPtr moveTo(float s, Vec2 position) {
  return std::make_shared<Move>(seconds(s), position, false);
}
// The offset is applied to wherever the node is at the start of the action, not at this call.
FiniteActionPtr moveBy(float s, Vec2 delta) {
  return std::make_shared<Move>(seconds(s), delta, true);
}
FiniteActionPtr scaleTo(float s, float scale) {
  return scaleTo(s, scale, scale);
}
FiniteActionPtr scaleTo(float s, float sx, float sy) {
  return std::make_shared<Scale>(seconds(s), sx, sy, false);
}
FiniteActionPtr scaleBy(float s, float scale) {
  return scaleBy(s, scale, scale);
}
FiniteActionPtr scaleBy(float s, float sx, float sy) {
  return std::make_shared<Scale>(seconds(s), sx, sy, true);
}
FiniteActionPtr rotateTo(float s, float degrees) {
  return std::make_shared<Rotate>(seconds(s), degrees, false);
}
FiniteActionPtr rotateBy(float s, float degrees) {
  return std::make_shared<Rotate>(seconds(s), degrees, true);
}
FiniteActionPtr jumpTo(float s, Vec2 position, float height, int jumps) {
  return std::make_shared<Jump>(seconds(s), position, false, height, jumps);
}
FiniteActionPtr jumpBy(float s, Vec2 delta, float height, int jumps) {
  return std::make_shared<Jump>(seconds(s), delta, true, height, jumps);
}
// Does not set the node to 0 first: a node already at 255 shows no change.
FiniteActionPtr fadeIn(float s) {
  return std::make_shared<Fade>(seconds(s), 255);
}
FiniteActionPtr fadeOut(float s) {
  return std::make_shared<Fade>(seconds(s), 0);
}
FiniteActionPtr fadeTo(float s, uint8_t opacity) {
  return std::make_shared<Fade>(seconds(s), opacity);
}

}  // namespace eng
