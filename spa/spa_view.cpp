// The face spa built from its tables (the layer stack in its creation order: equal z-orders draw
// in the order they were added, so the snapshot covers the face layers made before it), and its
// own rules: which tool hands over to which, the foam's bubbles, the sweat under the steamer,
// what a taken pimple and a plucked hair look like, the lemon slices under the clock.
#include "spa/spa_view.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/random.h"
#include "engine/action.h"
#include "spa/spa_tables.h"

namespace wedding {

using namespace spa;

std::shared_ptr<eng::Scene> SpaView::createScene(const SceneContext& context) {
  return createSceneOf<SpaView>("SpaView", context);
}

void SpaView::build() {
  std::vector<ToolRow> rows = toolTable();
  hookErasing(rows);
  hookCounting(rows);
  createKit(std::move(rows), kKitSetup);
  setSteps(stepTable(), {-kSlideWidths * winSize().width, 0}, kSlideSeconds);
  setHints(kHints);
  createFace();
  kit.createSnapshot("Spa_dummy.png");
  lemons.spots = createNodes(this, kEyeLemonNodes);
  kit.createHitArea("Spa_dummy.png", -100);
  kit.createHint("HandIndication.png", 100);
  drops.assign(addDrops({kWaterDropPoints.begin(), kWaterDropPoints.end()}, kDropLoop));
  createPanelAndEffects();
  showFirstHint(0.5f);
  takeSnapshot();  // the dirty face, with the foam beneath it
}

void SpaView::createFace() {
  background = createTallBackground(this, "spa_bg.jpg", fit());
  createNodes(this, kFaceNodes);
  // Five of the points get a pimple: at least two shuffles, after that each further one with a
  // chance of 9 in 10 or less, as the draw decides.
  std::vector<eng::Vec2> points(kPimplePoints.begin(), kPimplePoints.end());
  Random32Bits bits;
  for (uint32_t i = 0; (random32() % 10u) + 1u >= i; ++i)
    std::shuffle(points.begin(), points.end(), bits);
  points.resize(kPimpleCount);
  std::vector<eng::Sprite*> made;
  for (eng::Vec2 p : points) made.push_back(createNode(this, {"pimple", "SpaPimple.png", p}));
  pimples.assign(std::move(made));
  rings.create(this, kIndicatorCount, points, kRingLook);
  std::vector<eng::Sprite*> layers = createNodes(this, kFaceLayerNodes);
  hairs.assign({layers.begin(), layers.begin() + kHairCount});
  blush.attach(layers[kHairCount + 1], kBlushStep, kBlushCompleteFrom);
  eyeDarks = {layers[kHairCount + 2], layers[kHairCount + 3]};
  setSnapshotRows(kSnapshotLayers);
  setRevealRows(kReveals);
}

void SpaView::createPanelAndEffects() {
  addPanel(kPanelTop);
  kit.addTrays();
  kit.addTools(2);
  std::vector<eng::Sprite*> extras = addTrayExtras(kTrayExtras);
  lemons.assign({extras.end() - 2, extras.end()}, lemons.spots);
  addToolEffects(kToolEffects);
  layOutTrays({-kSlideWidths * winSize().width, 0});
  pimplePop = addChild(eng::ParticleSystem::create("Pimple.plist"));
  pimplePop->setPosition(kParked);
  addHeldFillBar(kSteamBarPos, "steam");
  clock.create(this, kClockLook);
}

void SpaView::hookErasing(std::vector<ToolRow>& rows) {
  for (int k : {kFoam, kShower, kMaskBrush1, kMaskBrush2})
    rows[k].onDone = [this](int tool) { erasingDone(tool); };
  rows[kFoam].onMove = [this](int) {
    kit.hideHint();
    if (kFaceRect.containsPoint(kit.hitAreaNode()->getPosition()) && bubbleAt(kit.movePoint))
      kit.rubSound(kRub, background);
  };
  rows[kShower].onMove = [this](int) { drops.revealFirstIn(kit.hitAreaNode()->getBoundingBox()); };
  buildUpWith(rows[kBlush], blush, kPowder, [this] {
    toolDoneThenAdvance(kBlush, kFoamPos, kCoolDown, TrayState::kActive, kNextStepPause);
  });
}

void SpaView::erasingDone(int k) {
  endErasing(kFoamPos);
  // The foam and the first mask hand over to the shower, the second mask to the lemon.
  if (k != kShower) return kit.handOver(k, k == kMaskBrush2 ? kLemon : kShower);
  drops.showAll();
  drops.fadeOutAll(0.5f, 1.5f);
  kit.setState(kShower, TrayState::kIdle);
  returnThenAdvance(kShower, TrayState::kIdle, kNextStepPause);
}

void SpaView::hookCounting(std::vector<ToolRow>& rows) {
  fillWhileHeld(rows[kSteamer], {kFaceRect, kSteamPerTick, kSteamDone,
                                 [this](float percent) { sweat(percent); }, [this] { steamed(); }});
  const std::string& tap = kKitSetup.pickUpSound;
  countWith(
      rows[kPimpleRemover], pimples, rings, tap,
      [this](int i) {
        pimplePop->setPosition(pimples[i]->getPosition());
        pimplePop->resetSystem();
        pimples[i]->setTexture("SpaPimple1.png");
        pimples[i]->setOpacity(254);
      },
      [this] {
        rings.moveOnto(hairs.nodes());
        praiseFace();
        retireTo(kPimpleRemover, kTweezer);
      });
  countWith(
      rows[kTweezer], hairs, rings, tap, [this](int i) { pluckHair(i); },
      [this] {
        // Two rings move onto the eyes for the lemon slices; red there makes the eyes look sore.
        rings.moveOnto(lemons.spots, 1, &kEyeRingColour);
        praiseFace();
        kit.retire(kTweezer, [this] {
          kit.setSnapshotDue(true);
          advance();
        });
      });
  placeWith(rows[kLemon], lemons, rings, 1, "Spa_cucumber.mp3", [this] { lemonsOnEyes(); });
}

// The face sweats as it warms.
void SpaView::sweat(float percent) {
  if (percent > kSweatHalf && percent < kSweatHalf + kSweatBand) drops.showDry(2);
  if (percent > kSweatThreeQuarters && percent < kSweatThreeQuarters + kSweatBand) drops.showDry();
}

void SpaView::steamed() {
  praiseFace();
  retireTo(kSteamer, kPimpleRemover,
           [this] { putAwayHeldFill(1.0f, [this] { drops.fadeOutAll(0.3f); }); });
}

void SpaView::pluckHair(int i) {
  hairs[i]->setOpacity(254);
  hairs[i]->runAction(eng::moveBy(1.0f, {0, -winSize().height}));  // it falls out of the window
  playEffect("Spa_twizzer.mp3");
  eng::Sprite* tweezer = kit.tool(kTweezer);
  tweezer->stopAllActions();
  tweezer->runAction(eng::animate({"Spa_Tweezer1.png", "Spa_Tweezer2.png"}, 0.3f));
}

// The slices rest on the eyes for one turn of the clock, then fall away; the shower is next.
void SpaView::lemonsOnEyes() {
  kit.setState(kLemon, TrayState::kIdle);
  for (eng::Sprite* dark : eyeDarks) dark->setVisible(false);
  clock.run(
      kClockRun, [this] { clockTick = playEffect("ClockTick.mp3", true); },
      [this] {
        stopEffect(clockTick);
        for (eng::Sprite* slice : lemons.spots)
          slice->runAction(eng::moveBy(1.0f, {0, -winSize().height}));
        kit.setSnapshotDue(true);
        kit.setState(kShower, TrayState::kActive);
      },
      [this] { praiseFace(); });
}

void SpaView::beforeSnapshot() {
  kit.points().fill({kDummyPoints.begin(), kDummyPoints.end()});
}

}  // namespace wedding
