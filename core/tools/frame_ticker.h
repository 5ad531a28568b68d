// A node that calls a function once every frame while it ticks (the steamer's work, and any tool
// that acts for as long as it is held rather than when it moves).
#pragma once
#include <functional>
#include <memory>

#include "engine/node.h"

namespace wedding {

class FrameTicker : public eng::Node {
 public:
  static std::shared_ptr<FrameTicker> create(std::function<void()> tick);
  void start() { scheduleUpdate(); }
  void stop() { unscheduleUpdate(); }
  bool isTicking() const { return isUpdateScheduled(); }
  void update(float dt) override;

 private:
  std::function<void()> tick;
};

}  // namespace wedding
