// The face spa's step sequence: trays slide out to the left and the next step's trays slide in
// from the right, the pointing hand shows the new tool, and after the fifth step the overlay's
// next button shows and the level progress is raised.
#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "overlay/hint_animation.h"
#include "spa/spa_view.h"

using namespace spa;

void SpaView::HandHint(eng::Vec2 position, int kind) {
  handHint->stopAllActions();
  handHint->setVisible(true);
  if (kind != 0) return;  // the face spa only uses the rub across the face
  // From the active tray, a jump to the forehead, then a rub across the forehead and the cheeks.
  handHint->runAction(eng::repeatForever(eng::seq(
      eng::rotateTo(0.0f, 0.0f), eng::place(position), eng::delayTime(0.5f),
      eng::spawn({eng::jumpTo(0.8f, {247, 776}, 100, 1), eng::rotateTo(0.8f, 30)}),
      eng::moveTo(0.4f, {392, 776}), eng::moveTo(0.4f, {230, 564}), eng::moveTo(0.4f, {392, 564}),
      eng::place(position))));
}

void SpaView::slideColumns(std::vector<int> out, std::vector<int> in,
                           std::function<void()> afterOut, std::function<void()> afterIn) {
  float w = WinSize().width;
  eng::Vec2 slide{-2 * w, 0};
  std::vector<eng::Node*> leaving, coming;
  for (int k : out) leaving.push_back(kit.trays[k]);
  for (int k : in) coming.push_back(kit.trays[k]);
  SlideTogether(leaving, slide, kSlideSeconds,
                [this, coming, slide, afterOut = std::move(afterOut), afterIn = std::move(afterIn)] {
                  if (afterOut) afterOut();
                  SlideTogether(coming, slide, kSlideSeconds, afterIn);
                });
}

void SpaView::nextTools() {
  float w = WinSize().width;
  eng::Sprite* shower = kit.trays[kShower];
  eng::Vec2 showerRest = rest(kShower);
  switch (stepNo) {
    case 1:
      slideColumns({kFoam, kShower}, {kMaskBrush1, kShower},
                   [=] { shower->setPosition(showerRest.x + 2 * w, showerRest.y); },
                   [this] {
                     kit.trays[kMaskBrush1]->setOpacity(tray::kActive);
                     stepNo = 2;
                     HandHint(withGap(kHintStart[1]), 0);
                   });
      break;
    case 2:
      slideColumns({kMaskBrush1, kShower}, {kSteamer, kPimpleRemover, kTweezer},
                   [=] {
                     shower->setPosition(showerRest.x + kShowerStepFourShift + 2 * w, showerRest.y);
                   },
                   [this] {
                     kit.trays[kSteamer]->setOpacity(tray::kActive);
                     HandHint(withGap(kHintStart[2]), 0);
                     stepNo = 3;
                   });
      break;
    case 3:
      slideColumns({kSteamer, kPimpleRemover, kTweezer}, {kMaskBrush2, kLemon, kShower}, {},
                   [this] {
                     kit.trays[kMaskBrush2]->setOpacity(tray::kActive);
                     HandHint(withGap(kHintStart[3]), 0);
                     stepNo = 4;
                   });
      break;
    case 4:
      slideColumns({kMaskBrush2, kLemon, kShower}, {kBlush}, {}, [this] {
        HandHint(withGap(kHintStart[4]), 0);
        kit.trays[kBlush]->setOpacity(tray::kActive);
        stepNo = 5;
      });
      break;
    case 5:
      SlideTogether({kit.trays[kBlush]}, {-2 * w, 0}, kSlideSeconds, [this] { endActivity(); });
      break;
    default:
      break;  // the activity is over
  }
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
