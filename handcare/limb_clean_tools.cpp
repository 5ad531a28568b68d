// What the cleaning tools do beyond being carried, erasing and covering (HandTools runs the
// rows): the bottle pours a cream drop, the rub spreads the foam, the towel wipes the drops and
// the nail file files the toe nails clean one move at a time.
#include "core/globals.h"
#include "core/helpers.h"
#include "engine/action.h"
#include "handcare/limb_clean_layout.h"
#include "handcare/limb_clean_view.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace clean;

std::vector<ToolRow> LimbCleanView::toolRows() {
  std::vector<ToolRow> rows = cleanToolRows(fit().gapY);
  rows[kFoamBottle].onMove = [this](int) { pourFoam(); };
  rows[kShower].onPickUp = [this](int) { showerSpray->setVisible(true); };
  rows[kShower].onMove = [this](int) { wetUnderTool(waterDrops); };
  rows[kShower].onPutDown = [this](int) { showerSpray->setVisible(false); };
  rows[kTowel].onMove = [this](int) {
    const Wipe wipe = wipeUnderTool(waterDrops, kDropsLeftDry);
    if (wipe != Wipe::Missed) kit.hideHint();
    if (wipe == Wipe::Dry) towelDone();
  };
  rows[kNailFile].onMove = [this](int) {
    const eng::Rect hit = kit.hitAreaNode()->getBoundingBox();
    for (size_t i = 0; i < nailDirts.size(); ++i) {
      if (!hit.containsPoint(nailDirts[i]->getPosition())) continue;
      fileNail(i);  // only the first dirt under the file counts, even a clean one
      if (doneCount == kNailCount) completeNailFile();
      return;
    }
  };
  rows[kNailFile].onPutDown = [this](int) { file.back->setVisible(false); };
  for (int k : {kShower, kMaskBrush}) rows[k].onDone = [this](int done) { erasingDone(done); };
  return rows;
}

bool LimbCleanView::ownMove(eng::Vec2 point) {
  if (isRubbing) rub(point);
  return isRubbing;
}

// The hand ends with the second towel; the leg's nail file ends on its own.
void LimbCleanView::lastStepDone() {
  if (limb() == Limb::kHand) slideOutAndFinish(kTowel);
}

// The rub of the foam, with or without a tool: the finger itself erases and covers.
void LimbCleanView::rub(eng::Vec2 point) {
  kit.hideHint();
  sprite("cream")->setVisible(false);
  if (kit.rubAt(point, kRubOffset, {kRubOffset, kRubStampScale}, {kFinishBelow})) {
    erasingDone(kit.inHand());
  }
  if (!sprite("limb")->getBoundingBox().containsPoint(kit.hitAreaNode()->getPosition())) return;
  if (!isBubbling) {
    isBubbling = true;
    addBurst(this, "soapBubbles.plist", point, 100);
    runAction(eng::seq(eng::delayTime(0.4f), eng::callFunc([this] { isBubbling = false; })));
  }
  kit.rubSound(kRubSound, sprite("background"));
}

void LimbCleanView::erasingDone(int k) {
  endErasing(kPraisePos);
  sprite("dirt")->setOpacity(0);
  if (isRubbing) {
    isRubbing = false;
    kit.setState(kShower, TrayState::kActive);
  } else if (k == kMaskBrush) {
    sprite("scratches")->setVisible(false);
    kit.setState(kMaskBrush, TrayState::kIdle);
    kit.setState(kShower, TrayState::kActive);
    kit.returnTool(kMaskBrush);
  } else if (k == kShower) {
    showAllDrops(waterDrops);
    kit.setState(kShower, TrayState::kIdle);
    showerSpray->setVisible(false);
    kit.returnTool(kShower, [this] { advanceAfter(1.0f); });
  }
}

void LimbCleanView::pourFoam() {
  eng::Sprite* bottle = kit.tool(kFoamBottle);
  if (!bottle->getBoundingBox().containsPoint(kCreamSpotPos)) return;
  touchMethod(1.2f);
  kit.hideHint();
  const int k = kit.release();
  bottle->setPosition(kBottlePourPos);
  kit.setState(k, TrayState::kIdle);
  bottle->runAction(eng::seq(
      eng::rotateBy(0.3f, -30), eng::animate({"Spa_FoamBotle1.png", "Spa_FoamBotle2.png"}, 0.3f),
      eng::delayTime(0.4f), eng::callFunc([this, k] { kit.returnTool(k); })));
  eng::Sprite* drop = createSprite(this, "Spa_CreamDrop.png", kCreamDropPos);
  drop->setScale(0.0f);
  drop->setAnchorPoint({0.5f, 1.0f});
  // The drop stays in the layer at scale 0 once it has landed.
  drop->runAction(eng::seq(eng::delayTime(0.45f), eng::scaleTo(0.3f, 1.0f),
                           eng::moveBy(0.3f, {0, -25}), eng::scaleTo(0.01f, 0.0f),
                           eng::callFunc([this] {
                             sprite("cream")->setScale(1.0f);
                             isRubbing = true;
                             showHint({}, 1);
                             takeSnapshot();
                           })));
}

void LimbCleanView::towelDone() {
  if (overlay) overlay->resetParticle(false, kPraisePos, 0);
  // The tray stays active until the step slides it out.
  completeTool(kTowel, TrayState::kActive, kCoolDown, [this] { advance(); });
}

void LimbCleanView::fileNail(size_t i) {
  kit.rubSound(kFileSound);
  int& left = dirtLeft[i];
  if (left >= kNailDirtNearlyGone) {
    file.back->setVisible(true);
    kit.hideHint();
    left -= kNailDirtStep;
    file.bar->setPercentage(100.0f - static_cast<float>(left) / 2.55f);
  } else if (left != 0) {
    file.bar->setPercentage(100);
    file.back->setVisible(false);
    left = 0;
    if (overlay) overlay->resetParticle(false, nailDirts[i]->getPosition(), 0);
    ++doneCount;
  }
  nailDirts[i]->setOpacity(static_cast<uint8_t>(left));
}

void LimbCleanView::completeNailFile() {
  file.back->setVisible(false);
  const float w = winSize().width;
  eng::Sprite* fileTray = kit.tray(kNailFile);
  runAction(eng::seq(eng::delayTime(0.3f), eng::callFunc([fileTray, w] {
                       fileTray->setVisible(true);
                       fileTray->runAction(eng::moveBy(kFileSlideSeconds, {-w, 0}));
                     })));
  // The tray slides out as it is, active.
  completeTool(kNailFile, TrayState::kActive, 0.5f, [this] { finishInMiddle(); });
}

}  // namespace wedding
