// Choosing a numbered item from a strip, written once for both kinds of activity: the answer to
// a tap (busy guard, press feedback, the video offer on a locked item) and, for a tool activity
// that starts with one design, the whole choice: the strip, its locks, the reward that frees
// them and the next button that starts the tools.
#pragma once
#include <functional>
#include <string>

#include "core/game_layer.h"
#include "core/item_strip.h"
#include "core/lock_table.h"
#include "core/reward_unlock.h"

namespace wedding {

class ActivityOverlay;

// How an item button answers a tap that reaches the scene (not a busy one).
enum class ItemPress {
  // A locked item sounds "Other button.mp3" and offers the video; a free one pulses.
  PulseWhenFree,
  // Every tap sounds "Tap Button New.mp3" and pulses first; then a locked item offers the video.
  AlwaysFeedback,
};

// The tap's feedback on `layer`; true when the item is free and is to be chosen.
bool answerItemTap(GameLayer& layer, eng::ui::Button* button, bool locked, ItemPress press,
                   ActivityOverlay* overlay, RewardUnlock& reward);

// One design of a single category, odd ones free; the video frees them all. Every choice shows
// the next button (named "next") pulsing; its tap hides it and starts the tools.
class DesignChoice {
 public:
  DesignChoice(GameLayer* owner, int designs);

  ItemStrip* addStrip(const ItemStripLayout& layout, const std::string& pattern,
                      int pictureCategory, const LockBadgeStyle& badges, int z,
                      ActivityOverlay* overlay);
  // The next button, hidden, a little inside the window's top right corner lifted by `lift`.
  void addNextButton(float lift, int z);
  std::function<void(int design)> onChosen;
  std::function<void()> onNext;

  // From touchBegan: a tap on the shown next button once a design is chosen.
  bool tapNext(eng::Vec2 point);
  void poll() { reward.poll(); }
  ItemStrip* strip() const { return items; }

 private:
  void tapped(eng::ui::Button* button, int design);

  GameLayer* owner;
  ActivityOverlay* overlay = nullptr;
  ItemStrip* items = nullptr;
  eng::Sprite* next = nullptr;
  LockTable locks;
  RewardUnlock reward;
  int chosen = 0;
};

}  // namespace wedding
