#include "graphics/quad.h"

#include <algorithm>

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

bool frameVertices(const SpriteFrame& frame, bool flipX, bool flipY, const AffineTransform& world,
                   Color4B color, Vertex out[4], Part part) {
  const Rect& r = frame.rect;
  const Size texSize = frame.texture ? frame.texture->contentSize() : Size{1, 1};
  const float tw = texSize.width > 0 ? texSize.width : 1.0f;
  const float th = texSize.height > 0 ? texSize.height : 1.0f;
  const float ow = frame.originalSize.width, oh = frame.originalSize.height;
  // The trimmed rectangle sits in the original box, moved by the offset (y up), and mirrors with
  // the picture. The part is of the original box; what of it the trimmed rectangle holds is drawn.
  const float x0 = (ow - r.size.width) * 0.5f + (flipX ? -frame.offset.x : frame.offset.x);
  const float y0 = (oh - r.size.height) * 0.5f + (flipY ? -frame.offset.y : frame.offset.y);
  // The part's span on one axis as 0..1 of the trimmed rectangle (from, length).
  auto span = [](float lo, float hi, float from, float length, float whole, float& a, float& b) {
    a = lo > 0 ? std::max(0.0f, (lo * whole - from) / length) : 0.0f;
    b = hi < 1 ? std::min(1.0f, (hi * whole - from) / length) : 1.0f;
    return a < b;
  };
  float a0 = 0, a1 = 1, b0 = 0, b1 = 1;
  if (!span(part.min.x, part.max.x, x0, r.size.width, ow, a0, a1) ||
      !span(part.min.y, part.max.y, y0, r.size.height, oh, b0, b1))
    return false;
  auto position = [&](float a, float b) {
    return world.apply(Vec2{x0 + a * r.size.width, y0 + b * r.size.height});
  };
  // Texture rows run top to bottom, so the top of the quad (b = 1) takes the rect's top row.
  auto u = [&](float a) { return (r.origin.x + (flipX ? 1 - a : a) * r.size.width) / tw; };
  auto v = [&](float b) { return (r.origin.y + (flipY ? b : 1 - b) * r.size.height) / th; };
  out[0] = vertex(position(a0, b0), u(a0), v(b0), color);
  out[1] = vertex(position(a1, b0), u(a1), v(b0), color);
  out[2] = vertex(position(a0, b1), u(a0), v(b1), color);
  out[3] = vertex(position(a1, b1), u(a1), v(b1), color);
  return true;
}

Rect trimmedShare(const SpriteFrame& frame) {
  const Rect& r = frame.rect;
  const float ow = frame.originalSize.width, oh = frame.originalSize.height;
  if (!(ow > 0) || !(oh > 0) || (r.size.width == ow && r.size.height == oh)) return {0, 0, 1, 1};
  const Vec2 corner = frame.trimmedCorner();
  return {corner.x / ow, corner.y / oh, r.size.width / ow, r.size.height / oh};
}

void rectVertices(const Rect& r, const AffineTransform& world, const Color4B colors[4],
                  Vertex out[4]) {
  out[0] = vertex(world.apply(Vec2{r.getMinX(), r.getMinY()}), 0, 0, colors[0]);
  out[1] = vertex(world.apply(Vec2{r.getMaxX(), r.getMinY()}), 0, 0, colors[1]);
  out[2] = vertex(world.apply(Vec2{r.getMinX(), r.getMaxY()}), 0, 0, colors[2]);
  out[3] = vertex(world.apply(Vec2{r.getMaxX(), r.getMaxY()}), 0, 0, colors[3]);
}

}  // namespace eng::quad
