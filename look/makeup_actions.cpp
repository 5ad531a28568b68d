// The makeup scene's rules: category and item choice, close, the celebration and Done.
#include "core/bride_look.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "look/makeup.h"
#include "look/makeup_layout.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace makeup;

void Makeup::mainItemSelect(eng::ui::Button* sender, int opened) {
  if (opened == category) return;
  playEffect("Tap Button New.mp3");
  // Must be set before the strip's sequence runs, as refreshStrip() picks the thumbnails by it.
  category = opened;
  runPressPulse(sender);
  slideClose(true);
  panel->runAction(eng::moveBy(kSlideSeconds, {0, -kSlide}));
  strip->runAction(eng::seq(eng::callFunc([this] { refreshStrip(); }), eng::delayTime(0.1f),
                            eng::moveBy(0.3f, {0, kSlide})));
}

// Runs as the first step of the strip's rise, so the thumbnails change while the strip is still
// below the edge.
void Makeup::refreshStrip() {
  strip->scrollToEnd(StripEnd::Left, 0.1f);
  showItems(kThumbnails, category);
}

void Makeup::closeTapped() {
  // A tap that comes while the close button is not idle is dropped; otherwise the relative slides
  // would be added twice and leave the strip and panel out of place.
  if (!closeIsIdle()) return;
  pressFeedback(closeButton(), "Tap Button New.mp3");
  category = 0;
  slideClose(false);
  slidePanels(-kSlide, kSlide);
}

// Positive distances move up. Closing passes -500 for the strip and 500 for the panel, the reverse
// of what mainItemSelect() did.
void Makeup::slidePanels(float stripBy, float panelBy) {
  strip->runAction(eng::moveBy(kSlideSeconds, {0, stripBy}));
  panel->runAction(eng::moveBy(kSlideSeconds, {0, panelBy}));
}

void Makeup::chooseItem(eng::ui::Button*, int item) {
  stack.show(category, item);
  markUsed(category);
  brideLook().choose(category, item);
  playSparkle();
  addBurst(this, "ToolDone.plist", stack.category[category]->getPosition(), kBurstZ);
  checkCompletionIn(kCheckDelay, false);
}

void Makeup::celebrate() {
  // Once Done has been accepted its button stays away: it would only pulse without answering.
  if (!doneAccepted) {
    // Restores full size before the pulse begins.
    done->setScale(1);
    startPulse(done, 0.1f, 0.5f);
  }
  playFullBurst();
}

bool Makeup::touchBegan(eng::Vec2 point) {
  if (isTouching(done, point, this) && !doneAccepted) {
    playEffect("Other button.mp3");
    // Also read by celebrate(): a completion check that comes due after this tap then leaves Done
    // alone and plays only the burst.
    doneAccepted = true;
    runAction(eng::seq(eng::delayTime(kDoneDelay), eng::callFunc([this] { doneAction(); })));
  } else {
    tapShare(point);
  }
  return true;
}

void Makeup::doneAction() {
  done->stopAllActions();
  done->setScale(0);
  showShare();
  if (overlay) overlay->ShowNextButton(0);
  applyCompletionRule(selectedLevel, 9);
  slidePanels(-kSlide, -kSlide);
  slideClose(false);
}

}  // namespace wedding
