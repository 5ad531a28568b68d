// The makeup scene (scene number 9): the bride's face stack on her body in the middle, a
// sideways panel of eleven makeup categories along the bottom. Choosing a category slides the
// panel away and raises a strip of its ten items with a close button; an item goes on the face
// at once and into the look record. Even-numbered items wait for a rewarded video. Done (top
// right) ends the activity and shows the share button and the overlay's next button; using all
// eleven categories plays a celebration once.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "core/game_layer.h"
#include "core/item_strip.h"
#include "core/lock_table.h"
#include "core/reward_unlock.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "look/face_stack.h"

namespace wedding {

class HintAnimation;

class Makeup : public GameLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  void MainItemSelect(eng::ui::Button* sender, int category);
  void SelectItem(eng::ui::Button* sender, int item);
  void CloseItem();
  void playParticle();
  void ViewComplete();
  void DoneAction();
  void update(float dt) override;

  // Read-only views for tests and tools.
  int currentCategory() const { return current; }
  const FaceStack& face() const { return stack; }
  eng::Layer* faceLayerNode() const { return faceLayer; }
  ItemStrip* itemStrip() const { return strip; }
  ItemStrip* categoryPanel() const { return panel; }
  eng::ui::Button* closeButton() const { return close; }
  eng::Sprite* doneButton() const { return done; }
  eng::Sprite* shareButton() const { return share; }
  eng::Sprite* backgroundNode() const { return background; }
  HintAnimation* hints() const { return overlay; }
  const LockTable& lockTable() const { return locks; }
  bool isCategoryDone(int category) const { return doneFlags[category] != 0; }

 protected:
  void setup() override;
  bool startsUpdateAtCreation() const override { return true; }
  bool TouchBegan(eng::Touch* touch) override;

 private:
  void createButtons();
  void createStrip();
  void createCategoryPanel();
  void RefreshStrip();
  void Share();

  HintAnimation* overlay = nullptr;
  eng::Sprite* done = nullptr;
  eng::Sprite* share = nullptr;
  eng::Sprite* background = nullptr;
  eng::Layer* faceLayer = nullptr;
  FaceStack stack;
  ItemStrip* strip = nullptr;
  eng::ui::Button* close = nullptr;
  ItemStrip* panel = nullptr;
  eng::Sprite* panelBackdrop = nullptr;
  int32_t current = 0;  // 0 = no category open
  LockTable locks{kMakeupCategories, kItemsPerCategory, LockTable::Free::OddItems};
  std::array<uint8_t, kMakeupCategories + 1> doneFlags{};
  RewardUnlock reward{this, [this] { GrantReward(); }};
  void GrantReward();
};

}  // namespace wedding
