// Building the cleaning scene in its layer stack's order (equal z-orders draw in the order they
// were added, so the snapshot covers the limb layers made before it). No snapshot is taken
// here: the first one waits for the foam bottle.
#include "core/globals.h"
#include "core/helpers.h"
#include "handcare/limb_clean_layout.h"
#include "handcare/limb_clean_view.h"

namespace wedding {

using namespace clean;

std::shared_ptr<eng::Scene> LimbCleanView::createScene(const SceneContext& context) {
  return createSceneOf<LimbCleanView>("HandCleanView", context);
}

void LimbCleanView::build() {
  HandToolsSetup options;
  options.pickUpSound = "Tap Button New.mp3";
  options.coolDown = kCoolDown;
  options.takeSnapshot = [this](int) { takeSnapshot(); };
  kit.create(this, toolRows(), std::move(options));
  setSteps(cleanSteps(limb() == Limb::kHand));
  setStepSlide({-winSize().width, 0}, kSlideSeconds);
  setHints(cleanHints(limb() == Limb::kHand));
  createLimb();
  // The limb pictures live on in their sprites; nothing else needs the cache while the
  // window-sized snapshot exists.
  emptyTextureCache();
  kit.createSnapshot("Spa_dummy.png");
  waterDrops = addDrops(kWaterDrops.get(limb()), kDropLoop);
  createPanelAndEffects();
  kit.createHint("HandIndication.png", 100);
  showFirstHint(1.0f);
}

void LimbCleanView::createLimb() {
  createTallBackground(this, "Mehndi_BG.jpg", fit())->setName("background");
  createNodes(this, limbNodes(limb() == Limb::kHand));
  nailDirts = sprites("nailDirt");
  dirtLeft.assign(nailDirts.size(), kNailDirtFull);
  setSnapshotRows(cleanSnapshot(limb() == Limb::kHand));
  setRevealRows(cleanReveals(limb() == Limb::kHand));
}

void LimbCleanView::createPanelAndEffects() {
  eng::Sprite* panel = createSprite(this, "spa_panel.png", {320, 33});
  anchorOnBoard(panel, 1.0f);
  panel->setPosition(320, kPanelTop - fit().gapY);
  kit.addTrays();
  kit.tray(kPlaceholder)->setScale(0.0f);
  kit.tray(kNailFile)->setRotation(kNailFileTrayTurn);
  layOutTrays({-winSize().width, 0});
  kit.createHitArea("Spa_dummy.png", -100);
  kit.addTools();
  kit.tool(kShower)->setOpacity(tray::kIdle);
  showerSpray = attachEffect(kit.tool(kShower), "showerParticle.plist", {0.87f, 0.95f}, 1);
  showerSpray->setVisible(false);  // sprays only while the shower is in the hand
  kit.tool(kNailFile)->setRotation(kNailFileTurn);
  file = addProgressBar(kProgressPos, "file");
  file.back->setScale(0.75f);
  file.back->setRotation(90);
}

void LimbCleanView::beforeSnapshot() {
  kit.points().fillFirstThen(kFirstPoints.get(limb()), kLaterPoints.get(limb()));
  emptyTextureCache();
}

}  // namespace wedding
