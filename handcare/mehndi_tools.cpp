// The mehndi tools once a design is chosen: the cone paints the paste (it erases the snapshot of
// the faint guide along its tip's path), the lemon is dabbed over it, the clock lets it dry, the
// shower washes the paste into the stain and the towel dries the drops. HandTools carries,
// erases, covers and puts down; this file holds the rows and what is the scene's own.
#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "core/tools/water_drops.h"
#include "engine/action.h"
#include "handcare/mehndi_layout.h"
#include "handcare/mehndi_view.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace mehndi;

std::vector<ToolRow> MehndiView::toolRows() {
  std::vector<ToolRow> rows(kToolSlots);
  for (int k = kCone; k <= kTowel; ++k) {
    const ToolPictures& t = kTools[static_cast<size_t>(k)];
    rows[k].tray = t.tray;
    rows[k].tool = t.tool;
    rows[k].rest = {t.rest.x, t.rest.y - iGapY};
  }
  rows[kCone].pickUp = kConePickUp;
  rows[kCone].erase = Stroke{kConeStamp, 1.0f};
  rows[kCone].coverage = {kFinishMargin, CoverBy::kLastStamp};
  rows[kCone].onDone = [this](int) { completeCone(); };

  // The lemon's tray stays on the panel, unseen, while the lemon is in the hand.
  rows[kLemon].trayInHand = TrayInHand::kExtrasOnly;
  rows[kLemon].moving = kLemonMoving;
  rows[kLemon].coverage = {kFinishMargin + kLemonExtraMargin, CoverBy::kToolBox};
  rows[kLemon].onPickUp = [this](int) {
    // On the legs the hint rises by the gap with the pictures it points at.
    const eng::Vec2 lift{0, isHand ? 0 : iGapY};
    const auto& hint = kLemonHint.get();
    if (overlay) overlay->TwoWayHint(hint[0] + lift, hint[1] + lift, 0, 1.0f, 0);
  };
  rows[kLemon].onDone = [this](int) { completeLemon(); };

  rows[kShower].pickUp = kShowerPickUp;
  rows[kShower].moving = kShowerMoving;
  rows[kShower].hitArea = kShowerHitArea;
  rows[kShower].heldSound = "Spa_shower.mp3";
  rows[kShower].onPickUp = [this](int) { showerSpray->resetSystem(); };
  rows[kShower].onMove = [this](int) { shower(kit.movePoint); };

  rows[kTowel].pickUp = std::nullopt;
  rows[kTowel].moving = kTowelMoving;
  rows[kTowel].hitArea = kTowelMoving;
  rows[kTowel].moveSound = {"towel.mp3", 0.7f};
  rows[kTowel].onMove = [this](int) { wipeDrop(); };
  for (ToolRow& row : rows) row.onPutDown = [this](int) { showerSpray->stopSystem(); };
  return rows;
}

// --- touches -------------------------------------------------------------------------------

bool MehndiView::touchBegan(eng::Vec2 point) {
  // The next button answers only while it shows, between the first choice and the painting.
  if (nextButton->getScale() > 0 && selectedDesign != 0 &&
      nextButton->getBoundingBox().containsPoint(point)) {
    nextButton->stopAllActions();
    stopAllEffects();
    playEffect("Other button.mp3");
    nextButton->setScale(0);
    startPainting();
  }
  return ToolActivity::touchBegan(point);
}

// Before a design is chosen the moves carry nothing.
bool MehndiView::ownMove(eng::Vec2) {
  return selectedDesign == 0;
}

void MehndiView::touchEnded(eng::Vec2 point) {
  if (overlay) overlay->HideHint();
  // Whatever the tool achieved (paste, struck points, stain, drops) stays for the next pick-up.
  if (selectedDesign != 0) ToolActivity::touchEnded(point);
}

// --- the scene's own moves -----------------------------------------------------------------

