// Building the cleaning scene: the layer stack in its creation order (equal z-orders draw in the
// order they were added, so the snapshot covers the limb layers made before it), the water
// drops, the panel with its seven trays, and the snapshot of the limb that the erasing tools rub
// away. No snapshot is taken here: the first one waits for the foam bottle.
#include "core/globals.h"
#include "core/helpers.h"
#include "core/tools/water_drops.h"
#include "engine/action.h"
#include "handcare/hand_clean_view.h"
#include "overlay/hint_animation.h"

namespace wedding {

using namespace clean;

std::shared_ptr<eng::Scene> HandCleanView::createScene() {
  return createSceneOf<HandCleanView>("HandCleanView");
}

void HandCleanView::setup() {
  doneCount = 0;
  stepNo = 1;
  isFirstStep = false;
  if (auto hints = HintAnimation::create()) overlay = addChild(std::move(hints), 1100);
  HandToolsSetup options;
  options.pickUpSound = "Tap Button New.mp3";
  options.coolDown = kCoolDown;
  options.noTool = kNoTool;
  options.takeSnapshot = [this](int) { visitCharacter(); };
  kit.create(this, toolRows(), std::move(options));
  createLimb();
  // The limb pictures live on in their sprites; nothing else needs the cache while the
  // window-sized snapshot exists.
  EmptyTextureCache();
  kit.createSnapshot("Spa_dummy.png");
  DropLoop loop;  // wait 1.5..3.5 s, swell to 0.85..1.15 in 0.3 s, run down 15 in 1..2 s
  loop.scaleBase = 0.85f;
  loop.scaleRange = 0.3f;
  waterDrops = AddWaterDrops(this, kWaterDrops.get(), loop, "spa_waterdrops.png");
  createPanelAndTrays();
  kit.createHitArea("Spa_dummy.png", -100);
  kit.addTools();
  createEffects();
  kit.createHint("HandIndication.png", 100);
  hintHand()->runAction(
      eng::seq(eng::delayTime(1.0f), eng::callFunc([this] { HandHint(withGap(kHintFoam), 3); })));
}

void HandCleanView::createLimb() {
  background = createTallBackground(this, "Mehndi_BG.jpg");
  const LimbPicture& body = kLimb.get();
  limb = createSprite(this, body.file, body.position);
  scratches = createSprite(this, kScratches.get().file, kScratches.get().position);
  dirtLayer = createSprite(this, kDirt.get().file, kDirt.get().position);
  if (!isHand) {
    char name[32];
    for (int i = 0; i < kNailCount; ++i) {
      std::snprintf(name, sizeof name, "LS_NailDown%d.png", i + 1);
      nails.push_back(createSprite(this, name, kNailPos[i]));
    }
    for (int i = 0; i < kNailCount; ++i) {
      std::snprintf(name, sizeof name, "LegSpa_NailDirt%d.png", i + 1);
      nailDirts.push_back(createSprite(this, name, kNailDirtPos[i]));
    }
  }
  foamLayer = createSprite(this, kFoam.get().file, kFoam.get().position);
  foamLayer->setVisible(false);
  creamSpot = createSprite(this, "spa_applycream.png", kCreamSpotPos, 2);
  creamSpot->setScale(0.0f);
}

void HandCleanView::createPanelAndTrays() {
  const float w = WinSize().width;
  panel = createSprite(this, "spa_panel.png", {320, 33});
  AnchorOnBoard(panel, 1.0f);
  panel->setPosition(320, kPanelTop - iGapY);
  kit.addTrays();
  kit.tray(kNoTool)->setScale(0.0f);
  kit.tray(kNailFile)->setRotation(kNailFileTrayTurn);
  // Only the first step's trays are on screen; the others wait one width to the right.
  for (int j = 0; j < kToolCount; ++j) {
    kit.setState(j, TrayState::kIdle);
    if (j > kShower) kit.tray(j)->setPositionX(kit.rest(j).x + w);
  }
  kit.setState(kFoamBottle, TrayState::kActive);
}

void HandCleanView::createEffects() {
  eng::Sprite* shower = kit.tool(kShower);
  shower->setOpacity(tray::kIdle);
  const eng::Size size = shower->getContentSize();
  auto spray = eng::ParticleSystem::create("showerParticle.plist");
  spray->setPosition(0.87f * size.width, 0.95f * size.height);
  showerSpray = shower->addChild(std::move(spray), 1);
  showerSpray->setVisible(false);  // sprays only while the shower is in the hand
  kit.tool(kNailFile)->setRotation(kNailFileTurn);

  progressBack = createSprite(this, "Spa_progressBarBack.png", kProgressPos, 100);
  progressBack->setScale(0.75f);
  progressBack->setRotation(90);
  progressBack->setVisible(false);
  auto bar = eng::ProgressTimer::create(eng::Sprite::create("Spa_progressBarFront.png"));
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate({0, 1});  // fills from the picture's lower edge
  bar->setPercentage(0);
  const eng::Size back = progressBack->getContentSize();
  bar->setPosition(back.width / 2, back.height / 2);
  progressBar = progressBack->addChild(std::move(bar));
}

void HandCleanView::addDummyPoint() {
  kit.points().fillFirstThen(kFirstPoints.get(), kLaterPoints.get());
}

void HandCleanView::visitCharacter() {
  addDummyPoint();
  EmptyTextureCache();
  const int toolNo = kit.inHand();
  // The leg is drawn unwashed into the snapshot; the real layer beneath keeps the fresh skin.
  if (!isHand) limb->setTexture(kLegInSnapshot);
  std::vector<eng::Node*> look{limb, scratches, dirtLayer};
  for (size_t i = 0; i < nails.size(); ++i) {
    look.push_back(nails[i]);
    look.push_back(nailDirts[i]);
  }
  if (toolNo == kShower) look.push_back(foamLayer);
  kit.snapshot().capture(look);
  // The real layers beneath switch to the look the erasing will reveal.
  if (isFirstStep) {
    foamLayer->setVisible(true);
    dirtLayer->setVisible(false);
  } else if (toolNo == kMaskBrush) {
    foamLayer->setPosition(kMask.get().position);
    foamLayer->setTexture(kMask.get().file);
    foamLayer->setVisible(true);
  } else if (toolNo == kShower) {
    foamLayer->setVisible(false);
  }
  if (!isHand) limb->setTexture(kLimb.get().file);
}

}  // namespace wedding
