#include "graphics/quad.h"

namespace eng::quad {
namespace {

uint8_t mul(unsigned a, unsigned b) {
  return static_cast<uint8_t>((a * b + 127) / 255);
}

Vertex vertex(Vec2 p, float u, float v, Color4B c) {
  return {p.x, p.y, u, v, c.r, c.g, c.b, c.a};
}

}  // namespace

Color4B tint(Color3B color, uint8_t opacity, Color4B extra) {
  unsigned a = mul(opacity, extra.a);
  return {mul(mul(color.r, extra.r), a), mul(mul(color.g, extra.g), a),
          mul(mul(color.b, extra.b), a), static_cast<uint8_t>(a)};
}

void frameVertices(const SpriteFrame& frame, bool flipX, bool flipY, const AffineTransform& world,
                   Color4B color, Vertex out[4], Part part) {
  const Rect& r = frame.rect;
  const Size texSize = frame.texture ? frame.texture->contentSize() : Size{1, 1};
  const float tw = texSize.width > 0 ? texSize.width : 1.0f;
  const float th = texSize.height > 0 ? texSize.height : 1.0f;
  // The trimmed rectangle sits in the original box, moved by the offset (y up).
  const float x0 = (frame.originalSize.width - r.size.width) * 0.5f + frame.offset.x;
  const float y0 = (frame.originalSize.height - r.size.height) * 0.5f + frame.offset.y;
  auto position = [&](float a, float b) {
    return world.apply(Vec2{x0 + a * r.size.width, y0 + b * r.size.height});
  };
  // Texture rows run top to bottom, so the top of the quad (b = 1) takes the rect's top row.
  auto u = [&](float a) { return (r.origin.x + (flipX ? 1 - a : a) * r.size.width) / tw; };
  auto v = [&](float b) { return (r.origin.y + (flipY ? b : 1 - b) * r.size.height) / th; };
  const Vec2 lo = part.min, hi = part.max;
  out[0] = vertex(position(lo.x, lo.y), u(lo.x), v(lo.y), color);
  out[1] = vertex(position(hi.x, lo.y), u(hi.x), v(lo.y), color);
  out[2] = vertex(position(lo.x, hi.y), u(lo.x), v(hi.y), color);
  out[3] = vertex(position(hi.x, hi.y), u(hi.x), v(hi.y), color);
}

void rectVertices(const Rect& r, const AffineTransform& world, const Color4B colors[4],
                  Vertex out[4]) {
  out[0] = vertex(world.apply(Vec2{r.getMinX(), r.getMinY()}), 0, 0, colors[0]);
  out[1] = vertex(world.apply(Vec2{r.getMaxX(), r.getMinY()}), 0, 0, colors[1]);
  out[2] = vertex(world.apply(Vec2{r.getMinX(), r.getMaxY()}), 0, 0, colors[2]);
  out[3] = vertex(world.apply(Vec2{r.getMaxX(), r.getMaxY()}), 0, 0, colors[3]);
}

}  // namespace eng::quad
