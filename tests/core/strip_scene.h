// A small scene for the item strip and reward unlock tests: one strip of ten items with lock
// badges over three categories, and a reward that frees the open category, as the decoration
// scenes use them.
#pragma once
#include <string>
#include <vector>

#include "core/game_layer.h"
#include "core/globals.h"
#include "core/item_strip.h"
#include "core/lock_table.h"
#include "core/reward_unlock.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "support/game_fixture.h"
#include "tests/menus/screen_probe.h"

namespace wedding::testing {

inline ItemStripLayout StripLayout() {
  ItemStripLayout layout;
  layout.position = {0, 100};
  layout.viewSize = {640, 220};
  layout.innerSize = {2.85f * 640, 220};
  layout.firstItem = {100, 110};
  layout.itemStep = {180, 0};
  return layout;
}

class StripScene : public GameLayer {
 public:
  ItemStrip* strip = nullptr;
  LockTable locks{3, 10, LockTable::Free::OddItems};
  int category = 1;
  std::vector<int> chosen;
  int offers = 0;
  RewardUnlock reward{this, [this] {
                        locks.freeCategory(category);
                        strip->hideLocks();
                      }};

  void OpenCategory(int c) {
    category = c;
    strip->setPictures("HA_thumb%d%d.png", c);  // thumbnails larger than the item box
    strip->showLocks(locks, c);
  }

 protected:
  void setup() override {
    LockBadgeStyle badges;
    badges.place = {0.5f, 0.15f};
    badges.lockedScale = 0.8f;
    strip = addChild(ItemStrip::create(StripLayout(), "Btn_Home.png", 0, badges), 5);
    strip->showLocks(locks, category);
    strip->onItemTapped = [this](eng::ui::Button*, int item) {
      if (locks.isFree(category, item)) {
        chosen.push_back(item);
        return;
      }
      ++offers;
      reward.offer("Watch a video ad to get all these for free");
    };
  }
  void update(float) override { reward.poll(); }
};

// Runs a StripScene in place of the photo shoot, on a design-sized window.
class StripSceneTest : public GameFixture {
 protected:
  void SetUp() override {
    launch(640, 1136);
    registerScene(kPhotoShoot, [](const SceneContext& context) {
      return GameLayer::createSceneOf<StripScene>("StripScene", context);
    });
    showScene(kPhotoShoot);
    scene = probe::RunningLayer<StripScene>();
    ASSERT_NE(scene, nullptr);
  }
  void tapItem(int item) { tapDesign(probe::WorldCentre(scene->strip->item(item))); }

  StripScene* scene = nullptr;
};

}  // namespace wedding::testing
