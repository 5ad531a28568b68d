#include "core/tools/erase_snapshot.h"

#include <cmath>

#include "core/globals.h"
#include "core/tools/random.h"
#include "engine/director.h"

namespace wedding {

namespace {

// Pixels per design unit of the layer on screen: the exact-fit stretch times the layer's fit
// scale, so the snapshot is as sharp as the face it covers.
float screenDensity() {
  eng::Size frame = eng::director().getFrameSize();
  eng::Size win = eng::director().getWinSize();
  if (win.width <= 0 || frame.width <= 0) return 1.0f;
  float density = frame.width / win.width * iScaleX;
  return density > 0 ? density : 1.0f;
}

}  // namespace

void EraseSnapshot::create(eng::Node* layer, int zOrder, const std::string& stampFile) {
  layer_ = layer;
  eng::Size win = eng::director().getWinSize();
  int width = static_cast<int>(win.width), height = static_cast<int>(win.height);
  auto texture = eng::RenderTexture::create(width, height, screenDensity());
  texture->setPosition(win.width / 2, win.height / 2);
  texture_ = layer->addChild(std::move(texture), zOrder);
  stamp_ = eng::Sprite::create(stampFile);
  stamp_->setBlendFunc(eng::BlendFunc::ERASE);
}

void EraseSnapshot::capture(const std::vector<eng::Node*>& nodes) {
  if (!texture_) return;
  // The snapshot is drawn in the layer's own units, whatever fit scale the layer carries.
  float sx = layer_->getScaleX(), sy = layer_->getScaleY();
  layer_->setScale(1.0f);
  texture_->begin();
  for (eng::Node* node : nodes) {
    if (node && node->isVisible()) texture_->visit(node);
  }
  texture_->end();
  layer_->setScale(sx, sy);
}

int EraseSnapshot::eraseAlong(eng::Vec2 from, eng::Vec2 to, eng::Vec2 offset, float stampScale) {
  float d = from.distance(to);
  if (!texture_ || !stamp_ || !(d > 0)) return 0;
  int stamps = 0;
  texture_->begin();
  stamp_->setScale(stampScale);
  for (int m = 0; static_cast<float>(m) < d; ++m) {
    stamp_->setRotation(150.0f + static_cast<float>(Random32() % 211u));
    stamp_->setPosition(from + (to - from) * (static_cast<float>(m) / d) + offset);
    texture_->visit(stamp_.get());
    ++stamps;
  }
  texture_->end();
  return stamps;
}

void EraseSnapshot::clear() {
  if (texture_) texture_->clear({0, 0, 0, 0});
}

}  // namespace wedding
