/*
 * Passes each per-frame update to the stored function, ignoring the elapsed time; an empty
 * function is skipped.
 */
#include "core/tools/frame_ticker.h"

namespace wedding {

std::shared_ptr<FrameTicker> FrameTicker::create(std::function<void()> tick) {
  auto ticker = std::make_shared<FrameTicker>();
  ticker->tick = std::move(tick);
  return ticker;
}

void FrameTicker::update(float) {
  if (tick) tick();
}

}  // namespace wedding
