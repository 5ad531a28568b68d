// The mehndi tools once a design is chosen, beyond being carried, erasing and covering
// (HandTools runs the rows): the lemon's hint, the clock's turn, the shower washing the paste
// into the stain, the towel drying the drops, and each tool's completion.
#include "core/globals.h"
#include "core/helpers.h"
#include "engine/action.h"
#include "handcare/mehndi_layout.h"
#include "handcare/mehndi_view.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace mehndi;

std::vector<ToolRow> MehndiView::toolRows() {
  std::vector<ToolRow> rows = mehndiToolRows(fit().gapY);
  rows[kCone].onDone = [this](int) {
    kit.points().clear();
    kit.setState(kCone, TrayState::kIdle);
    kit.snapshot().clear();  // the whole paste shows on both limbs
    completionBurst();
    fillPoints();
    kit.release();
    kit.returnTool(kCone, [this] { nextStepAfterPause(); });
  };
  rows[kLemon].onPickUp = [this](int) {
    const auto& hint = kLemonHint.get(limb());
    const eng::Vec2 up{0, lift()};  // the hint rises with the pictures it points at
    if (overlay) overlay->twoWayHint(hint[0] + up, hint[1] + up, 0, 1.0f, 0);
  };
  rows[kLemon].onDone = [this](int) { completeLemon(); };
  rows[kShower].onPickUp = [this](int) { showerSpray->resetSystem(); };
  rows[kShower].onMove = [this](int) { shower(kit.movePoint); };
  rows[kTowel].onMove = [this](int) { wipeDrop(); };
  for (ToolRow& row : rows) row.onPutDown = [this](int) { showerSpray->stopSystem(); };
  return rows;
}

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
  if (overlay) overlay->hideHint();
  // Whatever the tool achieved (paste, struck points, stain, drops) stays for the next pick-up.
  if (selectedDesign != 0) ToolActivity::touchEnded(point);
}

void MehndiView::nextStepAfterPause() {
  advanceAfter(kSlidePause, {-winSize().width, 0}, kSlideSeconds);
}

void MehndiView::completionBurst() {
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", kBurstLeft, kBurstZ);
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", kBurstRight, kBurstZ);
}

void MehndiView::completeLemon() {
  fillPoints();
  completionBurst();
  kit.release();
  kit.returnTool(kLemon, [this] { nextStepAfterPause(); });
  // The paste dries for one turn of the clock hand; then the shower's tray slides in.
  auto turn = eng::callFunc([this] {
    kit.effectId = playEffect("ClockTick.mp3", true);
    clockHand->runAction(eng::seq(eng::rotateBy(kClockTurnSeconds, 360), eng::callFunc([this] {
                                    kit.stopEffect();
                                    advance({-winSize().width, 0}, kSlideSeconds);
                                  })));
  });
  sprite("clock")->runAction(eng::seq(eng::moveBy(kSlideSeconds, kClockTravel), std::move(turn),
                                      eng::delayTime(kClockStay),
                                      eng::moveBy(kSlideSeconds, -kClockTravel)));
}

// The paste fades into the stain one step a move inside the limbs' area; both limbs stay equal.
void MehndiView::shower(eng::Vec2 point) {
  revealFirstDropIn(waterDrops, kit.hitAreaNode()->getBoundingBox());
  if (!limbArea.containsPoint(point) || washed == 255) return;
  if (washed > kStainDone) {
    completeShower();
    return;
  }
  ++washed;
  stain.setOpacity(static_cast<uint8_t>(washed));
  paste.setOpacity(static_cast<uint8_t>(255 - washed));
}

void MehndiView::completeShower() {
  kit.setState(kShower, TrayState::kIdle);
  showerSpray->stopSystem();
  kit.stopEffect();
  washed = 255;
  stain.setOpacity(255);
  paste.setOpacity(0);
  if (overlay) overlay->appreciations(0.2f);
  completionBurst();
  showAllDrops(waterDrops);
  doneCount = 0;
  kit.returnTool(kShower, [this] { nextStepAfterPause(); });
  kit.release();
}

void MehndiView::wipeDrop() {
  if (wipeFirstDropIn(waterDrops, kit.hitAreaNode()->getBoundingBox()) < 0) return;
  if (++doneCount > static_cast<int>(waterDrops.size()) - kDropsLeftForTowel) completeTowel();
}

void MehndiView::completeTowel() {
  completionBurst();
  doneCount = 0;
  for (eng::Sprite* drop : waterDrops) drop->setOpacity(0);
  // The towel's tray comes back shown but done, so it is not taken up again on its way out.
  completeTool(kTowel, TrayState::kIdle, 0, [this] { nextStepAfterPause(); });
}

// After the towel: its tray leaves, the next button and the burst, the level progress.
void MehndiView::lastStepDone() {
  const eng::Size win = winSize();
  kit.slide({kTowel}, {-win.width, 0}, kSlideSeconds);
  finish({win.width / 2, win.height / 2});
}

}  // namespace wedding
