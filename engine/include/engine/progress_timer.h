// A bar that reveals part of a sprite by percentage (the steamer's progress bar).
#pragma once
#include "engine/sprite.h"

namespace eng {

class ProgressTimer : public Node {
 public:
  static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);
  // Only the bar kind exists. midpoint (0,y) with changeRate (1,0) grows from the left.
  void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
  Vec2 getMidpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 rate) { rate_ = rate; }
  Vec2 getBarChangeRate() const { return rate_; }
  void setPercentage(float percent);  // clamped to 0..100
  float getPercentage() const { return percent_; }
  Sprite* getSprite() const { return sprite_.get(); }
  void draw(Renderer& renderer, const AffineTransform& world) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Vec2 midpoint_{0, 0.5f};
  Vec2 rate_{1, 0};
  float percent_ = 0;
};

}  // namespace eng
