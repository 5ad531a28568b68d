// The cleaning scene's tool table and what each tool does on the limb: the foam bottle pours a
// cream drop, the rub spreads the foam, the shower and the mask brush erase the snapshot and
// strike coverage points (HandTools carries, erases, covers and puts down), the towel wipes the
// drops and the nail file files the dirt off the toe nails one move at a time.
#include "core/globals.h"
#include "core/helpers.h"
#include "core/tools/water_drops.h"
#include "engine/action.h"
#include "handcare/limb_clean_layout.h"
#include "handcare/limb_clean_view.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace clean;

namespace {

constexpr Coverage kLimbCoverage{kFinishBelow, CoverBy::kHitArea};
const MoveSound kRubSound{"Spa_shampoo rub.mp3", 1.56f};
const MoveSound kFileSound{"towel.mp3", 1.28f};

ToolRow baseRow(int k, const ToolOffsets& offsets) {
  ToolRow r;
  r.tray = kTrays[k].tray;
  r.tool = kTrays[k].tool;
  r.rest = withGap(kTrays[k].rest);
  r.pickUp = offsets.pickUp;
  r.moving = offsets.moving;
  r.hitArea = offsets.hitArea;
  return r;
}

// An erasing tool: stamps under its hit area, the limb's coverage, a snapshot on pick-up.
ToolRow erasingRow(int k, const ToolOffsets& offsets, float stampScale) {
  ToolRow r = baseRow(k, offsets);
  r.erase = Stroke{offsets.hitArea, stampScale};
  r.coverage = kLimbCoverage;
  r.snapshotOnPickUp = true;
  return r;
}

}  // namespace

std::vector<ToolRow> LimbCleanView::toolRows() {
  std::vector<ToolRow> rows(kToolCount);
  for (int k : {kPlaceholder, kMaskBowl}) rows[k].tray = kTrays[k].tray;
  for (int k = 0; k < kToolCount; ++k) rows[k].rest = withGap(kTrays[k].rest);

  rows[kFoamBottle] = baseRow(kFoamBottle, kBottleOffsets);
  rows[kFoamBottle].hitArea.reset();  // the bottle itself has to reach the cream spot
  rows[kFoamBottle].snapshotOnPickUp = true;
  rows[kFoamBottle].onMove = [this](int) { pourFoam(); };

  rows[kShower] = erasingRow(kShower, kShowerOffsets, kShowerStampScale);
  rows[kShower].heldSound = "Spa_shower.mp3";
  rows[kShower].onPickUp = [this](int) { showerSpray->setVisible(true); };
  rows[kShower].onMove = [this](int) {
    revealFirstDropIn(waterDrops, kit.hitAreaNode()->getBoundingBox());
  };
  rows[kShower].onPutDown = [this](int) { showerSpray->setVisible(false); };

  rows[kTowel] = baseRow(kTowel, kTowelOffsets);
  rows[kTowel].pickUp.reset();  // the towel shows on the first move
  rows[kTowel].moveSound = {"towel.mp3", 0.7f};
  rows[kTowel].onMove = [this](int) { wipeDrop(); };

  rows[kMaskBrush] = erasingRow(kMaskBrush, kBrushOffsets, 1.0f);
  rows[kMaskBrush].moveSound = {"Mask.mp3", 1.56f};

  rows[kNailFile] = baseRow(kNailFile, kFileOffsets);
  rows[kNailFile].onMove = [this](int) { fileNails(); };
  rows[kNailFile].onPutDown = [this](int) { progressBack->setVisible(false); };

  for (int k : {kShower, kMaskBrush}) rows[k].onDone = [this](int done) { erasingDone(done); };
  return rows;
}

bool LimbCleanView::ownMove(eng::Vec2 point) {
  if (isRubbing) rub(point);
  return isRubbing;
}

void LimbCleanView::showHint(eng::Vec2 at, int kind) {
  HintHand& hand = kit.hint();
  if (kind == 0) {  // from the tray, a jump onto the limb and a rub across it
    const auto& stops = kRubStops.get();
    hand.showRub(at, {stops.begin(), stops.end()});
  } else if (kind == 1) {  // the rub of the foam, to and fro over the limb
    hand.showSweep(kSweep.get()[0], kSweep.get()[1]);
  } else if (kind == 2) {  // the nail file, to and fro over the big toe's nail
    hand.showRub(at, {kFileStops[0], kFileStops[1], kFileStops[0], kFileStops[1]});
  } else if (kind == 3) {  // the foam bottle, from its tray onto the cream spot
    hand.showRub(at, {cream->getPosition()});
  }
}

// The hand ends with the second towel; the leg's nail file ends on its own.
void LimbCleanView::lastStepDone() {
  if (!isHand) return;
  kit.slide({kTowel}, {-winSize().width, 0}, kSlideSeconds);
  endActivity();
}

void LimbCleanView::nextStep() {
  advance({-winSize().width, 0}, kSlideSeconds);
}

void LimbCleanView::endActivity() {
  finish({winSize().width / 2, winSize().height / 2});
}

