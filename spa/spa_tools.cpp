// The face spa's tool table: every tool's pictures, offsets, erase stamps, coverage and sounds,
// and what it does beyond being carried (HandTools carries, erases, covers and puts down).
#include "core/helpers.h"
#include "core/tools/water_drops.h"
#include "spa/spa_layout.h"
#include "spa/spa_view.h"

namespace wedding {

using namespace spa;

namespace {

constexpr Coverage kFaceCoverage{static_cast<int>(kPointsLeftWhenDone) + 1, CoverBy::kHitArea};
const MoveSound kRub{"Spa_shampoo rub.mp3", 1.56f};

// The parts every row shares: pictures, rest position and the offsets of the layout table.
ToolRow baseRow(int k, float gapY) {
  ToolRow r;
  r.tray = kTrays[k].tray;
  r.tool = kTrays[k].tool;
  r.rest = withGap(kTrays[k].rest, gapY);
  r.pickUp = kOffsets[k].pickUp;
  r.moving = kOffsets[k].moving;
  r.hitArea = kOffsets[k].hitArea;
  return r;
}

// An erasing tool: stamps at its stamp offset, the face's coverage, a snapshot on pick-up.
ToolRow erasingRow(int k, float gapY) {
  ToolRow r = baseRow(k, gapY);
  r.erase = Stroke{kOffsets[k].stamp, 1.0f};
  r.coverage = kFaceCoverage;
  r.snapshotOnPickUp = true;
  r.trayInHand = TrayInHand::kExtrasOnly;  // the mask box stays on the panel
  return r;
}

}  // namespace

std::vector<ToolRow> SpaView::toolRows() {
  std::vector<ToolRow> rows;
  for (int k = 0; k < kToolCount; ++k) rows.push_back(baseRow(k, fit().gapY));
  addErasingRows(rows);
  addCountingRows(rows);
  rows[kBlush].trayInHand = TrayInHand::kExtrasOnly;  // the powder stays on the panel
  rows[kBlush].onMove = [this](int) { brushBlush(); };
  return rows;
}

void SpaView::addErasingRows(std::vector<ToolRow>& rows) {
  rows[kFoam] = erasingRow(kFoam, fit().gapY);
  rows[kFoam].snapshotOnPickUp = false;  // the dirty face was drawn at set-up
  rows[kFoam].onMove = [this](int) {
    kit.hideHint();
    rubFoam();
  };
  rows[kShower] = erasingRow(kShower, fit().gapY);
  rows[kShower].trayInHand = TrayInHand::kHidden;
  rows[kShower].heldSound = "Spa_shower.mp3";
  rows[kShower].onPickUp = [this](int) { showerSpray->setVisible(true); };
  rows[kShower].onMove = [this](int) {
    revealFirstDropIn(waterDrops, kit.hitAreaNode()->getBoundingBox());
  };
  rows[kShower].onPutDown = [this](int) { showerSpray->setVisible(false); };
  for (int k : {kMaskBrush1, kMaskBrush2}) {
    rows[k] = erasingRow(k, fit().gapY);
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
  rows[kPimpleRemover].onPickUp = [this](int) { showRings(pimples, pimpleTaken); };
  rows[kPimpleRemover].onMove = [this](int) { takePimple(); };
  rows[kTweezer].onPickUp = [this](int) { showRings(hairs, hairPlucked); };
  rows[kTweezer].onMove = [this](int) { pluckHair(); };
  for (int k : {kPimpleRemover, kTweezer}) rows[k].onPutDown = [this](int) { hideRings(); };
  // The plate stays on the panel, handing out one slice at a time.
  rows[kLemon].trayInHand = TrayInHand::kUnchanged;
  rows[kLemon].onPickUp = [this](int) { pickLemon(); };
  rows[kLemon].onMove = [this](int) { restLemon(); };
  rows[kLemon].onPutDown = [this](int) {
    plateLemons[pickedLemon - 1]->setVisible(true);
    rings[1]->setVisible(false);
    rings[2]->setVisible(false);
  };
}

// Rings over the targets still to do, one ring per target in list order.
void SpaView::showRings(const std::vector<eng::Sprite*>& targets, const std::vector<bool>& done) {
  for (size_t i = 0; i < targets.size() && i < rings.size(); ++i) {
    if (!done[i]) rings[i]->setVisible(true);
  }
}

void SpaView::hideRings() {
  for (eng::Sprite* ring : rings) ring->setVisible(false);
}

void SpaView::showHint(eng::Vec2 at, int kind) {
  // The face spa only uses the rub across the face: from the active tray a jump to the
  // forehead, then across the forehead and the cheeks.
  if (kind == 0) kit.hint().showRub(at, {{247, 776}, {392, 776}, {230, 564}, {392, 564}});
}

void SpaView::nextStep() {
  advance({-2 * winSize().width, 0}, kSlideSeconds);
}

void SpaView::lastStepDone() {
  kit.slide({kBlush}, {-2 * winSize().width, 0}, kSlideSeconds, [this] {
    stepNo = 6;
    finish(foam->getPosition());  // the closing burst over the face
  });
}

void SpaView::praiseFace() {
  praise(foam->getPosition());
}

void SpaView::pickLemon() {
  // Picked up where the finger went down.
  bool onFirst = isTouching(plateLemons[0], kit.prevPoint, this);
  bool onSecond = isTouching(plateLemons[1], kit.prevPoint, this);
  pickedLemon = onSecond && !onFirst ? 2 : 1;
  // A slice already lying on an eye is no longer on the plate: take the one that is.
  if (!plateLemons[pickedLemon - 1]->isVisible()) pickedLemon = 3 - pickedLemon;
  plateLemons[pickedLemon - 1]->setVisible(false);
  if (!eyeLemons[0]->isVisible()) rings[1]->setVisible(true);
  if (!eyeLemons[1]->isVisible()) rings[2]->setVisible(true);
}

}  // namespace wedding
