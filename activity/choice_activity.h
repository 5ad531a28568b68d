// The choice activity: the base of the scenes where the player picks items from a strip (makeup,
// jewellery, dress-up). It owns the activity overlay, the item strip, the lock table, the reward
// that unlocks an open category, share with its picture capture, and the end. A scene builds its
// nodes and keeps its own rules.
#pragma once
#include <memory>
#include <vector>

#include "core/game_layer.h"
#include "core/item_strip.h"
#include "core/lock_table.h"
#include "core/reward_unlock.h"
#include "engine/sprite.h"

namespace wedding {

class ActivityOverlay;

class ChoiceActivity : public GameLayer {
 public:
  ActivityOverlay* hints() const { return overlay; }
  ItemStrip* itemStrip() const { return strip; }
  const LockTable& lockTable() const { return locks; }
  int openCategory() const { return category; }

 protected:
  ChoiceActivity(int categories, int itemsPerCategory,
                 LockTable::Free freeItems = LockTable::Free::OddItems,
                 RewardUnlock::AfterGrant afterGrant = RewardUnlock::AfterGrant::StopWatching);

  // Makes the overlay, then the scene's own nodes.
  void setup() final;
  virtual void build() = 0;
  void update(float) override { reward.poll(); }

  // Item `item` of the open category was tapped: true when it is free; a locked one offers the
  // video instead.
  bool isFree(int item);
  // What the video opens: by default the open category, its badges hidden.
  virtual void grantReward();
  // Draws `drawList` (without `hidden`) into the shared picture; `button` ignores taps for
  // `busySeconds`.
  void sharePicture(eng::Sprite* button, std::vector<eng::Node*> drawList, float busySeconds,
                    std::vector<eng::Node*> hidden = {});
  // The end: the full burst over the middle of the window and the next button.
  void finish();

  ActivityOverlay* overlay = nullptr;
  ItemStrip* strip = nullptr;
  LockTable locks;
  RewardUnlock reward;
  int category = 0;  // the open category; 0 for none
};

}  // namespace wedding
