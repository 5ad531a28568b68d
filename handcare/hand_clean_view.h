// Hand and leg cleaning (scene numbers 2 and 3, chosen by isHand): the bride's hand or leg in the
// middle, a tool panel below. The player pours foam on a cream spot and rubs it in, showers it
// off, dries the drops with a towel, paints a turmeric mask, showers and dries again, and on the
// leg files the dirt off the five toe nails. Erasing steps rub a snapshot of the limb away so the
// next look beneath shows through. After the last tool the overlay's next button shows.
#pragma once
#include <memory>
#include <vector>

#include "core/game_layer.h"
#include "core/tools/hand_tools.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "handcare/hand_clean_layout.h"

namespace wedding {

class HintAnimation;

class HandCleanView : public GameLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  void visitCharacter();
  void addDummyPoint();
  void nextTools();
  void HandHint(eng::Vec2 position, int kind);
  void FoamAction();

  // Read-only views of the scene for its tests.
  int stepNumber() const { return stepNo; }
  int toolInHand() const { return kit.inHand(); }
  bool isRubPhase() const { return isFirstStep; }
  const HandTools& tools() const { return kit; }
  size_t dummyPointsLeft() const { return kit.points().remaining(); }
  eng::RenderTexture* snapshotTexture() const { return kit.snapshot().texture(); }
  HintAnimation* hints() const { return overlay; }
  eng::Sprite* limbNode() const { return limb; }
  eng::Sprite* scratchNode() const { return scratches; }
  eng::Sprite* dirtNode() const { return dirtLayer; }
  eng::Sprite* foamNode() const { return foamLayer; }
  eng::Sprite* creamNode() const { return creamSpot; }
  eng::Sprite* hintHand() const { return kit.hint().sprite(); }
  eng::Sprite* hitArea() const { return kit.hitAreaNode(); }
  eng::Node* progressNode() const { return progressBack; }
  float filePercent() const { return progressBar ? progressBar->getPercentage() : 0.0f; }
  const std::vector<eng::Sprite*>& dropNodes() const { return waterDrops; }
  const std::vector<eng::Sprite*>& nailDirtNodes() const { return nailDirts; }
  int wipedOrFiled() const { return doneCount; }

 protected:
  void setup() override;
  bool TouchBegan(eng::Touch* touch) override;
  void TouchMoved(eng::Touch* touch) override;
  void TouchEnded(eng::Touch* touch) override;

 private:
  // set-up, in the order of the layer stack
  std::vector<ToolRow> toolRows();
  void createLimb();
  void createPanelAndTrays();
  void createEffects();

  // what the tools do
  void rub();
  void erasingDone(int k);
  void pourCream();
  void TowelAction();
  void NailFileAction();
  void completeTowel();
  void fileNail(eng::Sprite* dirt);
  void completeNailFile();
  void praise();

  // the step sequence
  void changeTrays(std::vector<int> out, std::vector<int> in, int parkAfterOut, int active,
                   eng::Vec2 hint, int hintKind, int nextStep);
  void endActivity();

  HintAnimation* overlay = nullptr;
  eng::Sprite* background = nullptr;
  eng::Sprite* limb = nullptr;
  eng::Sprite* scratches = nullptr;
  eng::Sprite* dirtLayer = nullptr;
  std::vector<eng::Sprite*> nails;
  std::vector<eng::Sprite*> nailDirts;
  eng::Sprite* foamLayer = nullptr;
  eng::Sprite* creamSpot = nullptr;
  std::vector<eng::Sprite*> waterDrops;
  eng::Sprite* panel = nullptr;
  HandTools kit;  // trays, tools, toolRest, snapshot, dummy points, hit area, pointing hand
  eng::ParticleSystem* showerSpray = nullptr;
  eng::Sprite* progressBack = nullptr;
  eng::ProgressTimer* progressBar = nullptr;

  int stepNo = 1;
  int doneCount = 0;
  bool isFirstStep = false;
  bool isBubbling = false;
};

}  // namespace wedding
