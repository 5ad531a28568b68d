/*
 * Keeps a state for each drop, parallel to the sprite list, and changes it together with the
 * opacity.
 */
#include "core/tools/drop_set.h"

#include "engine/action.h"

namespace wedding {

void DropSet::assign(std::vector<eng::Sprite*> dry) {
  drops = std::move(dry);
  states.assign(drops.size(), DropState::kDry);
}

void DropSet::show(size_t i) {
  states[i] = DropState::kShown;
  drops[i]->setOpacity(255);
}

int DropSet::revealFirstIn(const eng::Rect& area) {
  for (size_t i = 0; i < drops.size(); ++i) {
    // A fading drop is passed over until its fade has ended and its state is dry again.
    if (states[i] == DropState::kDry && area.containsPoint(drops[i]->getPosition())) {
      show(i);
      return static_cast<int>(i);
    }
  }
  return -1;
}

void DropSet::showDry(size_t stride) {
  // Stride 3 visits drops 0, 3, 6; a stride of 0 would never advance.
  for (size_t i = 0; i < drops.size(); i += stride) {
    if (states[i] == DropState::kDry) show(i);
  }
}

void DropSet::showAll() {
  for (size_t i = 0; i < drops.size(); ++i) show(i);
}

void DropSet::fadeOutAll(float seconds, float wait) {
  for (size_t i = 0; i < drops.size(); ++i) {
    states[i] = DropState::kFading;
    // Captures this set and an index, so the set must stay in place and keep that index until the
    // fade ends.
    auto dry = eng::callFunc([this, i] { states[i] = DropState::kDry; });
    if (wait > 0) {
      drops[i]->runAction(eng::seq(eng::delayTime(wait), eng::fadeOut(seconds), dry));
    } else {
      drops[i]->runAction(eng::seq(eng::fadeOut(seconds), dry));
    }
  }
}

}  // namespace wedding
