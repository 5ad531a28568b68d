// The photo shoot, the last activity: the finished bride (the dressed figure with the makeup and
// dress chosen earlier) before one of five backdrops. The backdrop button steps through them;
// the camera button flashes, plays the shutter and captures backdrop and bride as
// "Wedding.png" for sharing. There is no completion step; the overlay's menu button leaves.
#pragma once
#include <memory>

#include "activity/choice_activity.h"
#include "engine/sprite.h"
#include "look/dressed_figure.h"

namespace wedding {

// A choice among backdrops, without an item strip or locks; the camera is its share button.
class PhotoShootView : public ChoiceActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene(const SceneContext& context);
  PhotoShootView() : ChoiceActivity(0, 0) {}

  static constexpr int kBackdropCount = 5;

  void createCharacter();

 protected:
  void build() override;
  bool touchBegan(eng::Vec2 point) override;
  void chooseItem(eng::ui::Button*, int) override {}
  void beforeShare() override;
  std::vector<eng::Node*> hiddenWhenShared() override;  // the photo shows backdrop and bride

 private:
  void nextBackdrop();

  eng::Sprite* flash = nullptr;
  eng::Sprite* backdropButton = nullptr;
  eng::Sprite* background = nullptr;
  int backdrop = 1;  // the backdrop shown, 1..kBackdropCount
  DressedFigure bride;
};

}  // namespace wedding
