// The pointing hand of a tool-based scene: it starts at the active tray, jumps onto the body and
// shows the stroke, over and over, until the first tool action hides it. It belongs to the
// scene (the overlay has its own hands for the decoration scenes).
#pragma once
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace wedding {

class HintHand {
 public:
  // Adds the hand, parked, to `parent`.
  void create(eng::Node* parent, const std::string& picture, int zOrder);

  // Loops for ever: upright at `start`, a wait of 0.5 s, a jump onto stops[0] (0.8 s, one jump
  // of height 100) while turning to 30 degrees, a move of 0.4 s to each further stop, then back
  // to `start` at once.
  void showRub(eng::Vec2 start, const std::vector<eng::Vec2>& stops);
  // Loops for ever: upright at `p`, to `q` in 0.4 s and back in 0.4 s.
  void showSweep(eng::Vec2 p, eng::Vec2 q);
  void hide();

  eng::Sprite* sprite() const { return hand; }

 private:
  eng::Sprite* hand = nullptr;
  void restart();
};

}  // namespace wedding
