// The makeup scene's handlers: category and item choice, close, the completion check, Done,
// share and the reward.
#include "core/bride_look.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "look/makeup.h"
#include "overlay/activity_overlay.h"

namespace wedding {

namespace {

constexpr const char* kThumbnails = "MV_Thumb%d%d.png";
constexpr float kSlide = 500;    // how far the strip and the panel move out of sight
constexpr int kCelebrated = 10;  // the background's tag once the celebration has run
constexpr int kEffectZ = 100000;

bool isBusy(const eng::Node* node) {
  return node->getNumberOfRunningActions() > 0;
}

}  // namespace

void Makeup::MainItemSelect(eng::ui::Button* sender, int opened) {
  if (opened == category) return;
  playEffect("Tap Button New.mp3");
  category = opened;
  runPressPulse(sender);
  const float width = winSize().width;
  close->runAction(eng::moveBy(0.5f, {-width, 0}));
  panel->runAction(eng::moveBy(0.5f, {0, -kSlide}));
  strip->runAction(eng::seq(eng::callFunc([this] { RefreshStrip(); }), eng::delayTime(0.1f),
                            eng::moveBy(0.3f, {0, kSlide})));
}

void Makeup::RefreshStrip() {
  strip->scrollToEnd(StripEnd::Left, 0.1f);
  strip->setPictures(kThumbnails, category);
  strip->showLocks(locks, category);
}

void Makeup::CloseItem() {
  if (isBusy(close) && !isBusy(strip)) return;
  playEffect("Tap Button New.mp3");
  runPressPulse(close);
  category = 0;
  close->runAction(eng::moveBy(0.5f, {winSize().width, 0}));
  strip->runAction(eng::moveBy(0.5f, {0, -kSlide}));
  panel->runAction(eng::moveBy(0.5f, {0, kSlide}));
}

void Makeup::SelectItem(eng::ui::Button* sender, int item) {
  if (isBusy(sender)) return;
  if (locks.isLocked(category, item)) playEffect("Other button.mp3");
  if (!isFree(item)) return;
  runPressPulse(sender);
  stack.show(category, item);
  doneFlags[category] = 1;
  brideLook().choose(category, item);
  playParticle();
  runAction(eng::seq(eng::delayTime(1.0f), eng::callFunc([this] { ViewComplete(); })));
}

void Makeup::playParticle() {
  playSparkle();
  if (category < 1 || category > kMakeupCategories) return;
  addBurst(this, "ToolDone.plist", stack.category[category]->getPosition(), kEffectZ);
}

void Makeup::ViewComplete() {
  for (int c = 1; c <= kMakeupCategories; ++c) {
    if (!doneFlags[c]) return;
  }
  if (background->getTag() == kCelebrated) return;
  background->setTag(kCelebrated);
  // Once Done has been accepted its button stays away: it would only pulse without answering.
  if (done->getOpacity() == 255) {
    done->setScale(1);
    startPulse(done, 0.1f, 0.5f);
  }
  playEffect("Particle2.mp3");
  const eng::Size win = winSize();
  addBurst(this, "FullDone.plist", {win.width / 2, win.height / 2}, kEffectZ);
}

bool Makeup::touchBegan(eng::Vec2 point) {
  if (isTouching(done, point, this) && done->getOpacity() == 255) {
    playEffect("Other button.mp3");
    done->setOpacity(254);  // answers once
    runAction(eng::seq(eng::delayTime(0.3f), eng::callFunc([this] { DoneAction(); })));
  } else if (isTouching(share, point, this) && !isBusy(share)) {
    Share();
  }
  return true;
}

void Makeup::Share() {
  playEffect("Other button.mp3");
  runPressPulse(share);
  sharePicture(share, {background, faceLayer}, 2.5f);
}

void Makeup::DoneAction() {
  done->stopAllActions();
  done->setScale(0);
  share->setScale(1);
  if (overlay) overlay->ShowNextButton(0);
  applyCompletionRule(selectedLevel, 9);
  strip->runAction(eng::moveBy(0.5f, {0, -kSlide}));
  panel->runAction(eng::moveBy(0.5f, {0, -kSlide}));
  close->runAction(eng::moveBy(0.5f, {winSize().width, 0}));
}

}  // namespace wedding
