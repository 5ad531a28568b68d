// Building the mehndi scene in its layer stack's order (equal z-orders draw in the order they
// were added, so the snapshot covers the limb layers made before it), the choice of a design
// and the start of the painting with its snapshot of the faint guide.
#include "core/globals.h"
#include "core/helpers.h"
#include "engine/action.h"
#include "engine/layer.h"
#include "handcare/mehndi_layout.h"
#include "handcare/mehndi_view.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace mehndi;

std::shared_ptr<eng::Scene> MehndiView::createScene(const SceneContext& context) {
  return createSceneOf<MehndiView>("MehndiView", context);
}

// The design's picture for this limb kind (1 the hands, 2 the legs).
std::string MehndiView::design(const char* pattern, int d) const {
  return formatNumbered(pattern, {limb() == Limb::kHand ? 1 : 2, d});
}

void MehndiView::build() {
  selectedDesign = 0;
  HandToolsSetup tools;
  tools.pickUpSound = "Tap Button New.mp3";
  tools.coolDown = kPutDownCoolDown;
  tools.glideSeconds = kGlideSeconds;
  tools.hideHint = [this] {
    if (overlay) overlay->hideHint();
  };
  kit.create(this, toolRows(), std::move(tools));
  setSteps(mehndiSteps());
  setStepSlide({-winSize().width, 0}, kSlideSeconds);
  createLimbs();
  createDesignPanel();
  createTools();
  fillPoints();
  clock.create(this, kClockLook);
  // On the legs the drops, as the pictures, carry the gap; the hands' drops keep their places.
  waterDrops = addDrops(kDrops.get(limb()), kDropLoop);
  for (eng::Sprite* drop : waterDrops) drop->setPositionY(drop->getPositionY() + lift());
  limbArea = kLimbArea.get(limb());
  limbArea.origin.y += lift();
  // Anything that reaches above the design frame (the arms, the legs) ends under a black band.
  auto cover = eng::LayerColor::create({0, 0, 0, 255});
  cover->setPosition(0, designSize.height + fit().gapY);
  addChild(std::move(cover), 10);
}

void MehndiView::createLimbs() {
  const eng::Size win = winSize();
  designs.addNextButton(fit().gapY, 100);
  createTallBackground(this, "Mehndi_BG.jpg", fit());
  const std::vector<LimbPair> pairs =
      createLimbPairs(this, mehndiPairs(limb() == Limb::kHand), lift());
  stain = pairs[1];
  paste = pairs[2];
  setSnapshotRows(mehndiSnapshot(limb() == Limb::kHand));
  anchorOnBoard(createSprite(this, "spa_panel.png", {win.width / 2, 250 - fit().gapY}, 4), 1.0f);
}

void MehndiView::createDesignPanel() {
  designs.onChosen = [this](int d) { preview(d); };
  designs.onNext = [this] { startPainting(); };
  ItemStrip* strip =
      designs.addStrip(designStrip(winSize().width, fit().gapY), "Mehndi_Selection%d%d.png",
                       limb() == Limb::kHand ? 1 : 2, {.place = kBadgePlace}, 5, overlay);
  // The whole row slides past once: at its right end now, back to the left over 2 s.
  strip->sweep(StripEnd::Right, StripEnd::Left, 0.2f, 2.0f);
}

void MehndiView::createTools() {
  kit.createHitArea("Spa_dummy.png", -100);
  kit.createSnapshot("Spa_dummy.png", 0);
  kit.createStampMark("Spa_dummy.png", -100);
  kit.addTrays(5);
  kit.addTools(10);
  for (int k = kCone; k <= kTowel; ++k)
    kit.tray(k)->setPosition(winSize().width + kTrayX, kTools[k].trayY - fit().gapY);
  attachEffect(kit.tool(kLemon), "Lemon.plist", {0.5f, 0.5f}, -1);
  showerSpray = attachEffect(kit.tool(kShower), "showerParticle.plist", {0.87f, 0.95f}, 1);
}

// The points lie on the pictures, so on the legs they rise by the gap with them.
void MehndiView::fillPoints() {
  std::vector<eng::Vec2> points = kPoints.get(limb());
  for (eng::Vec2& p : points) p.y += lift();
  kit.points().fill(points);
}

void MehndiView::preview(int d) {
  selectedDesign = d;
  playEffect("ToolDone.mp3");
  completionBurst();
  stain.setTexture(design("Mehndi_Red%d%d.png", d));
  stain.setOpacity(255);
}

void MehndiView::startPainting() {
  designs.strip()->runAction(eng::moveBy(kSlideSeconds, kPanelLeaves));
  kit.tray(kCone)->runAction(
      eng::seq(eng::delayTime(0), eng::moveBy(kSlideSeconds, {-winSize().width, 0})));
  stain.setTexture(design("Mehndi_Red%d%d.png", selectedDesign));
  stain.setOpacity(0);
  paste.setTexture(design("Mehndi_Green%d%d.png", selectedDesign));
  takeSnapshot();
}

}  // namespace wedding
