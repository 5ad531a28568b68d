// Scenes played once on the hands and once on the legs (or feet) lay out the same nodes at
// other places. A ByLimb row holds both values and picks by the scene's limb, so a scene's
// layout reads as one table instead of two branches. The second limb is the first one's mirror
// image.
#pragma once
#include <string>
#include <vector>

#include "core/scene_context.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace wedding {

template <class T>
struct ByLimb {
  T hand;
  T leg;
  const T& get(Limb limb) const { return limb == Limb::kLeg ? leg : hand; }
  const T& get(bool onHand) const { return onHand ? hand : leg; }  // layouts built per limb
};

using LimbPoint = ByLimb<eng::Vec2>;

// The point's mirror image about the vertical line x = axisX.
constexpr eng::Vec2 mirrorAbout(eng::Vec2 point, float axisX) {
  return eng::Vec2{2 * axisX - point.x, point.y};
}

// Turns a node into a mirror image of itself: a negative x scale of the same size, so a piece
// widened on one limb stays widened on the other. Mirroring twice changes nothing more.
void mirror(eng::Node* node);
bool isMirrored(const eng::Node* node);

// The two sprites of a limb pair (the limbs, a stain, a piece of jewellery): the primary one as
// drawn and the second one, usually its mirror image. They change picture together.
struct LimbPair {
  eng::Sprite* primary = nullptr;
  eng::Sprite* second = nullptr;

  void setTexture(const std::string& file);  // keeps each sprite's scale and mirroring
  void setOpacity(uint8_t opacity);
  void setVisible(bool visible);
};

struct PairPlacement {
  eng::Vec2 primary;
  eng::Vec2 second;
  bool mirrorPrimary = false;
  bool mirrorSecond = true;

  // Both places moved up by `dy` (a variant's gapY correction; negative moves down).
  constexpr PairPlacement raised(float dy) const {
    return {{primary.x, primary.y + dy}, {second.x, second.y + dy}, mirrorPrimary, mirrorSecond};
  }
};

LimbPair createLimbPair(eng::Node* parent, const std::string& file, const PairPlacement& place,
                        int zOrder = 0);

// A limb pair as a row of a scene's data: both sprites get the row's name (how tests find them).
struct PairRow {
  const char* name;
  const char* picture;
  PairPlacement place;
  bool transparent = false;  // starts at opacity 0
};
// The rows' pairs in order, each raised by `dy` (a variant's gap correction).
std::vector<LimbPair> createLimbPairs(eng::Node* parent, const std::vector<PairRow>& rows,
                                      float dy = 0);

}  // namespace wedding
