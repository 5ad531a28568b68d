// The face spa's tool table: every tool's pictures, offsets, erase stamps, coverage and sounds,
// and what it does beyond being carried (HandTools carries, erases, covers and puts down).
#include "core/helpers.h"
#include "core/tools/water_drops.h"
#include "spa/spa_view.h"

namespace wedding {

using namespace spa;

namespace {

constexpr Coverage kFaceCoverage{static_cast<int>(kPointsLeftWhenDone) + 1, CoverBy::kHitArea};
const MoveSound kRub{"Spa_shampoo rub.mp3", 1.56f};

// The parts every row shares: pictures, rest position and the offsets of the layout table.
ToolRow baseRow(int k) {
  ToolRow r;
  r.tray = kTrays[k].tray;
  r.tool = kTrays[k].tool;
  r.rest = withGap(kTrays[k].rest);
  r.pickUp = kOffsets[k].pickUp;
  r.moving = kOffsets[k].moving;
  r.hitArea = kOffsets[k].hitArea;
  return r;
}

// An erasing tool: stamps at its stamp offset, the face's coverage, a snapshot on pick-up.
ToolRow erasingRow(int k) {
  ToolRow r = baseRow(k);
  r.erase = Stroke{kOffsets[k].stamp, 1.0f};
  r.coverage = kFaceCoverage;
  r.snapshotOnPickUp = true;
  r.trayInHand = TrayInHand::kExtrasOnly;  // the mask box stays on the panel
  return r;
}

}  // namespace

std::vector<ToolRow> SpaView::toolRows() {
  std::vector<ToolRow> rows;
  for (int k = 0; k < kToolCount; ++k) rows.push_back(baseRow(k));
  addErasingRows(rows);
  addCountingRows(rows);
  rows[kBlush].trayInHand = TrayInHand::kExtrasOnly;  // the powder stays on the panel
  rows[kBlush].onMove = [this](int) { BlushAction(); };
  return rows;
}

void SpaView::addErasingRows(std::vector<ToolRow>& rows) {
  rows[kFoam] = erasingRow(kFoam);
  rows[kFoam].snapshotOnPickUp = false;  // the dirty face was drawn at set-up
  rows[kFoam].onMove = [this](int) {
    kit.hideHint();
    CreamAction();
  };
  rows[kShower] = erasingRow(kShower);
  rows[kShower].trayInHand = TrayInHand::kHidden;
  rows[kShower].heldSound = "Spa_shower.mp3";
  rows[kShower].onPickUp = [this](int) { showerSpray->setVisible(true); };
  rows[kShower].onMove = [this](int) {
    RevealFirstDropIn(waterDrops, hitArea()->getBoundingBox());
  };
  rows[kShower].onPutDown = [this](int) { showerSpray->setVisible(false); };
  for (int k : {kMaskBrush1, kMaskBrush2}) {
    rows[k] = erasingRow(k);
    rows[k].moveSound = kRub;
  }
  for (int k : {kFoam, kShower, kMaskBrush1, kMaskBrush2})
    rows[k].onDone = [this](int tool) { completeErasingStep(tool); };
}

// The steamer, the pimple remover, the tweezer and the lemon slices: tools that count or fill
// rather than erase.
void SpaView::addCountingRows(std::vector<ToolRow>& rows) {
  rows[kSteamer].heldSound = "Spa_steamer.mp3";
  rows[kSteamer].onPickUp = [this](int) {
    progressBack->setVisible(true);
    steamTicker->start();
  };
  rows[kSteamer].onPutDown = [this](int) { steamTicker->stop(); };
  rows[kPimpleRemover].onPickUp = [this](int) { showRings(pimples); };
  rows[kPimpleRemover].onMove = [this](int) { PimpleAction(); };
  rows[kTweezer].onPickUp = [this](int) { showRings(eyebrowHairs); };
  rows[kTweezer].onMove = [this](int) { TwizzerAction(); };
  for (int k : {kPimpleRemover, kTweezer}) rows[k].onPutDown = [this](int) { hideRings(); };
  // The plate stays on the panel, handing out one slice at a time.
  rows[kLemon].trayInHand = TrayInHand::kUnchanged;
  rows[kLemon].onPickUp = [this](int) { pickLemon(); };
  rows[kLemon].onMove = [this](int) { LemonAction(); };
  rows[kLemon].onPutDown = [this](int) {
    plateLemons[pickedLemon - 1]->setVisible(true);
    indicators[1]->setVisible(false);
    indicators[2]->setVisible(false);
  };
}

bool SpaView::TouchBegan(eng::Touch*) {
  kit.touchBegan(touchPoint);
  return true;  // the touch is always taken; with no tool its moves do nothing
}

void SpaView::TouchMoved(eng::Touch*) {
  kit.touchMoved(touchPoint);
}

void SpaView::TouchEnded(eng::Touch*) {
  // Whatever the tool achieved (struck points, pimples, hairs, steam, blush) stays for the
  // next pick-up.
  kit.touchEnded();
}

// Rings over the targets still to do (opacity 255), one ring per target in list order.
void SpaView::showRings(const std::vector<eng::Sprite*>& targets) {
  for (size_t i = 0; i < targets.size() && i < indicators.size(); ++i) {
    if (targets[i]->getOpacity() == 255) indicators[i]->setVisible(true);
  }
}

void SpaView::hideRings() {
  for (eng::Sprite* ring : indicators) ring->setVisible(false);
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

}  // namespace wedding
