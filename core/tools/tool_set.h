// Tool trays and hand tools of the cleaning, mehndi and spa scenes. A tray's state is a named
// flag, which its opacity shows: 255 active (the only pickable state), 254 idle or done (looks
// the same), 0 while the tool is in the hand. Tools not in use wait at the parking place (kParked),
// outside the window. HandTools (hand_tools.h) runs a scene's trays and tools.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/helpers.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace wedding {

namespace tray {
inline constexpr uint8_t kActive = 255;
inline constexpr uint8_t kIdle = 254;
inline constexpr uint8_t kInHand = 0;
}  // namespace tray

enum class TrayState { kActive, kIdle, kInHand };  // shown as opacity 255, 254, 0

// What a tray node shows: active and visible (for those who only see the node).
bool isPickable(const eng::Node* trayNode);

struct ToolSet {
  std::vector<eng::Sprite*> trays;  // indexed by tool number; a slot may be null
  std::vector<eng::Sprite*> tools;  // the same; a tool without a hand tool has none
  std::vector<eng::Vec2> rest;      // where each tool's tray rests
  std::vector<TrayState> states;    // each tray's state; a new tray is active (opacity 255)

  size_t size() const { return trays.size(); }
  // The first tool number (in order) whose tray contains `point`, shows and is active, or -1.
  int pickableAt(eng::Vec2 point) const;
};

// Moves `nodes` together by `delta` over `seconds`; `then` runs when the slide of the last node
// present in the list has finished (missing nodes are skipped; with none at all, at once).
void slideTogether(const std::vector<eng::Node*>& nodes, eng::Vec2 delta, float seconds,
                   std::function<void()> then = {});

}  // namespace wedding
