/*
 * Recomputes the pause from two flags on each change and calls the director only when its state
 * has to differ.
 */
#include "core/loop_holds.h"

#include "engine/director.h"

namespace wedding {

namespace {
bool holds[2] = {false, false};
}

void setLoopHold(LoopHold hold, bool held) {
  holds[static_cast<int>(hold)] = held;
  auto& director = eng::director();
  bool anyHeld = holds[0] || holds[1];
  if (anyHeld && !director.isPaused()) director.pause();
  if (!anyHeld && director.isPaused()) director.resume();
}

bool isLoopHeld(LoopHold hold) {
  return holds[static_cast<int>(hold)];
}

void releaseAllLoopHolds() {
  // Clears the flags without touching the director, so a paused loop stays paused here.
  holds[0] = holds[1] = false;
}

}  // namespace wedding
