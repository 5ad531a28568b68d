// The face spa's three touch handlers: take the tool of the active tray, drag it over the face
// with its offsets, and put it back on its tray when the finger lifts.
#include "core/helpers.h"
#include "engine/action.h"
#include "spa/spa_view.h"

namespace wedding {

using namespace spa;

bool SpaView::TouchBegan(eng::Touch*) {
  prevPoint = touchPoint;
  int k = kit.pickableAt(touchPoint);
  if (k >= 0) pickUp(k);
  return true;  // the touch is always taken; with no tool its moves do nothing
}

void SpaView::pickUp(int k) {
  handHint->setVisible(false);
  PlayEffect("Tap Button New.mp3");
  toolNo = k;
  eng::Sprite* t = kit.trays[k];
  t->setVisible(false);
  switch (k) {
    case kFoam:
    case kMaskBrush1:
    case kMaskBrush2:
    case kBlush:
      // The tray's extras (plate, bowl, powder) stay; only the tool leaves it.
      t->setVisible(true);
      t->setOpacity(tray::kInHand);
      break;
    case kShower:
      showerSpray->setVisible(true);
      effectId = PlayEffect("Spa_shower.mp3", true);
      break;
    case kSteamer:
      progressBack->setVisible(true);
      steamTicker->start();
      effectId = PlayEffect("Spa_steamer.mp3", true);
      break;
    case kPimpleRemover:
      for (int i = 0; i < kPimpleCount; ++i) {
        if (pimples[i]->getOpacity() == 255) indicators[i]->setVisible(true);
      }
      break;
    case kTweezer:
      for (int i = 0; i < kHairCount; ++i) {
        if (eyebrowHairs[i]->getOpacity() == 255) indicators[i]->setVisible(true);
      }
      break;
    case kLemon:
      t->setVisible(true);
      break;
    default:
      break;
  }
  kit.tools[k]->setPosition(touchPoint + kOffsets[k].pickUp);
  if (k == kLemon) pickLemon();
  bool erases = k == kShower || k == kMaskBrush1 || k == kMaskBrush2;
  if (erases && isSnapshotDue) {
    isSnapshotDue = false;
    visitCharacter();
  }
}

void SpaView::pickLemon() {
  bool onFirst = isTouching(plateLemons[0], touchPoint, this);
  bool onSecond = isTouching(plateLemons[1], touchPoint, this);
  pickedLemon = onSecond && !onFirst ? 2 : 1;
  // A slice already lying on an eye is no longer on the plate: take the one that is.
  if (!plateLemons[pickedLemon - 1]->isVisible()) pickedLemon = 3 - pickedLemon;
  plateLemons[pickedLemon - 1]->setVisible(false);
  if (!eyeLemons[0]->isVisible()) indicators[1]->setVisible(true);
  if (!eyeLemons[1]->isVisible()) indicators[2]->setVisible(true);
}

void SpaView::rubSound(float lockSeconds, const char* sound, eng::Node* lockRunner) {
  if (isRubbing) return;
  isRubbing = true;
  effectId = PlayEffect(sound);
  lockRunner->runAction(
      eng::seq(eng::delayTime(lockSeconds), eng::callFunc([this] { isRubbing = false; })));
}

void SpaView::TouchMoved(eng::Touch*) {
  movePoint = touchPoint;
  if (toolNo < 0 || toolNo >= kToolCount) return;
  if (toolNo == kFoam) handHint->setVisible(false);
  if (toolNo == kMaskBrush1 || toolNo == kMaskBrush2) rubSound(1.56f, "Spa_shampoo rub.mp3", this);
  moveTool(toolNo);
}

void SpaView::moveTool(int k) {
  kit.tools[k]->setPosition(touchPoint + kOffsets[k].moving);
  dummySprite->setPosition(touchPoint + kOffsets[k].hitArea);
  switch (k) {
    case kFoam:
      CreamAction();
      MaskAction();
      break;
    case kShower:
    case kMaskBrush1:
    case kMaskBrush2:
      MaskAction();
      break;
    case kPimpleRemover:
      PimpleAction();
      break;
    case kTweezer:
      TwizzerAction();
      break;
    case kLemon:
      LemonAction();
      break;
    case kBlush:
      BlushAction();
      break;
    default:
      break;  // the steamer works every frame, not per move
  }
}

void SpaView::TouchEnded(eng::Touch*) {
  if (toolNo == kNoTool) return;
  StopEffect(effectId);
  TouchMethod(kCoolDown);
  int k = toolNo;
  toolNo = kNoTool;
  kit.returnTool(k, [this, k] {
    kit.trays[k]->setVisible(true);
    if (k == kFoam || k == kMaskBrush1 || k == kMaskBrush2 || k == kBlush) {
      kit.trays[k]->setOpacity(tray::kActive);
    }
  });
  switch (k) {
    case kSteamer:
      steamTicker->stop();
      break;
    case kShower:
      showerSpray->setVisible(false);
      break;
    case kPimpleRemover:
    case kTweezer:
      for (eng::Sprite* ring : indicators) ring->setVisible(false);
      break;
    case kLemon:
      plateLemons[pickedLemon - 1]->setVisible(true);
      indicators[1]->setVisible(false);
      indicators[2]->setVisible(false);
      break;
    default:
      break;
  }
  // Whatever the tool achieved (struck points, pimples, hairs, steam, blush) stays for the
  // next pick-up.
}

void SpaView::KeyBack() {
  // Leaving is the overlay's business (it asks first); the scene only stops listening.
  DisableKeyback();
}

}  // namespace wedding
