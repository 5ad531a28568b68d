// Building the mehndi scene: the layer stack in its creation order (equal z-orders draw in the
// order they were added, so the snapshot covers the limb layers made before it), the design
// panel and the choice of a design, the reward that frees every design, and the start of the
// painting with its snapshot of the faint guide.
#include "core/globals.h"
#include "core/helpers.h"
#include "core/tools/water_drops.h"
#include "engine/action.h"
#include "engine/layer.h"
#include "handcare/mehndi_layout.h"
#include "handcare/mehndi_view.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace mehndi;

namespace {

// On the legs the pictures carry the gap correction.
PairPlacement placed(const ByLimb<PairPlacement>& rows) {
  return rows.get().raised(isHand ? 0 : iGapY);
}

std::string designPicture(const char* pattern, int kind, int design) {
  return formatNumbered(pattern, {kind, design});
}

}  // namespace

std::shared_ptr<eng::Scene> MehndiView::createScene() {
  return createSceneOf<MehndiView>("MehndiView");
}

int MehndiView::limbKind() const {
  return isHand ? 1 : 2;
}

void MehndiView::build() {
  selectedDesign = 0;
  HandToolsSetup tools;
  tools.pickUpSound = "Tap Button New.mp3";
  tools.coolDown = kPutDownCoolDown;
  tools.glideSeconds = kGlideSeconds;
  tools.hideHint = [this] {
    if (overlay) overlay->HideHint();
  };
  kit.create(this, toolRows(), std::move(tools));
  createLimbs();
  createDesignPanel();
  createTools();
  fillPoints();
  createClock();
  createWaterDrops();
  limbArea = kLimbArea.get();
  if (!isHand) limbArea.origin.y += iGapY;
  createCover();
}

void MehndiView::createLimbs() {
  eng::Size win = winSize();
  nextButton = createSprite(this, "Btn_Next.png", {0, 0}, 100);
  nextButton->setName("next");
  eng::Size next = nextButton->getContentSize();
  nextButton->setPosition(win.width - 0.6f * next.width, win.height - 0.6f * next.height + iGapY);
  nextButton->setScale(0);
  background = createTallBackground(this, "Mehndi_BG.jpg");
  limb = createLimbPair(this, kLimbPicture.get(), placed(kLimbs));
  const std::string firstStain = designPicture("Mehndi_Red%d%d.png", limbKind(), 1);
  stain = createLimbPair(this, firstStain, placed(kDesignsOnLimbs));
  paste = createLimbPair(this, firstStain, placed(kDesignsOnLimbs));
  nail = createLimbPair(this, "Mehandi_Nail.png", placed(kNails));
  for (LimbPair* pair : {&stain, &paste, &nail}) pair->setOpacity(0);
  for (auto [pair, name] : {std::pair{&limb, "limb"}, {&stain, "stain"}, {&paste, "paste"}}) {
    pair->primary->setName(name);
    pair->second->setName(name);
  }
  setSnapshotLayers(
      {{limb.primary, kAnyTool, kBareLimbPicture.get().c_str(), kLimbPicture.get().c_str()},
       {limb.second, kAnyTool, kBareLimbPicture.get().c_str(), kLimbPicture.get().c_str()},
       {paste.primary},
       {paste.second},
       {nail.primary},
       {nail.second}});
  eng::Sprite* panel = createSprite(this, "spa_panel.png", {win.width / 2, 250 - iGapY}, 4);
  anchorOnBoard(panel, 1.0f);
}

void MehndiView::createDesignPanel() {
  eng::Size win = winSize();
  ItemStripLayout layout;
  layout.position = {0, kPanelY - iGapY};
  layout.viewSize = {win.width, kPanelHeight};
  layout.innerSize = {kPanelInnerWidths * win.width, kPanelHeight};
  layout.itemCount = kDesigns;
  layout.firstItem = kFirstDesign;
  layout.itemStep = kDesignStep;
  LockBadgeStyle badges;
  badges.place = kBadgePlace;
  auto strip = ItemStrip::create(layout, "Mehndi_Selection%d%d.png", limbKind(), badges);
  strip->onItemTapped = [this](eng::ui::Button* button, int) { selectItem(button); };
  strip->setName("designs");
  designPanel = addChild(std::move(strip), 5);
  // The whole row slides past once: at its right end now, back to the left over 2 s.
  designPanel->sweep(StripEnd::Right, StripEnd::Left, 0.2f, 2.0f);
  designPanel->showLocks(designLocks, 1);
}

void MehndiView::createTools() {
  kit.createHitArea("Spa_dummy.png", -100);
  kit.createSnapshot("Spa_dummy.png", 0);
  kit.createStampMark("Spa_dummy.png", -100);
  kit.addTrays(5);
  kit.addTools(10);
  const float offRight = winSize().width + kTrayX;
  for (int k = kCone; k <= kTowel; ++k)
    kit.tray(k)->setPosition(offRight, kTools[static_cast<size_t>(k)].trayY - iGapY);
  decorateTools();
}

