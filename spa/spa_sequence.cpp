// The face spa's step sequence: trays slide out to the left and the next step's trays slide in
// from the right, the pointing hand shows the new tool, and after the fifth step the overlay's
// next button shows and the level progress is raised.
#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "overlay/hint_animation.h"
#include "spa/spa_view.h"

namespace wedding {

using namespace spa;

namespace {

// The trays of each step, in the order they slide, and the one that is active as it begins.
struct StepTrays {
  std::vector<int> trays;
  int first;
};
constexpr int kStepCount = 5;
const StepTrays kStepTrays[kStepCount] = {
    {{kFoam, kShower}, kFoam},
    {{kMaskBrush1, kShower}, kMaskBrush1},
    {{kSteamer, kPimpleRemover, kTweezer}, kSteamer},
    {{kMaskBrush2, kLemon, kShower}, kMaskBrush2},
    {{kBlush}, kBlush},
};

}  // namespace

void SpaView::HandHint(eng::Vec2 position, int kind) {
  handHint->stopAllActions();
  handHint->setVisible(true);
  if (kind != 0) return;  // the face spa only uses the rub across the face
  // From the active tray, a jump to the forehead, then a rub across the forehead and the cheeks.
  handHint->runAction(eng::repeatForever(
      eng::seq(eng::rotateTo(0.0f, 0.0f), eng::place(position), eng::delayTime(0.5f),
               eng::spawn({eng::jumpTo(0.8f, {247, 776}, 100, 1), eng::rotateTo(0.8f, 30)}),
               eng::moveTo(0.4f, {392, 776}), eng::moveTo(0.4f, {230, 564}),
               eng::moveTo(0.4f, {392, 564}), eng::place(position))));
}

void SpaView::slideColumns(std::vector<int> out, std::vector<int> in,
                           std::function<void()> afterOut, std::function<void()> afterIn) {
  float w = WinSize().width;
  eng::Vec2 slide{-2 * w, 0};
  std::vector<eng::Node*> leaving, coming;
  for (int k : out) leaving.push_back(kit.trays[k]);
  for (int k : in) coming.push_back(kit.trays[k]);
  SlideTogether(
      leaving, slide, kSlideSeconds,
      [this, coming, slide, afterOut = std::move(afterOut), afterIn = std::move(afterIn)] {
        if (afterOut) afterOut();
        SlideTogether(coming, slide, kSlideSeconds, afterIn);
      });
}

void SpaView::nextTools() {
  if (stepNo < 1 || stepNo > kStepCount) return;  // the activity is over
  const float w = WinSize().width;
  if (stepNo == kStepCount) {
    SlideTogether({kit.trays[kBlush]}, {-2 * w, 0}, kSlideSeconds, [this] { endActivity(); });
    return;
  }
  // The shower tray leaves with the first and the second step and waits two widths to the right
  // for the step it comes back in (25 further right from the second step on).
  std::function<void()> afterOut;
  if (stepNo <= 2) {
    eng::Sprite* shower = kit.trays[kShower];
    const eng::Vec2 at{rest(kShower).x + (stepNo == 2 ? kShowerStepFourShift : 0) + 2 * w,
                       rest(kShower).y};
    afterOut = [shower, at] { shower->setPosition(at); };
  }
  const int next = stepNo + 1;
  slideColumns(kStepTrays[stepNo - 1].trays, kStepTrays[next - 1].trays, afterOut, [this, next] {
    kit.trays[kStepTrays[next - 1].first]->setOpacity(tray::kActive);
    HandHint(withGap(kHintStart[next - 1]), 0);
    stepNo = next;
  });
}

void SpaView::endActivity() {
  stepNo = 6;
  if (overlay) {
    overlay->ShowNextButton(0);
    overlay->ResetParticle(true, kParked, 0);
  }
  ApplyCompletionRule(SelectedLevel);
}

void SpaView::praise() {
  if (!overlay) return;
  overlay->ResetParticle(false, foamLayer->getPosition(), 0);
  overlay->Appriciations(0);
}

}  // namespace wedding
