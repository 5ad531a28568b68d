// The clock a step waits on: it slides in, turns its hand once while it ticks, and a little after
// the turn has begun slides back out. Scenes start and stop the tick with their own sounds.
#pragma once
#include <functional>

#include "engine/sprite.h"

namespace wedding {

struct ClockLook {
  eng::Vec2 at;  // the clock's place in its parent, out of view
  float scale = 1;
  eng::Vec2 pivot;  // the hand's pivot on the clock's face
};

struct ClockRun {
  eng::Vec2 travel;  // into view and back
  float slideSeconds = 0;
  float turnSeconds = 0;
  float stay = 0;        // from the start of the turn to the slide back
  float outSeconds = 0;  // the slide back; 0: as long as the slide in
};

class DryingClock {
 public:
  // The face (named "clock"), its hand and the centre cap on `parent`.
  void create(eng::Node* parent, const ClockLook& look);
  // One run: `started` as the hand begins to turn, `turned` once it has gone round, `leaving` as
  // the slide back begins.
  void run(const ClockRun& how, std::function<void()> started, std::function<void()> turned,
           std::function<void()> leaving = {});

 private:
  eng::Sprite* face = nullptr;
  eng::Sprite* hand = nullptr;
};

}  // namespace wedding
