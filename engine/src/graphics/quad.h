// Shared quad building for the node kinds that draw pictures (sprites, progress bars, labels,
// particles): tint colours and the four vertices of a picture frame.
#pragma once
#include "engine/math.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace eng::quad {

// Node colour times opacity, premultiplied, times an optional extra tint (straight alpha).
Color4B tint(Color3B color, uint8_t opacity, Color4B extra = {255, 255, 255, 255});

// The part of a frame's content box (its original size) to draw, in 0..1 of it (x right, y up).
struct Part {
  Vec2 min{0, 0};
  Vec2 max{1, 1};
};

// Four vertices (bottom-left, bottom-right, top-left, top-right) of `frame` drawn in its
// content box (original size, trimmed rect placed by the offset), transformed by `world`.
// False (and no vertices) when the part holds nothing of the trimmed rect.
bool frameVertices(const SpriteFrame& frame, bool flipX, bool flipY, const AffineTransform& world,
                   Color4B color, Vertex out[4], Part part = {});

// Where a frame's trimmed rect lies in its original box, in 0..1 of the box (x right, y up):
// {0, 0, 1, 1} for an untrimmed picture.
Rect trimmedShare(const SpriteFrame& frame);

// An axis-aligned rectangle in node space with one colour per corner (BL, BR, TL, TR), no
// texture coordinates.
void rectVertices(const Rect& r, const AffineTransform& world, const Color4B colors[4],
                  Vertex out[4]);

}  // namespace eng::quad
