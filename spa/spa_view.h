// The face spa (scene number 4): the bride's face above, a tool panel below, five steps of one
// to three tools each. Erasing tools rub a snapshot of the face away so the next look beneath
// shows through; counting tools remove pimples and stray hairs one by one; the steamer fills a
// bar while it is held over the face; lemon slices rest on the eyes while a clock runs; the
// blush brush fades the blush in. After the fifth step the overlay's next button shows.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/game_layer.h"
#include "core/tools/frame_ticker.h"
#include "core/tools/hand_tools.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "spa/spa_layout.h"

namespace wedding {

class HintAnimation;

class SpaView : public GameLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  void addWaterDrops();
  void visitCharacter();
  void addDummyPoint();
  void nextTools();
  void HandHint(eng::Vec2 position, int kind);

  void CreamAction();
  void SteamerAction();
  void PimpleAction();
  void TwizzerAction();
  void LemonAction();
  void BlushAction();

  // Read-only views of the scene for its tests and tools.
  int stepNumber() const { return stepNo; }
  int toolInHand() const { return kit.inHand(); }
  const ToolSet& toolSet() const { return kit.toolSet(); }
  size_t dummyPointsLeft() const { return kit.points().remaining(); }
  float steamPercent() const { return progressBar ? progressBar->getPercentage() : 0.0f; }
  bool isSteaming() const { return steamTicker && steamTicker->isTicking(); }
  eng::RenderTexture* snapshotTexture() const { return kit.snapshot().texture(); }
  HintAnimation* hints() const { return overlay; }
  eng::Sprite* faceNode() const { return character; }
  eng::Sprite* foamNode() const { return foamLayer; }
  eng::Sprite* dirtNode() const { return dirtLayer; }
  eng::Sprite* noseDirtNode() const { return noseDirt; }
  eng::Sprite* blushNode() const { return blushTarget; }
  eng::Sprite* hintHand() const { return kit.hint().sprite(); }
  eng::Sprite* hitArea() const { return kit.hitAreaNode(); }
  eng::Sprite* eyeDark(int i) const { return i == 0 ? eyeDarkLeft : eyeDarkRight; }
  eng::Sprite* eyeLemon(int n) const { return eyeLemons[n - 1]; }
  eng::Sprite* plateLemon(int n) const { return plateLemons[n - 1]; }
  const std::vector<eng::Sprite*>& pimpleNodes() const { return pimples; }
  const std::vector<eng::Sprite*>& hairNodes() const { return eyebrowHairs; }
  const std::vector<eng::Sprite*>& indicatorNodes() const { return indicators; }
  const std::vector<eng::Sprite*>& dropNodes() const { return waterDrops; }
  eng::Sprite* clockNode() const { return clock; }
  eng::Node* progressNode() const { return progressBack; }

 protected:
  void setup() override;
  bool TouchBegan(eng::Touch* touch) override;
  void TouchMoved(eng::Touch* touch) override;
  void TouchEnded(eng::Touch* touch) override;

 private:
  // set-up, in the order of the layer stack
  void createFace();
  void createPimples();
  void createFaceLayers();
  void createPanelAndTrays();
  void decorateTray(int k);
  void createEffectsAndClock();
  std::vector<eng::Vec2> shuffledPimplePoints() const;

  // the tool table and what the tools do beyond carrying, erasing and covering
  std::vector<ToolRow> toolRows();
  void addErasingRows(std::vector<ToolRow>& rows);
  void addCountingRows(std::vector<ToolRow>& rows);
  void showRings(const std::vector<eng::Sprite*>& targets);
  void hideRings();
  void pickLemon();

  // the step sequence
  void endActivity();
  void praise();

  // completions
  void completeErasingStep(int k);
  void completeSteamer();
  void completePimples();
  void completeHairs();
  void restLemons();
  void completeBlush();

  HintAnimation* overlay = nullptr;
  eng::Sprite* background = nullptr;
  eng::Sprite* character = nullptr;
  eng::Sprite* noseDirt = nullptr;
  eng::Sprite* dirtLayer = nullptr;
  eng::Sprite* foamLayer = nullptr;
  eng::Sprite* eyeDarkLeft = nullptr;
  eng::Sprite* eyeDarkRight = nullptr;
  std::vector<eng::Sprite*> pimples;
  std::vector<eng::Sprite*> eyebrowHairs;
  std::vector<eng::Sprite*> indicators;
  std::vector<eng::Sprite*> waterDrops;
  eng::Sprite* blushTarget = nullptr;
  eng::Sprite* eyeLemons[2] = {nullptr, nullptr};
  eng::Sprite* plateLemons[2] = {nullptr, nullptr};
  eng::Sprite* panel = nullptr;
  HandTools kit;  // trays, hand tools, snapshot, dummy points, hit area and pointing hand
  eng::ParticleSystem* showerSpray = nullptr;
  eng::ParticleSystem* steamPuff = nullptr;
  eng::ParticleSystem* toolStar = nullptr;
  eng::ParticleSystem* pimplePop = nullptr;
  eng::Sprite* progressBack = nullptr;
  eng::ProgressTimer* progressBar = nullptr;
  eng::Sprite* clock = nullptr;
  eng::Sprite* clockHand = nullptr;
  FrameTicker* steamTicker = nullptr;

  int stepNo = 1;
  int doneCount = 0;
  int pickedLemon = 1;
  bool isFirstStep = false;
  bool isBubbling = false;
  eng::Rect faceRect;
};

}  // namespace wedding
