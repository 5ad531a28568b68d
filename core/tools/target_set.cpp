/*
 * Keeps the progress of tools that work through lists of nodes, and drives the pulsing rings that
 * mark what is left. Flags run parallel to the node lists by index, and showFor pairs ring i with
 * target i. The lists are set first by assign; takeFirstIn then ticks targets off, and showFor
 * reads those flags.
 */
#include "core/tools/target_set.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/node_table.h"
#include "engine/action.h"

namespace wedding {

void TargetSet::assign(std::vector<eng::Sprite*> nodes) {
  targets = std::move(nodes);
  done.assign(targets.size(), false);
}

// Tests each target's position, not its picture's box. Done targets are skipped, so two targets in
// one area take two calls.
int TargetSet::takeFirstIn(const eng::Rect& area) {
  for (size_t i = 0; i < targets.size(); ++i) {
    if (done[i] || !area.containsPoint(targets[i]->getPosition())) continue;
    done[i] = true;
    return static_cast<int>(i);
  }
  return -1;
}

// An empty list also counts as all done.
bool TargetSet::allDone() const {
  return std::all_of(done.begin(), done.end(), [](bool d) { return d; });
}

void PlaceSet::assign(std::vector<eng::Sprite*> onTray, std::vector<eng::Sprite*> at) {
  pieces = std::move(onTray);
  spots = std::move(at);
  pieceUsed.assign(pieces.size(), false);
  spotFilled.assign(spots.size(), false);
}

bool PlaceSet::allPlaced() const {
  return std::all_of(spotFilled.begin(), spotFilled.end(), [](bool f) { return f; });
}

void Rings::create(eng::Node* parent, size_t count, const std::vector<eng::Vec2>& points,
                   const RingLook& look) {
  for (size_t i = 0; i < count; ++i) {
    const eng::Vec2 at = i < points.size() ? points[i] : kParked;
    rings.push_back(
        createNode(parent, {"ring", look.picture.c_str(), at, look.z, StartAs::kHidden}));
  }
  for (eng::Sprite* ring : rings) {
    ring->setColor(look.colour);
    ring->runAction(eng::repeatForever(eng::seq(eng::scaleTo(look.pulseSeconds, look.smallScale),
                                                eng::scaleTo(look.pulseSeconds, look.bigScale))));
  }
}

void Rings::showFor(const TargetSet& targets) {
  // Only turns rings on; a ring already lit over a finished target is not hidden here.
  for (size_t i = 0; i < targets.size() && i < rings.size(); ++i) {
    if (!targets.isDone(i)) rings[i]->setVisible(true);
  }
}

void Rings::hideAll() {
  for (eng::Sprite* ring : rings) ring->setVisible(false);
}

void Rings::moveOnto(const std::vector<eng::Sprite*>& nodes, size_t first,
                     const eng::Color3B* colour) {
  // Surplus nodes get no ring: with 6 rings and `first` 4, only nodes 0 and 1 do.
  for (size_t i = 0; i < nodes.size() && first + i < rings.size(); ++i) {
    rings[first + i]->setPosition(nodes[i]->getPosition());
    if (colour) rings[first + i]->setColor(*colour);
  }
}

}  // namespace wedding
