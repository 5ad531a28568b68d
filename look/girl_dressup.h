// The dress-up activity: the bride as the dressed figure (her chosen dress with the face from the
// makeup scene), a mirrored panel on the left with four category icons (the dress, earrings,
// head jewellery and necklace) and a panel that slides in from the right with the category's
// ten items. Half of the items wait for a rewarded video. When all four categories have been
// used the activity celebrates once; the overlay's next button is there from the start, and the
// share button captures the dressed bride.
#pragma once
#include <array>
#include <memory>

#include "activity/choice_activity.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "look/dressed_figure.h"

namespace wedding {

class GirlDressup : public ChoiceActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  static constexpr int kCategories = 4;  // 1 the dress, 2..4 makeup categories 7, 9 and 10
  static constexpr int kCelebratedTag = 10;
  // The look-record slot a category writes: the dress, earrings, head jewellery, necklace.
  static constexpr std::array<int, kCategories + 1> kSlotOf{0, 12, 7, 9, 10};

  GirlDressup()
      : ChoiceActivity(kCategories, 10, LockTable::Free::EvenItems,
                       RewardUnlock::AfterGrant::KeepWatching) {}

  void SelectItem(eng::ui::Button* sender);
  void ViewComplete();

  // Read-only views for tests and screenshots.
  const DressedFigure& figure() const { return bride; }
  eng::Sprite* icon(int category) const;
  bool isUsed(int category) const;

 protected:
  void build() override;
  bool touchBegan(eng::Vec2 point) override;

 private:
  void createButtons();
  void createLeftPanel();
  void createRightPanel();
  void Share();
  void ChooseCategory(int category);
  void RefreshList();
  void ApplyItem(int category, int item);

  eng::Sprite* background = nullptr;
  eng::Sprite* nextAnchor = nullptr;  // never shown: the share button sits beside its place
  eng::Sprite* shareButton = nullptr;
  DressedFigure bride;
  eng::Sprite* leftPanel = nullptr;
  std::array<eng::Sprite*, kCategories + 1> icons{};  // index 1..4
  eng::Sprite* rightPanel = nullptr;
  std::array<bool, kCategories + 1> used{};
};

}  // namespace wedding
