// The mehndi scene (scene numbers 5 and 7): both hands, or both feet, side by side, the left one
// the mirror image of the right. The player picks one of ten designs from a sliding panel (the
// even ones wait for a rewarded video) and sees it previewed as a stain on both limbs; the next
// button then starts the painting: the cone paints the design as green paste over a faint guide,
// the lemon is dabbed over it, a clock lets it dry, the shower washes the paste into the red
// stain and the towel dries the drops. Then the overlay's next button shows.
#pragma once
#include <memory>
#include <vector>

#include "core/game_layer.h"
#include "core/item_strip.h"
#include "core/limb_layout.h"
#include "core/lock_table.h"
#include "core/reward_unlock.h"
#include "core/tools/hand_tools.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace wedding {

class HintAnimation;

class MehndiView : public GameLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  // Design button `button` was tapped (the finger lifted on it).
  void SelectItem(eng::ui::Button* button);
  void visitMehndi();
  void DummyPushBack();
  void ToolDone(int k);
  void update(float dt) override;

  bool isDesignFree(int d) const { return designLocks.IsFree(1, d); }

  // Read-only views for the tests.
  int toolInHand() const { return kit.inHand(); }
  int doneDrops() const { return doneCount; }
  const HandTools& tools() const { return kit; }
  size_t dummyPointsLeft() const { return kit.points().remaining(); }
  HintAnimation* hints() const { return overlay; }
  eng::Sprite* next() const { return nextButton; }
  ItemStrip* designs() const { return designPanel; }
  const LimbPair& limbs() const { return limb; }
  const LimbPair& stains() const { return stain; }
  const LimbPair& pastes() const { return paste; }
  const std::vector<eng::Sprite*>& drops() const { return waterDrops; }
  eng::Sprite* clockNode() const { return clock; }
  eng::Rect showerArea() const { return limbArea; }

 protected:
  void setup() override;
  bool TouchBegan(eng::Touch* touch) override;
  void TouchMoved(eng::Touch* touch) override;
  void TouchEnded(eng::Touch* touch) override;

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

  // what the tools do beyond being carried, erasing and covering
  void ShowerAction();
  void TowelAction();
  void completeCone();
  void completeLemon();
  void completeShower();
  void completeTowel();
  void turnClock();
  void endActivity();
  void completionBurst();
  void slideIn(std::vector<int> trays, float wait);
  int limbKind() const;

  HintAnimation* overlay = nullptr;
  eng::Sprite* nextButton = nullptr;
  eng::Sprite* background = nullptr;
  LimbPair limb, stain, paste, nail;
  eng::Sprite* panel = nullptr;
  ItemStrip* designPanel = nullptr;
  LockTable designLocks{1, 10, LockTable::Free::OddItems};
  RewardUnlock reward{this, [this] { freeAllDesigns(); }};
  HandTools kit;  // trays, hand tools, snapshot, coverage points, hit area and stamp mark
  eng::ParticleSystem* lemonJuice = nullptr;
  eng::ParticleSystem* showerSpray = nullptr;
  eng::Sprite* clock = nullptr;
  eng::Sprite* clockHand = nullptr;
  std::vector<eng::Sprite*> waterDrops;
  eng::Rect limbArea;
  int finishMargin = 5;
  int doneCount = 0;

  void freeAllDesigns();
};

}  // namespace wedding
