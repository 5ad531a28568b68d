// Hand and leg cleaning (scene numbers 2 and 3, chosen by isHand): the bride's hand or leg in the
// middle, a tool panel below. The player pours foam on a cream spot and rubs it in, showers it
// off, dries the drops with a towel, paints a turmeric mask, showers and dries again, and on the
// leg files the dirt off the five toe nails. Erasing steps rub a snapshot of the limb away so the
// next look beneath shows through. After the last tool the overlay's next button shows.
#pragma once
#include <memory>
#include <vector>

#include "activity/tool_activity.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace wedding {

class LimbCleanView : public ToolActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  // The scene's own state, for its tests.
  bool isRubPhase() const { return isRubbing; }
  int wipedOrFiled() const { return doneCount; }

 protected:
  void build() override;
  bool ownMove(eng::Vec2 point) override;
  void beforeSnapshot() override;
  void showHint(eng::Vec2 at, int kind) override;
  void lastStepDone() override;

 private:
  std::vector<ToolRow> toolRows();
  void createLimb();
  void createPanelAndTrays();
  void createEffects();

  void rub(eng::Vec2 point);
  void erasingDone(int k);
  void pourFoam();
  void pourCream();
  void wipeDrop();
  void completeTowel();
  void fileNails();
  void fileNail(eng::Sprite* dirt);
  void completeNailFile();
  void nextStep();
  void endActivity();

  eng::Sprite* background = nullptr;
  eng::Sprite* limb = nullptr;
  eng::Sprite* scratches = nullptr;
  eng::Sprite* dirt = nullptr;
  eng::Sprite* foam = nullptr;
  eng::Sprite* cream = nullptr;
  std::vector<eng::Sprite*> nailDirts;
  std::vector<eng::Sprite*> waterDrops;
  eng::ParticleSystem* showerSpray = nullptr;
  eng::Sprite* progressBack = nullptr;
  eng::ProgressTimer* progressBar = nullptr;

  int doneCount = 0;
  bool isRubbing = false;  // the foam is on the limb and the finger rubs it in
  bool isBubbling = false;
};

}  // namespace wedding
