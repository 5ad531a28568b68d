#include "core/tools/erase_snapshot.h"

#include <cmath>

#include "core/random.h"
#include "engine/director.h"

namespace wedding {

namespace {

// Pixels per design unit of the layer on screen: the exact-fit stretch times the layer's fit
// scale, so the snapshot is as sharp as the face it covers.
float screenDensity(const ScreenFit& fit) {
  eng::Size frame = eng::director().getFrameSize();
  eng::Size win = eng::director().getWinSize();
  if (win.width <= 0 || frame.width <= 0) return 1.0f;
  float density = frame.width / win.width * fit.scaleX;
  return density > 0 ? density : 1.0f;
}

}  // namespace

void EraseSnapshot::create(eng::Node* owner, const ScreenFit& fit, const std::string& stampFile,
                           int zOrder) {
  layer = owner;
  eng::Size win = eng::director().getWinSize();
  int width = static_cast<int>(win.width), height = static_cast<int>(win.height);
  auto texture = eng::RenderTexture::create(width, height, screenDensity(fit));
  texture->setPosition(win.width / 2, win.height / 2);
  canvas = layer->addChild(std::move(texture), zOrder);
  stamp = eng::Sprite::create(stampFile);
  stamp->setBlendFunc(eng::BlendFunc::kErase);
}

void EraseSnapshot::capture(const std::vector<eng::Node*>& nodes) {
  if (!canvas) return;
  // The snapshot is drawn in the layer's own units, whatever fit scale the layer carries.
  float sx = layer->getScaleX(), sy = layer->getScaleY();
  layer->setScale(1.0f);
  // Drawn as one pass: a picture still decoding in the browser is drawn when it is in.
  canvas->drawPass([&] {
    for (eng::Node* node : nodes) {
      if (node && node->isVisible()) canvas->visit(node);
    }
  });
  layer->setScale(sx, sy);
}

int EraseSnapshot::eraseAlong(eng::Vec2 from, eng::Vec2 to, eng::Vec2 offset, float stampScale) {
  float d = from.distance(to);
  if (!canvas || !stamp || !(d > 0)) return 0;
  int stamps = 0;
  canvas->begin();
  stamp->setScale(stampScale);
  for (int m = 0; static_cast<float>(m) < d; ++m) {
    stamp->setRotation(150.0f + static_cast<float>(random32() % 211u));
    stamp->setPosition(from + (to - from) * (static_cast<float>(m) / d) + offset);
    canvas->visit(stamp.get());
    ++stamps;
  }
  canvas->end();
  return stamps;
}

void EraseSnapshot::clear() {
  if (canvas) canvas->clear({0, 0, 0, 0});
}

}  // namespace wedding
