// Building the face spa: the layer stack in its creation order (equal z-orders draw in the order
// they were added, so the snapshot covers the face layers made before it), the panel with the
// nine trays, the effects, and the first snapshot of the dirty face.
#include <algorithm>
#include <limits>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/random.h"
#include "core/tools/water_drops.h"
#include "engine/action.h"
#include "overlay/activity_overlay.h"
#include "spa/spa_layout.h"
#include "spa/spa_view.h"

namespace wedding {

using namespace spa;

namespace {

// Random32 as a standard random-bit generator, for std::shuffle.
struct Random32Bits {
  using result_type = uint32_t;
  // std::shuffle scales its draws by min() and max(), so these bounds have to match the range that
  // operator() really returns; a narrower generator behind them would skew the order.
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<uint32_t>::max(); }
  result_type operator()() { return random32(); }
};

}  // namespace

std::shared_ptr<eng::Scene> SpaView::createScene(const SceneContext& context) {
  return createSceneOf<SpaView>("SpaView", context);
}

// Order matters here: the kit is created first because the later steps build through it, and the
// trays must exist before the tools' extras are attached to them.
void SpaView::build() {
  doneCount = 0;
  HandToolsSetup tools;
  tools.pickUpSound = "Tap Button New.mp3";
  tools.coolDown = kCoolDown;
  tools.hideHintOnPickUp = true;
  tools.takeSnapshot = [this](int) { takeSnapshot(); };
  kit.create(this, toolRows(), std::move(tools));
  setSteps(spaSteps());
  createFace();
  kit.createSnapshot("Spa_dummy.png");
  // The slices are added after the snapshot so that they draw over it. They stay hidden until
  // restLemon() shows the one the hand's slice is dropped on.
  for (int n = 0; n < 2; ++n)
    eyeLemons[n] =
        createNode(this, {"eyeLemon", "spa_lemonbig.png", kEyeLemonPos[n], 0, StartAs::kHidden});
  kit.createHitArea("Spa_dummy.png", -100);
  kit.createHint("HandIndication.png", 100);
  DropLoop loop;  // swell to 0.7..0.95, run down 15 units in 1..2 s, rest 1.5..3.5 s
  waterDrops = addWaterDrops(this, {kWaterDropPoints.begin(), kWaterDropPoints.end()}, loop,
                             "spa_waterdrops.png");
  for (eng::Sprite* drop : waterDrops) drop->setName("drop");
  createPanelAndTrays();
  createEffectsAndClock();
  showFirstHint(0.5f);
  takeSnapshot();  // the dirty face, with the foam beneath it
}

void SpaView::createFace() {
  background = createTallBackground(this, "spa_bg.jpg", fit());
  // Entries 0 and 1 are picked by index below, so the order of faceNodes() matters: 0 goes first
  // into the snapshot layers and 1 is the nose dirt.
  std::vector<eng::Sprite*> face = createNodes(this, faceNodes());
  noseDirt = face[1];
  // Made before the remaining face layers so that, at equal z-order, hairs and foam draw over the
  // pimples.
  createPimples();
  // Nodes are sorted into members by name, so a renamed row leaves its member unset. The rows must
  // yield kHairCount hairs, since completePimples() and pluckHair() index that many, and two
  // eyeDark nodes, which are read just below.
  for (eng::Sprite* node : createNodes(this, faceLayerNodes())) {
    const std::string& name = node->getName();
    if (name == "hair") hairs.push_back(node);
    if (name == "foam") foam = node;
    if (name == "blush") blush = node;
    if (name == "eyeDark") eyeDarks.push_back(node);
    if (name == "dirt") dirt = node;
  }
  std::vector<SnapshotLayer> look{{face[0]}, {noseDirt}, {dirt}, {eyeDarks[0]}, {eyeDarks[1]}};
  for (eng::Sprite* node : hairs) look.push_back({node});
  for (eng::Sprite* node : pimples) look.push_back({node});
  look.push_back({foam, kShower});
  setSnapshotLayers(std::move(look));
  setReveals({{kNoTool, foam, true},
              {kNoTool, dirt, false},
              {kMaskBrush2, noseDirt, false},
              {kMaskBrush2, foam, true, "Spa_Mask2.png"},
              {kMaskBrush1, foam, true, "Spa_Mask1.png"},
              {kShower, foam, false}});
}

std::vector<eng::Vec2> SpaView::shuffledPimplePoints() const {
  // A shuffled copy of distinct points, so taking the first few never puts two pimples on one
  // spot.
  std::vector<eng::Vec2> points(kPimplePoints.begin(), kPimplePoints.end());
  Random32Bits bits;
  // At least two shuffles; after that each further one happens with a chance of 9 in 10 or
  // less, as the draw decides.
  for (uint32_t i = 0;; ++i) {
    // The draw is 1 to 10, so it cannot stop the loop at i = 0 or 1. At i = 2 only a 1 stops it,
    // and at i = 11 every draw does, which gives 2 to 11 shuffles.
    if ((random32() % 10u) + 1u < i) break;
    std::shuffle(points.begin(), points.end(), bits);
  }
  return points;
}

