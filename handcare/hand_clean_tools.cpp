// The cleaning scene's tool table and what each tool does on the limb: the foam bottle pours a
// cream drop, the rub spreads the foam, the shower and the mask brush erase the snapshot and
// strike coverage points (HandTools carries, erases, covers and puts down), the towel wipes the
// drops and the nail file files the dirt off the toe nails one move at a time.
#include "core/helpers.h"
#include "core/tools/water_drops.h"
#include "engine/action.h"
#include "handcare/hand_clean_view.h"
#include "overlay/hint_animation.h"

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

std::vector<ToolRow> HandCleanView::toolRows() {
  std::vector<ToolRow> rows(kToolCount);
  for (int k : {kNoTool, kMaskBowl}) rows[k].tray = kTrays[k].tray;
  for (int k = 0; k < kToolCount; ++k) rows[k].rest = withGap(kTrays[k].rest);

  rows[kFoamBottle] = baseRow(kFoamBottle, kBottleOffsets);
  rows[kFoamBottle].hitArea.reset();  // the bottle itself has to reach the cream spot
  rows[kFoamBottle].snapshotOnPickUp = true;
  rows[kFoamBottle].onMove = [this](int) { FoamAction(); };

  rows[kShower] = erasingRow(kShower, kShowerOffsets, kShowerStampScale);
  rows[kShower].heldSound = "Spa_shower.mp3";
  rows[kShower].onPickUp = [this](int) { showerSpray->setVisible(true); };
  rows[kShower].onMove = [this](int) {
    RevealFirstDropIn(waterDrops, hitArea()->getBoundingBox());
  };
  rows[kShower].onPutDown = [this](int) { showerSpray->setVisible(false); };

  rows[kTowel] = baseRow(kTowel, kTowelOffsets);
  rows[kTowel].pickUp.reset();  // the towel shows on the first move
  rows[kTowel].moveSound = {"towel.mp3", 0.7f};
  rows[kTowel].onMove = [this](int) { TowelAction(); };

  rows[kMaskBrush] = erasingRow(kMaskBrush, kBrushOffsets, 1.0f);
  rows[kMaskBrush].moveSound = {"Mask.mp3", 1.56f};

  rows[kNailFile] = baseRow(kNailFile, kFileOffsets);
  rows[kNailFile].onMove = [this](int) { NailFileAction(); };
  rows[kNailFile].onPutDown = [this](int) { progressBack->setVisible(false); };

  for (int k : {kShower, kMaskBrush}) rows[k].onDone = [this](int done) { erasingDone(done); };
  return rows;
}

bool HandCleanView::TouchBegan(eng::Touch*) {
  kit.touchBegan(touchPoint);
  return true;  // the touch is always taken; with no tool its moves do nothing
}

void HandCleanView::TouchMoved(eng::Touch*) {
  if (isFirstStep) {
    rub();
    return;
  }
  kit.touchMoved(touchPoint);
}

void HandCleanView::TouchEnded(eng::Touch*) {
  // An unfinished tool keeps what it achieved (erased look, struck points, wiped drops, filed
  // nails) for the next pick-up.
  kit.touchEnded();
}

// The rub of the foam, with or without a tool: the finger itself erases and covers.
void HandCleanView::rub() {
  kit.movePoint = touchPoint;
  kit.hideHint();
  creamSpot->setVisible(false);
  kit.placeHitArea(touchPoint);
  kit.eraseStroke({kRubOffset, kRubStampScale});
  if (kit.strike(kLimbCoverage)) erasingDone(kit.inHand());
  if (!limb->getBoundingBox().containsPoint(hitArea()->getPosition())) return;
  if (!isBubbling) {
    isBubbling = true;
    AddBurst(this, "soapBubbles.plist", touchPoint, 100);
    runAction(eng::seq(eng::delayTime(0.4f), eng::callFunc([this] { isBubbling = false; })));
  }
  kit.rubSound(kRubSound, background);
}

void HandCleanView::erasingDone(int k) {
  kit.stopEffect();
  kit.points().clear();
  kit.snapshot().clear();
  praise();
  dirtLayer->setOpacity(0);
  kit.setSnapshotDue(true);
  kit.release();
  if (isFirstStep) {
    isFirstStep = false;
    kit.setState(kShower, TrayState::kActive);
  } else if (k == kMaskBrush) {
    scratches->setVisible(false);
    kit.setState(kMaskBrush, TrayState::kIdle);
    kit.setState(kShower, TrayState::kActive);
    kit.returnTool(kMaskBrush);
  } else if (k == kShower) {
    ShowAllDrops(waterDrops);
    kit.setState(kShower, TrayState::kIdle);
    showerSpray->setVisible(false);
    kit.returnTool(kShower, [this] {
      runAction(eng::seq(eng::delayTime(1.0f), eng::callFunc([this] { nextTools(); })));
    });
  }
}

