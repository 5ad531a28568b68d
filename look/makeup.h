// The makeup scene (scene number 9): the bride's face stack on her body in the middle, a
// sideways panel of eleven makeup categories along the bottom. Choosing a category slides the
// panel away and raises a strip of its ten items with a close button; an item goes on the face
// at once and into the look record. Even-numbered items wait for a rewarded video. Done (top
// right) ends the activity and shows the share button and the overlay's next button; using all
// eleven categories plays a celebration once.
#pragma once
#include <memory>

#include "activity/choice_activity.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "look/face_stack.h"

namespace wedding {

class Makeup : public ChoiceActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene(const SceneContext& context);
  Makeup() : ChoiceActivity(kMakeupCategories, kItemsPerCategory) {}

 protected:
  void build() override;
  bool startsUpdateAtCreation() const override { return true; }
  bool touchBegan(eng::Vec2 point) override;
  void chooseItem(eng::ui::Button* button, int item) override;
  void closeTapped() override;
  void celebrate() override;
  std::vector<eng::Node*> sharedNodes() override { return {background, faceLayer}; }

 private:
  void createButtons();
  void createStrip();
  void createCategoryPanel();
  void mainItemSelect(eng::ui::Button* sender, int category);
  void doneAction();
  void refreshStrip();
  void slidePanels(float strip, float panel);

  eng::Sprite* done = nullptr;
  bool doneAccepted = false;  // Done answers once
  eng::Sprite* background = nullptr;
  eng::Layer* faceLayer = nullptr;
  FaceStack stack;
  ItemStrip* panel = nullptr;
};

}  // namespace wedding