// The rub of the foam, with or without a tool: the finger itself erases and covers.
void LimbCleanView::rub(eng::Vec2 point) {
  kit.movePoint = point;
  kit.hideHint();
  cream->setVisible(false);
  kit.placeHitArea(point);
  kit.eraseStroke({kRubOffset, kRubStampScale});
  if (kit.strike(kLimbCoverage)) erasingDone(kit.inHand());
  if (!limb->getBoundingBox().containsPoint(kit.hitAreaNode()->getPosition())) return;
  if (!isBubbling) {
    isBubbling = true;
    addBurst(this, "soapBubbles.plist", point, 100);
    runAction(eng::seq(eng::delayTime(0.4f), eng::callFunc([this] { isBubbling = false; })));
  }
  kit.rubSound(kRubSound, background);
}

void LimbCleanView::erasingDone(int k) {
  kit.stopEffect();
  kit.points().clear();
  kit.snapshot().clear();
  praise(kPraisePos);
  dirt->setOpacity(0);
  kit.setSnapshotDue(true);
  kit.release();
  if (isRubbing) {
    isRubbing = false;
    kit.setState(kShower, TrayState::kActive);
  } else if (k == kMaskBrush) {
    scratches->setVisible(false);
    kit.setState(kMaskBrush, TrayState::kIdle);
    kit.setState(kShower, TrayState::kActive);
    kit.returnTool(kMaskBrush);
  } else if (k == kShower) {
    showAllDrops(waterDrops);
    kit.setState(kShower, TrayState::kIdle);
    showerSpray->setVisible(false);
    kit.returnTool(kShower, [this] {
      runAction(eng::seq(eng::delayTime(1.0f), eng::callFunc([this] { nextStep(); })));
    });
  }
}

void LimbCleanView::pourFoam() {
  eng::Sprite* bottle = kit.tool(kFoamBottle);
  if (!bottle->getBoundingBox().containsPoint(cream->getPosition())) return;
  touchMethod(1.2f);
  kit.hideHint();
  const int k = kit.release();
  bottle->setPosition(kBottlePourPos);
  kit.setState(k, TrayState::kIdle);
  bottle->runAction(eng::seq(
      eng::rotateBy(0.3f, -30), eng::animate({"Spa_FoamBotle1.png", "Spa_FoamBotle2.png"}, 0.3f),
      eng::delayTime(0.4f), eng::callFunc([this, k] { kit.returnTool(k); })));
  pourCream();
}

void LimbCleanView::pourCream() {
  eng::Sprite* drop = createSprite(this, "Spa_CreamDrop.png", kCreamDropPos);
  drop->setScale(0.0f);
  drop->setAnchorPoint({0.5f, 1.0f});
  // The drop stays in the layer at scale 0 once it has landed.
  drop->runAction(eng::seq(eng::delayTime(0.45f), eng::scaleTo(0.3f, 1.0f),
                           eng::moveBy(0.3f, {0, -25}), eng::scaleTo(0.01f, 0.0f),
                           eng::callFunc([this] {
                             cream->setScale(1.0f);
                             isRubbing = true;
                             showHint({}, 1);
                             takeSnapshot();
                           })));
}

void LimbCleanView::wipeDrop() {
  if (wipeFirstDropIn(waterDrops, kit.hitAreaNode()->getBoundingBox()) < 0) return;
  kit.hideHint();
  ++doneCount;
  if (doneCount > static_cast<int>(waterDrops.size()) - kDropsLeftDry) completeTowel();
}

void LimbCleanView::completeTowel() {
  if (overlay) overlay->ResetParticle(false, kPraisePos, 0);
  doneCount = 0;
  for (eng::Sprite* drop : waterDrops) drop->setOpacity(0);
  kit.stopEffect();
  touchMethod(kCoolDown);
  const int k = kit.release();
  kit.setState(k, TrayState::kActive);  // until nextTools slides it out
  kit.returnTool(k, [this] { nextStep(); });
}

void LimbCleanView::fileNails() {
  const eng::Rect hit = kit.hitAreaNode()->getBoundingBox();
  for (eng::Sprite* nailDirt : nailDirts) {
    if (!hit.containsPoint(nailDirt->getPosition())) continue;
    fileNail(nailDirt);  // only the first dirt under the file counts, even a clean one
    if (doneCount == kNailCount) completeNailFile();
    return;
  }
}

void LimbCleanView::fileNail(eng::Sprite* nailDirt) {
  kit.rubSound(kFileSound);
  const uint8_t opacity = nailDirt->getOpacity();
  if (opacity >= kNailDirtNearlyGone) {
    progressBack->setVisible(true);
    kit.hideHint();
    nailDirt->setOpacity(static_cast<uint8_t>(opacity - kNailDirtStep));
    progressBar->setPercentage(100.0f - static_cast<float>(nailDirt->getOpacity()) / 2.55f);
  } else if (opacity != 0) {
    progressBar->setPercentage(100);
    progressBack->setVisible(false);
    nailDirt->setOpacity(0);
    if (overlay) overlay->ResetParticle(false, nailDirt->getPosition(), 0);
    ++doneCount;
  }
}

void LimbCleanView::completeNailFile() {
  progressBack->setVisible(false);
  kit.stopEffect();
  touchMethod(0.5f);
  const int k = kit.release();
  kit.setState(k, TrayState::kActive);  // it slides out as it is
  const float w = winSize().width;
  eng::Sprite* fileTray = kit.tray(k);
  runAction(eng::seq(eng::delayTime(0.3f), eng::callFunc([fileTray, w] {
                       fileTray->setVisible(true);
                       fileTray->runAction(eng::moveBy(kFileSlideSeconds, {-w, 0}));
                     })));
  kit.returnTool(k, [this] { endActivity(); });
}

}  // namespace wedding
