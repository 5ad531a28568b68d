// What each tool does on the face: the erasing tools rub the snapshot away and strike coverage
// points, the foam bottle throws bubbles, the steamer fills its bar, the counting tools take
// pimples and hairs one per move, the lemon slices go on the eyes, the blush fades in.
#include "core/helpers.h"
#include "core/tools/water_drops.h"
#include "engine/action.h"
#include "spa/spa_layout.h"
#include "spa/spa_view.h"

namespace wedding {

using namespace spa;

void SpaView::completeErasingStep(int k) {
  kit.stopEffect();
  kit.points().clear();
  kit.snapshot().clear();
  praiseFace();
  kit.setSnapshotDue(true);
  kit.release();
  if (k != kShower) {
    // The foam and the first mask hand over to the shower, the second mask to the lemon.
    kit.handOver(k, k == kMaskBrush2 ? kLemon : kShower);
    return;
  }
  showAllDrops(waterDrops);
  fadeOutAllDrops(waterDrops, 0.5f, 1.5f);
  kit.setState(kShower, TrayState::kIdle);
  showerSpray->setVisible(false);
  kit.returnTool(kShower, [this] {
    runAction(eng::seq(eng::delayTime(1.0f), eng::callFunc([this] { nextStep(); })));
  });
}

void SpaView::rubFoam() {
  if (!kFaceRect.containsPoint(kit.hitAreaNode()->getPosition()) || isBubbling) return;
  isBubbling = true;
  addBurst(this, "soapBubbles.plist", kit.movePoint, 100);
  runAction(eng::seq(eng::delayTime(0.4f), eng::callFunc([this] { isBubbling = false; })));
  kit.rubSound({"Spa_shampoo rub.mp3", 1.56f}, background);
}

void SpaView::steam() {
  if (!kFaceRect.containsPoint(kit.hitAreaNode()->getPosition()))
    return;  // the bar holds, it never falls
  if (progressBar->getPercentage() > 97) {
    completeSteamer();
    return;
  }
  kit.hideHint();
  float percent = progressBar->getPercentage() + kSteamPerTick;
  progressBar->setPercentage(percent);
  // The face sweats as it warms: every other drop at half-way, the rest at three quarters.
  if (percent > 50 && percent < 55) {
    for (size_t i = 0; i < waterDrops.size(); i += 2) {
      if (waterDrops[i]->getOpacity() == 0) waterDrops[i]->setOpacity(255);
    }
  } else if (percent > 75 && percent < 80) {
    for (eng::Sprite* drop : waterDrops) {
      if (drop->getOpacity() == 0) drop->setOpacity(255);
    }
  }
}

void SpaView::completeSteamer() {
  kit.stopEffect();
  steamTicker->stop();
  progressBar->setPercentage(100);
  praiseFace();
  kit.retire(kSteamer, [this] {
    kit.setState(kPimpleRemover, TrayState::kActive);
    progressBack->setVisible(false);
    runAction(eng::seq(eng::delayTime(1.0f), eng::callFunc([this] {
                         progressBar->setPercentage(0);
                         fadeOutAllDrops(waterDrops, 0.3f);
                       })));
  });
}

void SpaView::takePimple() {
  eng::Rect hit = kit.hitAreaNode()->getBoundingBox();
  for (int i = 0; i < kPimpleCount; ++i) {
    eng::Sprite* pimple = pimples[i];
    if (!hit.containsPoint(pimple->getPosition()) || pimpleTaken[i]) continue;
    pimpleTaken[i] = true;
    playEffect("Tap Button New.mp3");
    pimplePop->setPosition(pimple->getPosition());
    pimplePop->resetSystem();
    ++doneCount;
    rings[i]->setVisible(false);
    pimple->setTexture("SpaPimple1.png");
    pimple->setOpacity(254);
    if (doneCount == kPimpleCount) completePimples();
    return;  // one pimple per move
  }
}

void SpaView::completePimples() {
  for (int i = 0; i < kIndicatorCount; ++i) rings[i]->setPosition(hairs[i]->getPosition());
  praiseFace();
  doneCount = 0;
  kit.retire(kPimpleRemover, [this] { kit.setState(kTweezer, TrayState::kActive); });
}

void SpaView::pluckHair() {
  eng::Rect hit = kit.hitAreaNode()->getBoundingBox();
  float h = winSize().height;
  for (int i = 0; i < kHairCount; ++i) {
    eng::Sprite* hair = hairs[i];
    if (!hit.containsPoint(rings[i]->getPosition()) || hairPlucked[i]) continue;
    hairPlucked[i] = true;
    playEffect("Tap Button New.mp3");
    ++doneCount;
    rings[i]->setVisible(false);
    hair->setOpacity(254);
    hair->runAction(eng::moveBy(1.0f, {0, -h}));  // the plucked hair falls out of the window
    eng::Sprite* tweezer = kit.tool(kTweezer);
    playEffect("Spa_twizzer.mp3");
    tweezer->stopAllActions();
    tweezer->runAction(eng::animate({"Spa_Tweezer1.png", "Spa_Tweezer2.png"}, 0.3f));
    if (doneCount == kHairCount) completeHairs();
    return;  // one hair per move
  }
}

void SpaView::completeHairs() {
  // Two rings move onto the eyes for the lemon slices; red there makes the eyes look sore.
  for (int n = 0; n < 2; ++n) {
    rings[n + 1]->setPosition(eyeLemons[n]->getPosition());
    rings[n + 1]->setColor(kEyeRingColour);
  }
  praiseFace();
  doneCount = 0;
  kit.retire(kTweezer, [this] {
    kit.setSnapshotDue(true);
    nextStep();
  });
}

void SpaView::restLemon() {
  eng::Vec2 at = kit.hitAreaNode()->getPosition();
  int n = 0;
  if (eyeLemons[0]->getBoundingBox().containsPoint(at) && !eyeLemons[0]->isVisible()) {
    n = 1;
  } else if (eyeLemons[1]->getBoundingBox().containsPoint(at) && !eyeLemons[1]->isVisible()) {
    n = 2;
  } else {
    return;
  }
  rings[1]->setVisible(false);
  rings[2]->setVisible(false);
  playEffect("Spa_cucumber.mp3");
  kit.tool(kLemon)->setPosition(kParked);
  eyeLemons[n - 1]->setVisible(true);
  kit.release();  // the slice stays on the eye; the plate slice stays gone
  if (eyeLemons[0]->isVisible() && eyeLemons[1]->isVisible()) restLemons();
}

void SpaView::restLemons() {
  kit.setState(kLemon, TrayState::kIdle);
  for (eng::Sprite* dark : eyeDarks) dark->setVisible(false);
  float h = winSize().height;
  auto runClock = eng::callFunc([this, h] {
    kit.effectId = playEffect("ClockTick.mp3", true);
    clockHand->runAction(eng::seq(eng::rotateBy(4.0f, 360), eng::callFunc([this, h] {
                                    kit.stopEffect();
                                    for (eng::Sprite* slice : eyeLemons)
                                      slice->runAction(eng::moveBy(1.0f, {0, -h}));
                                    kit.setSnapshotDue(true);
                                    kit.setState(kShower, TrayState::kActive);
                                  })));
  });
  clock->runAction(eng::seq(eng::moveBy(0.5f, {500, 0}), runClock, eng::delayTime(4.2f),
                            eng::callFunc([this] { praiseFace(); }), eng::moveBy(1.0f, {-500, 0})));
}

void SpaView::brushBlush() {
  if (!blush->getBoundingBox().containsPoint(kit.tool(kBlush)->getPosition())) return;
  uint8_t opacity = blush->getOpacity();
  if (opacity == 255) return;
  if (opacity >= 250) {
    completeBlush();
    return;
  }
  kit.rubSound({"Spa_powder.mp3", 1.01f});
  blush->setOpacity(static_cast<uint8_t>(opacity + kBlushStep));
}

void SpaView::completeBlush() {
  kit.stopEffect();
  praiseFace();
  blush->setOpacity(255);
  kit.coolDown(kCoolDown);
  kit.release();
  kit.returnTool(kBlush, [this] {
    kit.setState(kBlush, TrayState::kActive);
    runAction(eng::seq(eng::delayTime(1.0f), eng::callFunc([this] { nextStep(); })));
  });
}

}  // namespace wedding
