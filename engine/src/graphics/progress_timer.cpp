// The bar progress timer: draws the part of its sprite that the percentage reveals.
#include "engine/progress_timer.h"

#include <algorithm>

#include "engine/renderer.h"
#include "graphics/quad.h"

namespace eng {

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite) {
  auto timer = std::make_shared<ProgressTimer>();
  timer->setAnchorPoint({0.5f, 0.5f});
  if (sprite) timer->setContentSize(sprite->getContentSize());
  timer->sprite_ = std::move(sprite);
  return timer;
}

void ProgressTimer::setPercentage(float percent) {
  percent_ = std::clamp(percent, 0.0f, 100.0f);
}

namespace {

// The revealed span on one axis: centred on the midpoint, as long as the share of the bar that
// changes on this axis, pushed back inside 0..1 when it would stick out.
void barSpan(float midpoint, float rate, float share, float& lo, float& hi) {
  float half = ((1.0f - rate) + share * rate) * 0.5f;
  lo = midpoint - half;
  hi = midpoint + half;
  if (lo < 0) {
    hi -= lo;
    lo = 0;
  }
  if (hi > 1) {
    lo -= hi - 1;
    hi = 1;
  }
  lo = std::clamp(lo, 0.0f, 1.0f);
  hi = std::clamp(hi, 0.0f, 1.0f);
}

}  // namespace

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world) {
  if (!sprite_ || !sprite_->getSpriteFrame().valid() || percent_ <= 0 || getOpacity() == 0) return;
  const float share = percent_ / 100.0f;
  quad::Part part;
  barSpan(std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(rate_.x, 0.0f, 1.0f), share, part.min.x,
          part.max.x);
  barSpan(std::clamp(midpoint_.y, 0.0f, 1.0f), std::clamp(rate_.y, 0.0f, 1.0f), share, part.min.y,
          part.max.y);
  // The bar carries the sprite's tint on top of its own.
  const Color3B sc = sprite_->getColor();
  const Color4B color =
      quad::tint(getColor(), getOpacity(), {sc.r, sc.g, sc.b, sprite_->getOpacity()});
  Vertex v[4];
  if (!quad::frameVertices(sprite_->getSpriteFrame(), sprite_->isFlippedX(), sprite_->isFlippedY(),
                           world, color, v, part))
    return;  // the revealed part is all trimmed margin
  renderer.drawQuad(sprite_->getTexture().get(), v, sprite_->getBlendFunc());
}

}  // namespace eng
