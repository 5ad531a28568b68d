// Colour and gradient layers: one flat-colour quad over the layer's content rectangle.
#include <cmath>

#include "engine/layer.h"
#include "engine/renderer.h"
#include "graphics/quad.h"

namespace eng {

std::shared_ptr<LayerColor> LayerColor::create(Color4B color) {
  auto layer = std::make_shared<LayerColor>();  // a layer starts with the window's size
  layer->setColor({color.r, color.g, color.b});
  layer->setOpacity(color.a);
  return layer;
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
  auto layer = create(color);
  layer->setContentSize({width, height});
  return layer;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world) {
  if (getOpacity() == 0) return;
  const Color4B c = quad::tint(getColor(), getOpacity());
  const Color4B corners[4] = {c, c, c, c};
  Vertex v[4];
  quad::rectVertices({Vec2{}, getContentSize()}, world, corners, v);
  renderer.drawQuad(nullptr, v, BlendFunc::kAlphaPremultiplied);
}

std::shared_ptr<LayerGradient> LayerGradient::create(Color4B start, Color4B end, Vec2 direction) {
  auto layer = std::make_shared<LayerGradient>();
  layer->start_ = start;
  layer->end_ = end;
  layer->direction_ = direction;
  return layer;
}

namespace {

Color4B mix(Color4B a, Color4B b, float t) {
  auto lerp = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
  };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

}  // namespace

void LayerGradient::draw(Renderer& renderer, const AffineTransform& world) {
  if (getOpacity() == 0) return;
  // Each corner of the unit square, seen from its centre, gets the share of the way along the
  // direction: the corner furthest along it has the end colour, the opposite one the start.
  const Vec2 d = direction_.length() > 0 ? direction_.normalized() : Vec2{0, -1};
  const float reach = std::fabs(d.x) + std::fabs(d.y);
  const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
  Color4B colors[4];
  for (int i = 0; i < 4; ++i) {
    float t = 0.5f + (corners[i].x * d.x + corners[i].y * d.y) / reach;
    Color4B straight = mix(start_, end_, t);
    colors[i] = quad::tint({straight.r, straight.g, straight.b}, getOpacity(),
                           {getColor().r, getColor().g, getColor().b, straight.a});
  }
  Vertex v[4];
  quad::rectVertices({Vec2{}, getContentSize()}, world, colors, v);
  renderer.drawQuad(nullptr, v, BlendFunc::kAlphaPremultiplied);
}

}  // namespace eng