void HandCleanView::FoamAction() {
  eng::Sprite* bottle = kit.tool(kFoamBottle);
  if (!bottle->getBoundingBox().containsPoint(creamSpot->getPosition())) return;
  TouchMethod(1.2f);
  kit.hideHint();
  const int k = kit.release();
  bottle->setPosition(kBottlePourPos);
  kit.setState(k, TrayState::kIdle);
  bottle->runAction(eng::seq(
      eng::rotateBy(0.3f, -30), eng::animate({"Spa_FoamBotle1.png", "Spa_FoamBotle2.png"}, 0.3f),
      eng::delayTime(0.4f), eng::callFunc([this, k] { kit.returnTool(k); })));
  pourCream();
}

void HandCleanView::pourCream() {
  eng::Sprite* drop = createSprite(this, "Spa_CreamDrop.png", kCreamDropPos);
  drop->setScale(0.0f);
  drop->setAnchorPoint({0.5f, 1.0f});
  // The drop stays in the layer at scale 0 once it has landed.
  drop->runAction(eng::seq(eng::delayTime(0.45f), eng::scaleTo(0.3f, 1.0f),
                           eng::moveBy(0.3f, {0, -25}), eng::scaleTo(0.01f, 0.0f),
                           eng::callFunc([this] {
                             creamSpot->setScale(1.0f);
                             isFirstStep = true;
                             HandHint({}, 1);
                             visitCharacter();
                           })));
}

void HandCleanView::TowelAction() {
  if (WipeFirstDropIn(waterDrops, hitArea()->getBoundingBox()) < 0) return;
  kit.hideHint();
  ++doneCount;
  if (doneCount > static_cast<int>(waterDrops.size()) - kDropsLeftDry) completeTowel();
}

void HandCleanView::completeTowel() {
  if (overlay) overlay->ResetParticle(false, kPraisePos, 0);
  doneCount = 0;
  for (eng::Sprite* drop : waterDrops) drop->setOpacity(0);
  kit.stopEffect();
  TouchMethod(kCoolDown);
  const int k = kit.release();
  kit.setState(k, TrayState::kActive);  // until nextTools slides it out
  kit.returnTool(k, [this] { nextTools(); });
}

void HandCleanView::NailFileAction() {
  const eng::Rect hit = hitArea()->getBoundingBox();
  for (eng::Sprite* dirt : nailDirts) {
    if (!hit.containsPoint(dirt->getPosition())) continue;
    fileNail(dirt);  // only the first dirt under the file counts, even a clean one
    if (doneCount == kNailCount) completeNailFile();
    return;
  }
}

void HandCleanView::fileNail(eng::Sprite* dirt) {
  kit.rubSound(kFileSound);
  const uint8_t opacity = dirt->getOpacity();
  if (opacity >= kNailDirtNearlyGone) {
    progressBack->setVisible(true);
    kit.hideHint();
    dirt->setOpacity(static_cast<uint8_t>(opacity - kNailDirtStep));
    progressBar->setPercentage(100.0f - static_cast<float>(dirt->getOpacity()) / 2.55f);
  } else if (opacity != 0) {
    progressBar->setPercentage(100);
    progressBack->setVisible(false);
    dirt->setOpacity(0);
    if (overlay) overlay->ResetParticle(false, dirt->getPosition(), 0);
    ++doneCount;
  }
}

void HandCleanView::completeNailFile() {
  progressBack->setVisible(false);
  kit.stopEffect();
  TouchMethod(0.5f);
  const int k = kit.release();
  kit.setState(k, TrayState::kActive);  // it slides out as it is
  const float w = WinSize().width;
  eng::Sprite* fileTray = kit.tray(k);
  runAction(eng::seq(eng::delayTime(0.3f), eng::callFunc([fileTray, w] {
                       fileTray->setVisible(true);
                       fileTray->runAction(eng::moveBy(kFileSlideSeconds, {-w, 0}));
                     })));
  kit.returnTool(k, [this] { endActivity(); });
}

void HandCleanView::praise() {
  if (!overlay) return;
  overlay->ResetParticle(false, kPraisePos, 0);
  overlay->Appriciations(0);
}

}  // namespace wedding
