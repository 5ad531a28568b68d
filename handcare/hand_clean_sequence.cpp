// The cleaning scene's step sequence: trays slide out to the left and the next step's trays
// slide in from the right, the pointing hand shows the new tool, and after the last tool (the
// second towel on the hand, the nail file on the leg) the overlay's next button shows and the
// level progress is raised.
#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "handcare/hand_clean_view.h"
#include "overlay/hint_animation.h"

namespace wedding {

using namespace clean;

void HandCleanView::HandHint(eng::Vec2 position, int kind) {
  HintHand& hand = kit.hint();
  switch (kind) {
    case 0: {  // from the tray, a jump onto the limb and a rub across it
      const auto& stops = kRubStops.get();
      hand.showRub(position, {stops.begin(), stops.end()});
      break;
    }
    case 1:  // the rub of the foam, to and fro over the limb
      hand.showSweep(kSweep.get()[0], kSweep.get()[1]);
      break;
    case 2:  // the nail file, to and fro over the big toe's nail
      hand.showRub(position, {kFileStops[0], kFileStops[1], kFileStops[0], kFileStops[1]});
      break;
    case 3:  // the foam bottle, from its tray onto the cream spot
      hand.showRub(position, {creamSpot->getPosition()});
      break;
    default:
      break;
  }
}

void HandCleanView::changeTrays(std::vector<int> out, std::vector<int> in, int parkAfterOut,
                                int active, eng::Vec2 hint, int hintKind, int nextStep) {
  const float w = WinSize().width;
  auto afterOut = [this, parkAfterOut, w] {
    if (parkAfterOut < 0) return;
    // Back to its place right of the window, for the step it returns in.
    kit.tray(parkAfterOut)->setPosition(kit.rest(parkAfterOut).x + w, kit.rest(parkAfterOut).y);
  };
  kit.changeTrays(out, in, {-w, 0}, kSlideSeconds, afterOut,
                  [this, active, hint, hintKind, nextStep] {
                    kit.setState(active, TrayState::kActive);
                    HandHint(hint, hintKind);
                    stepNo = nextStep;
                  });
}

void HandCleanView::nextTools() {
  switch (stepNo) {
    case 1:  // after the first shower: the towel
      changeTrays({kNoTool, kFoamBottle, kShower}, {kTowel}, kShower, kTowel, withGap(kHintTowel1),
                  0, 2);
      break;
    case 2:  // after the first towel: the mask brush with its bowl, and the shower
      changeTrays({kTowel}, {kMaskBowl, kMaskBrush, kShower}, kTowel, kMaskBrush,
                  withGap(kHintBrush), 0, 3);
      break;
    case 3:  // after the second shower: the towel again
      changeTrays({kMaskBowl, kMaskBrush, kShower}, {kTowel}, -1, kTowel, withGap(kHintTowel2), 0,
                  4);
      break;
    case 4:
      if (isHand) {  // the second towel was the last tool
        kit.slide({kTowel}, {-WinSize().width, 0}, kSlideSeconds);
        endActivity();
      } else {  // the nail file for the toe nails
        changeTrays({kTowel}, {kNailFile}, -1, kNailFile, withGap(kHintFile), 2, 5);
      }
      break;
    default:
      break;
  }
}

void HandCleanView::endActivity() {
  const eng::Size win = WinSize();
  if (overlay) {
    overlay->nextButton()->setScale(1.0f);
    overlay->ShowNextButton(0);
    overlay->ResetParticle(true, {win.width / 2, win.height / 2}, 0);
  }
  ApplyCompletionRule(SelectedLevel);
}

}  // namespace wedding
