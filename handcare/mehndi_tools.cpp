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
    fillPoints();
    toolDone(kCone);
  };
  rows[kLemon].onPickUp = [this](int) {
    const auto& hint = kLemonHint.get(limb());
    const eng::Vec2 up{0, lift()};  // the hint rises with the pictures it points at
    if (overlay) overlay->twoWayHint(hint[0] + up, hint[1] + up, 0, 1.0f, 0);
  };
  rows[kLemon].onDone = [this](int) { completeLemon(); };
  rows[kShower].onPickUp = [this](int) { showerSpray->resetSystem(); };
  rows[kShower].onMove = [this](int) { shower(kit.movePoint); };
  rows[kTowel].onMove = [this](int) {
    if (wipeUnderTool(waterDrops, kDropsLeftForTowel) != Wipe::Dry) return;
    kit.stopEffect();
    // The towel's tray comes back shown but done, so it is not taken up again on its way out.
    kit.setState(kTowel, TrayState::kIdle);
    toolDone(kTowel);
  };
  for (ToolRow& row : rows) row.onPutDown = [this](int) { showerSpray->stopSystem(); };
  return rows;
}

bool MehndiView::touchBegan(eng::Vec2 point) {
  designs.tapNext(point);  // only while it shows, between the first choice and the painting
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

void MehndiView::completionBurst() {
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", kBurstLeft, kBurstZ);
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", kBurstRight, kBurstZ);
}

// A tool is done: the bursts, the hand empties, the tool glides back, the next step follows.
void MehndiView::toolDone(int k) {
  completionBurst();
  kit.release();
  kit.returnTool(k, [this] { advanceAfter(kSlidePause); });
}

void MehndiView::completeLemon() {
  fillPoints();
  toolDone(kLemon);
  // The paste dries for one turn of the clock hand; then the shower's tray slides in.
  clock.run(
      kClockRun, [this] { kit.effectId = playEffect("ClockTick.mp3", true); },
      [this] {
        kit.stopEffect();
        advance();
      });
}

// The paste fades into the stain one step a move inside the limbs' area; both limbs stay equal.
void MehndiView::shower(eng::Vec2 point) {
  wetUnderTool(waterDrops);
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
  showAllDrops(waterDrops);
  toolDone(kShower);
}

// After the towel: its tray leaves, the next button and the burst, the level progress.
void MehndiView::lastStepDone() {
  slideOutAndFinish(kTowel);
}

}  // namespace wedding
