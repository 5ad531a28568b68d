#include "core/tools/tool_set.h"

#include "engine/action.h"

namespace wedding {

bool IsPickable(const eng::Node* trayNode) {
  return trayNode && trayNode->isVisible() && trayNode->getOpacity() == tray::kActive;
}

int ToolSet::pickableAt(eng::Vec2 point) const {
  for (size_t k = 0; k < trays.size(); ++k) {
    const eng::Sprite* t = trays[k];
    if (t && t->getBoundingBox().containsPoint(point) && IsPickable(t)) return static_cast<int>(k);
  }
  return -1;
}

void ToolSet::returnTool(int k, std::function<void()> then) const {
  if (k < 0 || static_cast<size_t>(k) >= tools.size() || !tools[k]) {
    if (then) then();
    return;
  }
  tools[k]->runAction(eng::seq(eng::moveTo(kToolReturnSeconds, rest[k]), eng::place(kParked),
                               eng::callFunc([then = std::move(then)] {
                                 if (then) then();
                               })));
}

void SlideTogether(const std::vector<eng::Node*>& nodes, eng::Vec2 delta, float seconds,
                   std::function<void()> then) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (!nodes[i]) continue;
    bool last = i + 1 == nodes.size();
    if (last && then) {
      nodes[i]->runAction(eng::seq(eng::moveBy(seconds, delta), eng::callFunc(std::move(then))));
    } else {
      nodes[i]->runAction(eng::moveBy(seconds, delta));
    }
  }
}

}  // namespace wedding
