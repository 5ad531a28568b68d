// Building the cleaning scene: the layer stack in its creation order (equal z-orders draw in the
// order they were added, so the snapshot covers the limb layers made before it), the water
// drops, the panel with its seven trays, and the snapshot of the limb that the erasing tools rub
// away. No snapshot is taken here: the first one waits for the foam bottle.
#include "core/globals.h"
#include "core/helpers.h"
#include "core/tools/water_drops.h"
#include "engine/action.h"
#include "handcare/limb_clean_layout.h"
#include "handcare/limb_clean_view.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace clean;

std::shared_ptr<eng::Scene> LimbCleanView::createScene() {
  return createSceneOf<LimbCleanView>("HandCleanView");
}

void LimbCleanView::build() {
  doneCount = 0;
  isRubbing = false;
  HandToolsSetup options;
  options.pickUpSound = "Tap Button New.mp3";
  options.coolDown = kCoolDown;
  options.takeSnapshot = [this](int) { takeSnapshot(); };
  kit.create(this, toolRows(), std::move(options));
  setSteps(cleanSteps(isHand));
  createLimb();
  // The limb pictures live on in their sprites; nothing else needs the cache while the
  // window-sized snapshot exists.
  emptyTextureCache();
  kit.createSnapshot("Spa_dummy.png");
  DropLoop loop;  // wait 1.5..3.5 s, swell to 0.85..1.15 in 0.3 s, run down 15 in 1..2 s
  loop.scaleBase = 0.85f;
  loop.scaleRange = 0.3f;
  waterDrops = addWaterDrops(this, kWaterDrops.get(), loop, "spa_waterdrops.png");
  for (eng::Sprite* drop : waterDrops) drop->setName("drop");
  createPanelAndTrays();
  kit.createHitArea("Spa_dummy.png", -100);
  kit.addTools();
  createEffects();
  kit.createHint("HandIndication.png", 100);
  showFirstHint(1.0f);
}

void LimbCleanView::createLimb() {
  background = createTallBackground(this, "Mehndi_BG.jpg");
  std::vector<eng::Sprite*> nails;
  for (eng::Sprite* node : createNodes(this, limbNodes(isHand))) {
    const std::string& name = node->getName();
    if (name == "limb") limb = node;
    if (name == "scratches") scratches = node;
    if (name == "dirt") dirt = node;
    if (name == "nail") nails.push_back(node);
    if (name == "nailDirt") nailDirts.push_back(node);
    if (name == "foam") foam = node;
    if (name == "cream") cream = node;
  }
  // The leg is drawn unwashed into the snapshot; the real layer beneath keeps the fresh skin.
  std::vector<SnapshotLayer> look{
      {limb, kAnyTool, isHand ? nullptr : kLegInSnapshot, kLimb.get().file}, {scratches}, {dirt}};
  for (size_t i = 0; i < nails.size(); ++i) {
    look.push_back({nails[i]});
    look.push_back({nailDirts[i]});
  }
  look.push_back({foam, kShower});
  setSnapshotLayers(std::move(look));
  setReveals({{kNoTool, foam, true},
              {kNoTool, dirt, false},
              {kMaskBrush, foam, true, kMask.get().file, kMask.get().position},
              {kShower, foam, false}});
}

void LimbCleanView::createPanelAndTrays() {
  eng::Sprite* panel = createSprite(this, "spa_panel.png", {320, 33});
  anchorOnBoard(panel, 1.0f);
  panel->setPosition(320, kPanelTop - iGapY);
  kit.addTrays();
  kit.tray(kPlaceholder)->setScale(0.0f);
  kit.tray(kNailFile)->setRotation(kNailFileTrayTurn);
  layOutTrays({-winSize().width, 0});
}

void LimbCleanView::createEffects() {
  eng::Sprite* shower = kit.tool(kShower);
  shower->setOpacity(tray::kIdle);
  const eng::Size size = shower->getContentSize();
  auto spray = eng::ParticleSystem::create("showerParticle.plist");
  spray->setPosition(0.87f * size.width, 0.95f * size.height);
  showerSpray = shower->addChild(std::move(spray), 1);
  showerSpray->setVisible(false);  // sprays only while the shower is in the hand
  kit.tool(kNailFile)->setRotation(kNailFileTurn);

  const ProgressBar file = addProgressBar(kProgressPos, "file");
  progressBack = file.back;
  progressBar = file.bar;
  progressBack->setScale(0.75f);
  progressBack->setRotation(90);
}

void LimbCleanView::beforeSnapshot() {
  kit.points().fillFirstThen(kFirstPoints.get(), kLaterPoints.get());
  emptyTextureCache();
}

}  // namespace wedding
