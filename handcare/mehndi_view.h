// The mehndi scene (scene numbers 5 and 7): both hands, or both feet, side by side, the left one
// the mirror image of the right. The player picks one of ten designs from a sliding panel (the
// even ones wait for a rewarded video) and sees it previewed as a stain on both limbs; the next
// button then starts the painting: the cone paints the design as green paste over a faint guide,
// the lemon is dabbed over it, a clock lets it dry, the shower washes the paste into the red
// stain and the towel dries the drops. Then the overlay's next button shows.
#pragma once
#include <memory>
#include <vector>

#include "activity/tool_activity.h"
#include "core/item_strip.h"
#include "core/limb_layout.h"
#include "core/lock_table.h"
#include "core/reward_unlock.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace wedding {

class MehndiView : public ToolActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  void update(float dt) override;

  // The scene's own state, for its tests.
  bool isDesignFree(int d) const { return designLocks.isFree(1, d); }
  int doneDrops() const { return doneCount; }
  eng::Rect showerArea() const { return limbArea; }

 protected:
  void build() override;
  bool touchBegan(eng::Vec2 point) override;
  bool ownMove(eng::Vec2 point) override;
  void touchEnded(eng::Vec2 point) override;
  void beforeSnapshot() override;
  void afterSnapshot(int tool) override;
  void showHint(eng::Vec2, int) override {}

 private:
  // set-up, in the order of the layer stack
  void createLimbs();
  void createDesignPanel();
  void createTools();
  void decorateTools();
  void createClock();
  void createWaterDrops();
  void createCover();
  std::vector<ToolRow> toolRows();
  void selectItem(eng::ui::Button* button);
  void startPainting();
  void fillPoints();
  void toolDone(int k);

  // what the tools do beyond being carried, erasing and covering
  void shower(eng::Vec2 point);
  void wipeDrop();
  void completeCone();
  void completeLemon();
  void completeShower();
  void completeTowel();
  void turnClock();
  void endActivity();
  void completionBurst();
  void slideIn(std::vector<int> trays, float wait);
  int limbKind() const;

  eng::Sprite* nextButton = nullptr;
  eng::Sprite* background = nullptr;
  LimbPair limb, stain, paste, nail;
  eng::Sprite* panel = nullptr;
  ItemStrip* designPanel = nullptr;
  LockTable designLocks{1, 10, LockTable::Free::OddItems};
  RewardUnlock reward{this, [this] { freeAllDesigns(); }};
  eng::ParticleSystem* lemonJuice = nullptr;
  eng::ParticleSystem* showerSpray = nullptr;
  eng::Sprite* clock = nullptr;
  eng::Sprite* clockHand = nullptr;
  std::vector<eng::Sprite*> waterDrops;
  eng::Rect limbArea;
  int doneCount = 0;

  void freeAllDesigns();
};

}  // namespace wedding
