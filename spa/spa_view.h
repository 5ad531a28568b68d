// The face spa (scene number 4): the bride's face above, a tool panel below, five steps of one
// to three tools each, all laid down in spa_tables.h; this class keeps the spa's own rules.
#pragma once
#include <memory>

#include "activity/tool_activity.h"
#include "core/tools/build_up.h"
#include "core/tools/drop_set.h"
#include "core/tools/drying_clock.h"
#include "core/tools/target_set.h"
#include "spa/spa_layout.h"

namespace wedding {

class SpaView : public ToolActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene(const SceneContext& context);

 protected:
  void build() override;
  void beforeSnapshot() override;
  void showHint(eng::Vec2 at, int kind) override { showHintRow(at, kind); }
  void lastStepDone() override { slideOutAndFinish({spa::kBlush}, spa::kFoamPos); }

 private:
  void createFace();
  void createPanelAndEffects();
  void hookErasing(std::vector<ToolRow>& rows);
  void hookCounting(std::vector<ToolRow>& rows);
  void erasingDone(int k);
  void sweat(float percent);
  void steamed();
  void pluckHair(int i);
  void lemonsOnEyes();
  void praiseFace() { praise(spa::kFoamPos); }

  eng::Sprite* background = nullptr;
  std::vector<eng::Sprite*> eyeDarks;
  eng::ParticleSystem* pimplePop = nullptr;
  DropSet drops;
  TargetSet pimples, hairs;
  Rings rings;
  BuildUp blush;
  DryingClock clock;
  unsigned clockTick = 0;  // its sound while the hand turns
  PlaceSet lemons;         // slices from the plate onto the eyes
};

}  // namespace wedding
