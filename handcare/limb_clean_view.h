// Hand and leg cleaning (scene numbers 2 and 3): foam poured on a cream spot and rubbed in, the
// shower, the towel, a turmeric mask, shower and towel again, and on the leg the nail file.
// Erasing steps rub a snapshot of the limb away so the next look beneath shows through.
#pragma once
#include <memory>
#include <vector>

#include "activity/tool_activity.h"

namespace wedding {

class LimbCleanView : public ToolActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene(const SceneContext& context);

 protected:
  void build() override;
  bool ownMove(eng::Vec2 point) override;
  void beforeSnapshot() override;
  void showHint(eng::Vec2 at, int kind) override { showHintRow(at, kind); }
  void lastStepDone() override;

 private:
  std::vector<ToolRow> toolRows();
  void createLimb();
  void createPanelAndEffects();
  void rub(eng::Vec2 point);
  void erasingDone(int k);
  void pourFoam();
  void towelDone();
  void fileNail(size_t i);
  void completeNailFile();

  std::vector<eng::Sprite*> nailDirts, waterDrops;
  std::vector<int> dirtLeft;  // each nail's dirt, 255 down to 0
  eng::ParticleSystem* showerSpray = nullptr;
  ProgressBar file;
  int doneCount = 0;       // nails filed clean
  bool isRubbing = false;  // the foam is on the limb and the finger rubs it in
  bool isBubbling = false;
};

}  // namespace wedding
