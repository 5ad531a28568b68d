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

// A choice among backdrops, without an item strip or locks.
class PhotoShootView : public ChoiceActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  PhotoShootView() : ChoiceActivity(0, 0) {}

  static constexpr int kBackdropCount = 5;

  void CreateCharacter();

  // Read-only views for tests and screenshots.
  const DressedFigure& figure() const { return bride; }
  int backdropShown() const { return background ? background->getTag() : 0; }

 protected:
  void build() override;
  bool touchBegan(eng::Vec2 point) override;

 private:
  void NextBackdrop();
  void TakePhoto();

  eng::Sprite* flash = nullptr;
  eng::Sprite* cameraButton = nullptr;
  eng::Sprite* backdropButton = nullptr;
  eng::Sprite* background = nullptr;
  DressedFigure bride;
};

}  // namespace wedding
