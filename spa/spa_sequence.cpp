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
  // The face spa only uses the rub across the face: from the active tray a jump to the
  // forehead, then across the forehead and the cheeks.
  if (kind == 0) kit.hint().showRub(position, {{247, 776}, {392, 776}, {230, 564}, {392, 564}});
}

void SpaView::nextTools() {
  if (stepNo < 1 || stepNo > kStepCount) return;  // the activity is over
  const float w = WinSize().width;
  if (stepNo == kStepCount) {
    kit.slide({kBlush}, {-2 * w, 0}, kSlideSeconds, [this] { endActivity(); });
    return;
  }
  // The shower tray leaves with the first and the second step and waits two widths to the right
  // for the step it comes back in (25 further right from the second step on).
  std::function<void()> afterOut;
  if (stepNo <= 2) {
    eng::Sprite* shower = kit.tray(kShower);
    const eng::Vec2 rest = kit.rest(kShower);
    const eng::Vec2 at{rest.x + (stepNo == 2 ? kShowerStepFourShift : 0) + 2 * w, rest.y};
    afterOut = [shower, at] { shower->setPosition(at); };
  }
  const int next = stepNo + 1;
  kit.changeTrays(kStepTrays[stepNo - 1].trays, kStepTrays[next - 1].trays, {-2 * w, 0},
                  kSlideSeconds, afterOut, [this, next] {
                    kit.setState(kStepTrays[next - 1].first, TrayState::kActive);
                    HandHint(withGap(kHintStart[next - 1]), 0);
                    stepNo = next;
                  });
}

void SpaView::endActivity() {
  stepNo = 6;
  if (overlay) {
    overlay->FinishActivity(foamLayer->getPosition());  // the closing burst over the face
  } else {
    ApplyCompletionRule(SelectedLevel);  // the level is done even without its overlay
  }
}

void SpaView::praise() {
  if (overlay) overlay->Praise(foamLayer->getPosition());
}

}  // namespace wedding
