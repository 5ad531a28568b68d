// Jewellery on the bride's two hands (scene 6) or two feet (scene 8), the second limb the mirror
// image of the first. Three category icons on the panel; tapping one slides in a strip of ten
// thumbnails, and tapping a thumbnail puts that piece on both limbs at once. Half of the pieces
// wait for a rewarded video. Once every category has been used the share button appears; the
// overlay's next button is there from the start.
#pragma once
#include <array>
#include <memory>

#include "activity/choice_activity.h"
#include "core/limb_layout.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "look/hand_decoration_layout.h"

namespace wedding {

class HandDecoration : public ChoiceActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  HandDecoration() : ChoiceActivity(decoration::kCategoryCount, decoration::kItemCount) {}

  // Read-only views for tests and screenshots; categories are 1 to 3 (nullptr outside).
  eng::Sprite* backgroundSprite() const { return background; }
  const LimbPair& limbs() const { return base; }
  const LimbPair& hennaStain() const { return henna; }  // the mehndi design, on either limb
  const LimbPair* piece(int category) const;
  eng::Sprite* icon(int category) const;
  int decorated() const { return decoratedCount; }

  void CheckComplete();

 protected:
  void build() override;
  bool touchBegan(eng::Vec2 point) override;

 private:
  eng::Sprite* shareButton = nullptr;
  eng::Sprite* background = nullptr;
  LimbPair base;
  LimbPair henna;
  std::array<LimbPair, decoration::kCategoryCount> jewellery{};
  eng::Sprite* panel = nullptr;
  std::array<eng::Sprite*, decoration::kCategoryCount> icons{};
  eng::ui::Button* closeButton = nullptr;
  int decoratedCount = 0;
  void BuildOverlayAndShare();
  void BuildLimbs();
  void BuildStrip();
  void BuildCloseAndIcons();
  void OpenCategory(int category);
  void Share();
  void SelectItem(eng::ui::Button* sender, int item);
  void CloseItem(eng::ui::Widget* sender, eng::ui::TouchEventType type);
  float LimbRaise() const;  // the limbs and pieces: the hands move down by iGapY, the feet up
};

}  // namespace wedding
