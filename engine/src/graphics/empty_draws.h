// Triangles that change no pixel of the target, so the renderer can leave them out of its
// batches (where they would still split one picture's batch from the next): a triangle without
// area (a sprite scaled to 0 while it pops in) covers no pixel, and a transparent one changes
// none where the blend function keeps the target under a source of alpha 0.
#pragma once
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace eng {

// True when `blend` leaves every target pixel as it was under any source of alpha 0; with
// `colourless` the source's colour is 0 too (a premultiplied transparent tint). Blend
// functions that scale the target by the source (replace, keep-where-opaque) are never such.
bool keepsTargetUnderTransparent(BlendFunc blend, bool colourless);

// True when the triangle v[0..2] drawn with `blend` changes no pixel whatever the picture holds.
bool drawsNothing(const Vertex* v, BlendFunc blend);

}  // namespace eng