void MehndiView::shower(eng::Vec2 point) {
  revealFirstDropIn(waterDrops, kit.hitAreaNode()->getBoundingBox());
  const uint8_t opacity = stain.primary->getOpacity();
  if (!limbArea.containsPoint(point) || opacity == 255) return;
  if (opacity > kStainDone) {
    completeShower();
    return;
  }
  // The paste fades into the stain one step per move; both limbs stay equal.
  stain.setOpacity(static_cast<uint8_t>(opacity + 1));
  paste.setOpacity(static_cast<uint8_t>(paste.primary->getOpacity() - 1));
}

void MehndiView::wipeDrop() {
  if (wipeFirstDropIn(waterDrops, kit.hitAreaNode()->getBoundingBox()) < 0) return;
  ++doneCount;
  if (doneCount > static_cast<int>(waterDrops.size()) - kDropsLeftForTowel) completeTowel();
}

// --- completions ---------------------------------------------------------------------------

void MehndiView::completionBurst() {
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", kBurstLeft, kBurstZ);
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", kBurstRight, kBurstZ);
}

// After the pause, trays `trays` slide one window width to the left together.
void MehndiView::slideIn(std::vector<int> trays, float wait) {
  runAction(eng::seq(eng::delayTime(wait), eng::callFunc([this, trays] {
                       kit.slide(trays, {-winSize().width, 0}, kSlideSeconds);
                     })));
}

void MehndiView::completeCone() {
  kit.points().clear();
  kit.setState(kCone, TrayState::kIdle);
  kit.snapshot().clear();  // the whole paste shows on both limbs
  completionBurst();
  fillPoints();
  kit.release();
  kit.returnTool(kCone, [this] { slideIn({kCone, kLemon}, kSlidePause); });
}

void MehndiView::completeLemon() {
  fillPoints();
  completionBurst();
  kit.release();
  kit.returnTool(kLemon, [this] { slideIn({kLemon}, kSlidePause); });
  // The paste dries for one turn of the clock hand.
  clock->runAction(eng::seq(eng::moveBy(kSlideSeconds, kClockTravel),
                            eng::callFunc([this] { turnClock(); }), eng::delayTime(kClockStay),
                            eng::moveBy(kSlideSeconds, {-kClockTravel.x, -kClockTravel.y})));
}

void MehndiView::turnClock() {
  kit.effectId = playEffect("ClockTick.mp3", true);
  clockHand->runAction(eng::seq(eng::rotateBy(kClockTurnSeconds, 360), eng::callFunc([this] {
                                  kit.stopEffect();
                                  kit.slide({kShower}, {-winSize().width, 0}, kSlideSeconds);
                                })));
}

void MehndiView::completeShower() {
  kit.setState(kShower, TrayState::kIdle);
  showerSpray->stopSystem();
  kit.stopEffect();
  stain.setOpacity(255);
  paste.setOpacity(0);
  if (overlay) overlay->appreciations(0.2f);
  completionBurst();
  showAllDrops(waterDrops);
  doneCount = 0;
  toolDone(kShower);
  kit.release();
}

void MehndiView::toolDone(int k) {
  kit.returnTool(k, [this, k] { slideIn({k, k + 1}, kSlidePause); });
}

void MehndiView::completeTowel() {
  completionBurst();
  doneCount = 0;
  for (eng::Sprite* drop : waterDrops) drop->setOpacity(0);
  kit.stopEffect();
  kit.release();
  // The towel's tray comes back shown but done, so it is not taken up again on its way out.
  kit.setState(kTowel, TrayState::kIdle);
  kit.returnTool(kTowel, [this] {
    runAction(eng::seq(eng::delayTime(kSlidePause), eng::callFunc([this] { endActivity(); })));
  });
}

void MehndiView::endActivity() {
  eng::Size win = winSize();
  kit.slide({kTowel}, {-win.width, 0}, kSlideSeconds);
  finish({win.width / 2, win.height / 2});
}

}  // namespace wedding
