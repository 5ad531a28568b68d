// The mehndi scene (scene numbers 5 and 7): both hands or both feet, the left one the right one's
// mirror image. A design is chosen from a sliding panel (the even ones wait for a rewarded video)
// and previewed as a stain; the next button starts the painting: the cone paints the green
// paste over a faint guide, the lemon is dabbed on, a clock lets it dry, the shower washes the
// paste into the red stain and the towel dries the drops.
#pragma once
#include <memory>
#include <vector>

#include "activity/item_choice.h"
#include "activity/tool_activity.h"
#include "core/limb_layout.h"
#include "core/tools/drying_clock.h"

namespace wedding {

class MehndiView : public ToolActivity {
 public:
  static std::shared_ptr<eng::Scene> createScene(const SceneContext& context);
  void update(float) override { designs.poll(); }

 protected:
  void build() override;
  bool touchBegan(eng::Vec2 point) override;
  bool ownMove(eng::Vec2 point) override;
  void touchEnded(eng::Vec2 point) override;
  void beforeSnapshot() override { paste.setOpacity(100); }  // a faint guide in the snapshot
  // Beneath the snapshot the full paste, which the cone reveals.
  void afterSnapshot(int) override { paste.setOpacity(255); }
  void showHint(eng::Vec2, int) override {}
  void lastStepDone() override;

 private:
  std::vector<ToolRow> toolRows();
  void createLimbs();
  void createDesignPanel();
  void createTools();
  void fillPoints();
  void preview(int d);
  void startPainting();
  void shower(eng::Vec2 point);
  void completeLemon();
  void completeShower();
  void toolDone(int k);
  void completionBurst();
  std::string design(const char* pattern, int d) const;
  float lift() const {
    return limb() == Limb::kHand ? 0 : fit().gapY;
  }  // the legs' pictures carry the gap

  DesignChoice designs{this, 10};
  LimbPair stain, paste;
  eng::ParticleSystem* showerSpray = nullptr;
  DryingClock clock;
  std::vector<eng::Sprite*> waterDrops;
  eng::Rect limbArea;
  int washed = 0;  // how far the shower has turned the paste into the stain, 0 to 255
};

}  // namespace wedding
