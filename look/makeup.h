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

#include "activity/choice_activity.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "look/face_stack.h"

namespace wedding {

class Makeup : public ChoiceActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Makeup() : ChoiceActivity(kMakeupCategories, kItemsPerCategory) {}

  void MainItemSelect(eng::ui::Button* sender, int category);
  void SelectItem(eng::ui::Button* sender, int item);
  void CloseItem();
  void playParticle();
  void ViewComplete();
  void DoneAction();

  // Read-only views for tests and tools.
  const FaceStack& face() const { return stack; }
  eng::Layer* faceLayerNode() const { return faceLayer; }
  bool isCategoryDone(int category) const { return doneFlags[category] != 0; }

 protected:
  void build() override;
  bool startsUpdateAtCreation() const override { return true; }
  bool touchBegan(eng::Vec2 point) override;

 private:
  void createButtons();
  void createStrip();
  void createCategoryPanel();
  void RefreshStrip();
  void Share();

  eng::Sprite* done = nullptr;
  eng::Sprite* share = nullptr;
  eng::Sprite* background = nullptr;
  eng::Layer* faceLayer = nullptr;
  FaceStack stack;
  eng::ui::Button* close = nullptr;
  ItemStrip* panel = nullptr;
  eng::Sprite* panelBackdrop = nullptr;
  std::array<uint8_t, kMakeupCategories + 1> doneFlags{};
};

}  // namespace wedding
