// The dress-up activity: the bride as the dressed figure (her chosen dress with the face from the
// makeup scene), a mirrored panel on the left with four category icons (the dress, earrings,
// head jewellery and necklace) and a panel that slides in from the right with the category's
// ten items. Half of the items wait for a rewarded video. When all four categories have been
// used the activity celebrates once; the overlay's next button is there from the start, and the
// share button captures the dressed bride.
#pragma once
#include <memory>

#include "activity/choice_activity.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "look/dressed_figure.h"
#include "look/girl_dressup_layout.h"

namespace wedding {

class GirlDressup : public ChoiceActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene(const SceneContext& context);

  GirlDressup()
      : ChoiceActivity(dressup::kCategories, 10, LockTable::Free::EvenItems,
                       RewardUnlock::AfterGrant::KeepWatching) {}

 protected:
  void build() override;
  bool touchBegan(eng::Vec2 point) override;
  void chooseItem(eng::ui::Button* button, int item) override;
  void celebrate() override;
  // The dress carries the face.
  std::vector<eng::Node*> sharedNodes() override { return {background, bride.dress}; }

 private:
  void createButtons();
  void createLeftPanel();
  void createRightPanel();
  void chooseCategory(int category);
  void refreshList();
  void applyItem(int category, int item);

  eng::Sprite* background = nullptr;
  DressedFigure bride;
  eng::Sprite* leftPanel = nullptr;
  eng::Sprite* rightPanel = nullptr;
};

}  // namespace wedding
