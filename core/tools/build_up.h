// A look a tool brings in a little on every move (the blush): its level is the state, and the
// node shows it as its opacity.
#pragma once
#include <cstdint>

#include "engine/sprite.h"

namespace wedding {

enum class BuildUpStep { kGrew, kCompleted, kWasFull };

class BuildUp {
 public:
  // `node` starts at `level`; each rub adds `step`, and the rub that finds `completeFrom` or
  // more makes it full.
  void attach(eng::Sprite* node, int step, int completeFrom, int level = 0);
  BuildUpStep rub();
  bool isFull() const { return level == kFull; }
  eng::Sprite* shownOn() const { return node; }

 private:
  static constexpr int kFull = 255;
  eng::Sprite* node = nullptr;
  int step = 1, completeFrom = kFull, level = 0;
  void show() { node->setOpacity(static_cast<uint8_t>(level)); }
};

}  // namespace wedding
