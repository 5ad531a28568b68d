/*
 * Finds the tray under a point and slides groups of nodes as one step.
 */
#include "core/tools/tool_set.h"

#include "engine/action.h"

namespace wedding {

bool isPickable(const eng::Node* trayNode) {
  return trayNode && trayNode->isVisible() && trayNode->getOpacity() == tray::kActive;
}

// A tool number beyond the end of `states` counts as not active. Where trays overlap, the lowest
// number wins.
int ToolSet::pickableAt(eng::Vec2 point) const {
  for (size_t k = 0; k < trays.size(); ++k) {
    const eng::Sprite* t = trays[k];
    const bool active = k < states.size() && states[k] == TrayState::kActive;
    if (t && active && t->isVisible() && t->getBoundingBox().containsPoint(point))
      return static_cast<int>(k);
  }
  return -1;
}

void slideTogether(const std::vector<eng::Node*>& nodes, eng::Vec2 delta, float seconds,
                   std::function<void()> then) {
  // The callback rides on one node so that it runs once: for the list a, null, b, null it is
  // chained after b's move.
  eng::Node* last = nullptr;
  for (eng::Node* node : nodes) {
    if (node) last = node;
  }
  for (eng::Node* node : nodes) {
    if (!node) continue;
    if (node == last && then) {
      node->runAction(eng::seq(eng::moveBy(seconds, delta), eng::callFunc(std::move(then))));
    } else {
      node->runAction(eng::moveBy(seconds, delta));
    }
  }
  if (!last && then) then();  // nothing to slide: the step still goes on
}

}  // namespace wedding
