// The face spa (scene number 4): the bride's face above, a tool panel below, five steps of one
// to three tools each. Erasing tools rub a snapshot of the face away so the next look beneath
// shows through; counting tools remove pimples and stray hairs one by one; the steamer fills a
// bar while it is held over the face; lemon slices rest on the eyes while a clock runs; the
// blush brush fades the blush in. After the fifth step the overlay's next button shows.
#pragma once
#include <memory>
#include <vector>

#include "activity/tool_activity.h"
#include "core/tools/frame_ticker.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace wedding {

class SpaView : public ToolActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene(const SceneContext& context);

  bool isSteaming() const { return steamTicker && steamTicker->isTicking(); }

 protected:
  void build() override;
  void beforeSnapshot() override;
  void afterSnapshot(int tool) override;
  void showHint(eng::Vec2 at, int kind) override;
  void lastStepDone() override;

 private:
  // set-up, in the order of the layer stack
  void createFace();
  void createPimples();
  void createPanelAndTrays();
  void decorateTray(int k);
  void decorateTool(int k);
  void createEffectsAndClock();
  std::vector<eng::Vec2> shuffledPimplePoints() const;

  // the tool table and what the tools do beyond carrying, erasing and covering
  std::vector<ToolRow> toolRows();
  void addErasingRows(std::vector<ToolRow>& rows);
  void addCountingRows(std::vector<ToolRow>& rows);
  void showRings(const std::vector<eng::Sprite*>& targets, const std::vector<bool>& done);
  void hideRings();
  void pickLemon();
  void rubFoam();
  void steam();
  void takePimple();
  void pluckHair();
  void restLemon();
  void brushBlush();

  void nextStep();
  void praiseFace();
  void completeErasingStep(int k);
  void completeSteamer();
  void completePimples();
  void completeHairs();
  void restLemons();
  void completeBlush();

  eng::Sprite* background = nullptr;
  eng::Sprite* noseDirt = nullptr;
  eng::Sprite* dirt = nullptr;
  eng::Sprite* foam = nullptr;
  eng::Sprite* blush = nullptr;
  std::vector<eng::Sprite*> eyeDarks;
  std::vector<eng::Sprite*> pimples;
  std::vector<eng::Sprite*> hairs;
  std::vector<eng::Sprite*> rings;
  std::vector<eng::Sprite*> waterDrops;
  eng::Sprite* eyeLemons[2] = {nullptr, nullptr};
  eng::Sprite* plateLemons[2] = {nullptr, nullptr};
  eng::ParticleSystem* showerSpray = nullptr;
  eng::ParticleSystem* steamPuff = nullptr;
  eng::ParticleSystem* pimplePop = nullptr;
  eng::Sprite* progressBack = nullptr;
  eng::ProgressTimer* progressBar = nullptr;
  eng::Sprite* clock = nullptr;
  eng::Sprite* clockHand = nullptr;
  FrameTicker* steamTicker = nullptr;

  std::vector<bool> pimpleTaken, hairPlucked;
  int doneCount = 0;
  int pickedLemon = 1;
  bool isBubbling = false;
};

}  // namespace wedding