void MehndiView::decorateTools() {
  eng::Sprite* lemon = kit.tool(kLemon);
  eng::Size size = lemon->getContentSize();
  auto juice = eng::ParticleSystem::create("Lemon.plist");
  juice->setPosition(size.width / 2, size.height / 2);
  lemonJuice = lemon->addChild(std::move(juice), -1);
  eng::Sprite* shower = kit.tool(kShower);
  size = shower->getContentSize();
  auto spray = eng::ParticleSystem::create("showerParticle.plist");
  spray->setPosition(0.87f * size.width, 0.95f * size.height);
  showerSpray = shower->addChild(std::move(spray), 1);
}

void MehndiView::createClock() {
  clock = createSprite(this, "CommonClock.png", kClockPos, kClockScale);
  clock->setName("clock");
  clockHand = createSprite(clock, "CommonClockKato.png", kClockPivot);
  clockHand->setAnchorPoint({0.5f, 0});
  createSprite(clock, "CommonClockCenter.png", kClockPivot);
}

void MehndiView::createWaterDrops() {
  DropLoop loop;  // rest 1.5..3.5 s, swell to 0.85..1.15, run down 15 units in 1..2 s
  loop.scaleBase = 0.85f;
  loop.scaleRange = 0.3f;
  if (isHand) {
    waterDrops =
        addWaterDrops(this, {kHandDrops.begin(), kHandDrops.end()}, loop, "spa_waterdrops.png");
  } else {
    waterDrops =
        addWaterDrops(this, {kLegDrops.begin(), kLegDrops.end()}, loop, "spa_waterdrops.png");
  }
  // AddWaterDrops hangs each drop from its point; on the legs the gap comes on top, as on their
  // pictures. The hands' pictures keep their places, so their drops do too: raised by the gap
  // they would float between the hands on a tall screen.
  for (eng::Sprite* drop : waterDrops) {
    drop->setName("drop");
    if (!isHand) drop->setPositionY(drop->getPositionY() + iGapY);
  }
}

void MehndiView::createCover() {
  // Anything that reaches above the design frame (the arms, the legs) ends under a black band.
  auto cover = eng::LayerColor::create({0, 0, 0, 255});
  cover->setPosition(0, designSize.height + iGapY);
  addChild(std::move(cover), 10);
}

void MehndiView::fillPoints() {
  if (isHand) {
    kit.points().fill({kHandPoints.begin(), kHandPoints.end()});
    return;
  }
  // The points lie on the legs' pictures, so they rise by the gap with them.
  std::vector<eng::Vec2> points(kLegPoints.begin(), kLegPoints.end());
  for (eng::Vec2& p : points) p.y += iGapY;
  kit.points().fill(points);
}

// --- the choice of a design ----------------------------------------------------------------

void MehndiView::selectItem(eng::ui::Button* button) {
  if (!button || button->getNumberOfRunningActions() > 0) return;
  const int d = button->getTag();
  pressFeedback(button, "Tap Button New.mp3");
  if (!isDesignFree(d)) {
    if (overlay) overlay->ShowRewardAd(reward);
    return;
  }
  selectedDesign = d;
  playEffect("ToolDone.mp3");
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", kBurstLeft, kBurstZ);
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", kBurstRight, kBurstZ);
  stain.setTexture(designPicture("Mehndi_Red%d%d.png", limbKind(), d));
  stain.setOpacity(255);
  // Every choice starts a further pulse beside the one already running.
  nextButton->setScale(1);
  startPulse(nextButton, 0.2f, 0.3f);
}

void MehndiView::update(float) {
  reward.poll();
}

void MehndiView::freeAllDesigns() {
  designLocks.freeAll();
  designPanel->hideLocks();
}

// --- the start of the painting -------------------------------------------------------------

void MehndiView::startPainting() {
  const float w = winSize().width;
  designPanel->runAction(eng::moveBy(kSlideSeconds, kPanelLeaves));
  kit.tray(kCone)->runAction(eng::seq(eng::delayTime(0), eng::moveBy(kSlideSeconds, {-w, 0})));
  stain.setTexture(designPicture("Mehndi_Red%d%d.png", limbKind(), selectedDesign));
  stain.setOpacity(0);
  paste.setTexture(designPicture("Mehndi_Green%d%d.png", limbKind(), selectedDesign));
  takeSnapshot();
}

void MehndiView::beforeSnapshot() {
  paste.setOpacity(100);  // a faint guide in the snapshot
}

// Beneath the snapshot: the limbs with the full paste, which the cone reveals.
void MehndiView::afterSnapshot(int) {
  paste.setOpacity(255);
}

}  // namespace wedding