// Ring i belongs to pimple i. There is one ring more than pimples because completePimples() later
// moves the same rings onto the six hairs; until then the sixth stays parked.
void SpaView::createPimples() {
  std::vector<eng::Vec2> points = shuffledPimplePoints();
  for (int i = 0; i < kPimpleCount; ++i)
    pimples.push_back(createNode(this, {"pimple", "SpaPimple.png", points[i]}));
  for (int i = 0; i < kIndicatorCount; ++i) {
    eng::Vec2 at = i < kPimpleCount ? points[i] : kParked;
    rings.push_back(createNode(this, {"ring", "RoundIndication.png", at, 100, StartAs::kHidden}));
  }
  for (eng::Sprite* ring : rings) {
    ring->setColor(kRingColour);
    // One cycle takes 1.4 s, between scales 0.3 and 0.4. It is started once and keeps running
    // while the rings are moved, recoloured and hidden for the hairs and the eyes.
    ring->runAction(
        eng::repeatForever(eng::seq(eng::scaleTo(0.7f, 0.3f), eng::scaleTo(0.7f, 0.4f))));
  }
  pimpleTaken.assign(pimples.size(), false);
  // Sized from the constant because createFace() fills hairs only after this method returns;
  // hairs.size() would still be 0 here.
  hairPlucked.assign(kHairCount, false);
}

void SpaView::createPanelAndTrays() {
  eng::Size win = winSize();
  eng::Sprite* panel = createSprite(this, "spa_panel.png", {win.width / 2, kPanelTop - fit().gapY});
  anchorOnBoard(panel, 1.0f);
  kit.addTrays();
  kit.addTools(2);
  for (int k = 0; k < kToolCount; ++k) {
    decorateTray(k);
    decorateTool(k);
  }
  auto star = eng::ParticleSystem::create("ToolStar.plist");
  eng::Size brush = kit.tool(kBlush)->getContentSize();
  // The star sits in the middle of the brush, in the brush's own coordinates, and z-order -1 puts
  // it behind the picture.
  star->setPosition(brush.width / 2, brush.height / 2);
  kit.tool(kBlush)->addChild(std::move(star), -1);
  layOutTrays({-2 * win.width, 0});
}

// The tray's extras: plate, bowl, powder, slices.
void SpaView::decorateTray(int k) {
  eng::Sprite* t = kit.tray(k);
  eng::Size size = t->getContentSize();
  if (k == kFoam) createSprite(t, "spa_soapplate.png", {size.width / 2, size.height / 2 - 25}, -1);
  if (k == kMaskBrush1) createSprite(t, "Spa_MaskBox1.png", {-10, 65}, -1);
  if (k == kMaskBrush2) createSprite(t, "Spa_MaskBox2.png", {-10, 65}, -1);
  if (k == kBlush) createSprite(t, "spa_panelpowder.png", {-45, 60}, -1);
  if (k != kLemon) return;
  // The slices stand at x = 55 and 130 on the tray, 75 apart.
  for (int n = 0; n < 2; ++n)
    plateLemons[n] = createNode(t, {"plateLemon", "spa_lemonsmall.png", {55.0f + 75 * n, 60}});
}

// The hand tool's extras: spray, steam, turn.
void SpaView::decorateTool(int k) {
  eng::Sprite* tool = kit.tool(k);
  eng::Size toolSize = tool->getContentSize();
  if (k == kShower) {
    // Moves the shower's reference point close to its upper right corner, so a position given to
    // the tool places that corner, not the middle of the picture.
    tool->setAnchorPoint({0.97f, 0.86f});
    auto spray = eng::ParticleSystem::create("showerParticle.plist");
    spray->setPosition(0.87f * toolSize.width, 0.95f * toolSize.height);
    showerSpray = tool->addChild(std::move(spray));
    showerSpray->setVisible(false);  // sprays only while the shower is in the hand
  } else if (k == kSteamer) {
    auto steam = eng::ParticleSystem::create("Steamer.plist");
    steam->setPosition(0.5f * toolSize.width, 0.7f * toolSize.height);
    steamPuff = tool->addChild(std::move(steam));
  } else if (k == kPimpleRemover) {
    tool->setRotation(35);
  }
}

void SpaView::createEffectsAndClock() {
  auto pop = eng::ParticleSystem::create("Pimple.plist");
  // Parked until takePimple() moves it onto a pimple and restarts it; the one effect serves all
  // pimples.
  pop->setPosition(kParked);
  pimplePop = addChild(std::move(pop));
  const ProgressBar meter = addProgressBar({600, 540}, "steam");
  progressBack = meter.back;
  progressBar = meter.bar;
  // Waits left of the window at x = -400. restLemons() moves it 500 to the right, to x = 100, and
  // back again afterwards.
  clock = createSprite(this, "CommonClock.png", {-400, 450}, 0.4f);
  clock->setName("clock");
  clockHand = createSprite(clock, "CommonClockKato.png", {170, 144});
  // Anchored at its bottom middle, so that rotateBy in restLemons() swings the hand around the
  // clock's pivot at (170, 144).
  clockHand->setAnchorPoint({0.5f, 0});
  createSprite(clock, "CommonClockCenter.png", {170, 144});
  steamTicker = addChild(FrameTicker::create([this] { steam(); }));
}

// Refills the coverage points for the next erasing step, since completeErasingStep() clears what
// is left of them.
void SpaView::beforeSnapshot() {
  kit.points().fill({kDummyPoints.begin(), kDummyPoints.end()});
}

// The second mask covers the pimples' marks too.
void SpaView::afterSnapshot(int tool) {
  if (tool == kMaskBrush2)
    for (eng::Sprite* p : pimples) p->setOpacity(0);
}

}  // namespace wedding
