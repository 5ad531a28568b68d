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
  static std::shared_ptr<eng::Scene> createScene(const SceneContext& context);
  HandDecoration()
      : ChoiceActivity(decoration::kCategoryCount, decoration::kItemCount,
                       LockTable::Free::OddItems, RewardUnlock::AfterGrant::StopWatching,
                       ItemPress::AlwaysFeedback) {}

 protected:
  void build() override;
  bool touchBegan(eng::Vec2 point) override;
  void chooseItem(eng::ui::Button* button, int item) override;
  void closeTapped() override;
  void celebrate() override;
  std::vector<eng::Node*> sharedNodes() override { return {background, this}; }

 private:
  void buildShare();
  void buildLimbs();
  void buildStrip();
  void buildIcons();
  void openStrip(int category);
  void slideIcons(eng::Vec2 by);

  eng::Sprite* background = nullptr;
  std::array<LimbPair, decoration::kCategoryCount> jewellery{};
};

}  // namespace wedding
