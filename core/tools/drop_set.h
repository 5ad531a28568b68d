// Water drops with their state kept beside them: dry (unseen, opacity 0), shown (opacity 255) or
// fading out. The drops loop as addWaterDrops makes them; the tools turn them on and off here.
#pragma once
#include <vector>

#include "core/tools/water_drops.h"

namespace wedding {

enum class DropState { kDry, kShown, kFading };

class DropSet {
 public:
  // Drops made dry (addWaterDrops), from now on with their state kept here.
  void assign(std::vector<eng::Sprite*> dry);

  // Shows the first dry drop, in list order, whose position is in `area`. Returns its index or -1.
  int revealFirstIn(const eng::Rect& area);
  // Shows every `stride`-th drop from the first that is dry.
  void showDry(size_t stride = 1);
  void showAll();
  // Every drop fades out over `seconds` after waiting `wait`; dry once it has.
  void fadeOutAll(float seconds, float wait = 0.0f);

  DropState state(size_t i) const { return states[i]; }
  const std::vector<eng::Sprite*>& sprites() const { return drops; }

 private:
  void show(size_t i);
  std::vector<eng::Sprite*> drops;
  std::vector<DropState> states;
};

}  // namespace wedding
