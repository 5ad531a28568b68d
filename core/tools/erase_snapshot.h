// The erase snapshot: a window-sized picture of the body lying over the real body layers.
// A snapshot is drawn once when an erasing tool is picked up; the tool then rubs it away along
// the finger's path with erase stamps, so the look already switched on beneath shows through.
// Erasing draws stamp sprites with the erase blend into the render texture; it never touches
// pixels directly, so a fast stroke costs one stamp per unit of distance and nothing more.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/screen_fit.h"
#include "engine/math.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"

namespace wedding {

class EraseSnapshot {
 public:
  // Adds a transparent render texture of the window size (whole units) at the window centre of
  // `layer`, sharp at the screen's pixel density under the layer's `fit` scale. `stampFile` is
  // the erase stamp's picture.
  void create(eng::Node* layer, const ScreenFit& fit, const std::string& stampFile, int zOrder = 0);

  // Draws `nodes` in order on top of what the snapshot holds (no clear). Hidden nodes draw
  // nothing; the others draw at their own opacity and position in `layer`'s space.
  void capture(const std::vector<eng::Node*>& nodes);

  // Erases along the segment from `from` to `to` (layer space): for m = 0, 1, ... while m < d
  // (d the segment's length) one stamp at from + (m / d)(to - from) + offset, each turned by a
  // random 150..360 degrees. A segment of zero length draws nothing. Returns the stamps drawn.
  int eraseAlong(eng::Vec2 from, eng::Vec2 to, eng::Vec2 offset, float stampScale = 1.0f);

  // Makes the whole snapshot transparent, so the layers beneath show everywhere.
  void clear();

  eng::RenderTexture* texture() const { return canvas; }

 private:
  eng::Node* layer = nullptr;
  eng::RenderTexture* canvas = nullptr;
  std::shared_ptr<eng::Sprite> stamp;  // one sprite, re-placed for every stamp, never in the tree
};

}  // namespace wedding
