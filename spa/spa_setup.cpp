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
#include "overlay/hint_animation.h"
#include "spa/spa_view.h"

namespace wedding {

using namespace spa;

namespace {

// Random32 as a standard random-bit generator, for std::shuffle.
struct Random32Bits {
  using result_type = uint32_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<uint32_t>::max(); }
  result_type operator()() { return Random32(); }
};

}  // namespace

std::shared_ptr<eng::Scene> SpaView::createScene() {
  return createSceneOf<SpaView>("SpaView");
}

void SpaView::setup() {
  doneCount = 0;
  stepNo = 1;
  isFirstStep = false;
  HandToolsSetup tools;
  tools.pickUpSound = "Tap Button New.mp3";
  tools.coolDown = kCoolDown;
  tools.hideHintOnPickUp = true;
  tools.takeSnapshot = [this](int) { visitCharacter(); };
  kit.create(this, toolRows(), std::move(tools));
  if (auto hints = HintAnimation::create()) overlay = addChild(std::move(hints), 1100);
  createFace();
  createPimples();
  createFaceLayers();
  kit.createSnapshot("Spa_dummy.png");
  for (int n = 0; n < 2; ++n) {
    eyeLemons[n] = createSprite(this, "spa_lemonbig.png", kEyeLemonPos[n]);
    eyeLemons[n]->setVisible(false);
  }
  kit.createHitArea("Spa_dummy.png", -100);
  kit.createHint("HandIndication.png", 100);
  addWaterDrops();
  createPanelAndTrays();
  createEffectsAndClock();
  hintHand()->runAction(eng::seq(eng::delayTime(0.5f),
                                 eng::callFunc([this] { HandHint(withGap(kHintStart[0]), 0); })));
  isFirstStep = true;
  visitCharacter();
}

void SpaView::createFace() {
  background = createTallBackground(this, "spa_bg.jpg");
  character = createSprite(this, "spa_character.png", kCharacterPos);
  noseDirt = createSprite(this, "Spa_NoseDirt.png", kNoseDirtPos);
}

std::vector<eng::Vec2> SpaView::shuffledPimplePoints() const {
  std::vector<eng::Vec2> points(kPimplePoints.begin(), kPimplePoints.end());
  Random32Bits bits;
  // At least two shuffles; after that each further one happens with a chance of 9 in 10 or
  // less, as the draw decides.
  for (uint32_t i = 0;; ++i) {
    if ((Random32() % 10u) + 1u < i) break;
    std::shuffle(points.begin(), points.end(), bits);
  }
  return points;
}

void SpaView::createPimples() {
  std::vector<eng::Vec2> points = shuffledPimplePoints();
  for (int i = 0; i < kPimpleCount; ++i)
    pimples.push_back(createSprite(this, "SpaPimple.png", points[i]));
  for (int i = 0; i < kIndicatorCount; ++i) {
    eng::Vec2 at = i < kPimpleCount ? points[i] : kParked;
    indicators.push_back(createSprite(this, "RoundIndication.png", at, 100));
  }
  for (eng::Sprite* ring : indicators) {
    ring->setColor(kRingColour);
    ring->setVisible(false);
    ring->runAction(
        eng::repeatForever(eng::seq(eng::scaleTo(0.7f, 0.3f), eng::scaleTo(0.7f, 0.4f))));
  }
}

void SpaView::createFaceLayers() {
  for (const Hair& hair : kEyebrowHairs)
    eyebrowHairs.push_back(createSprite(this, hair.picture, hair.position));
  foamLayer = createSprite(this, "spa_bubblemask.png", kFoamPos);
  foamLayer->setVisible(false);
  blushTarget = createSprite(this, "SpaBlush.png", kBlushPos);
  blushTarget->setOpacity(0);
  eyeDarkLeft = createSprite(this, "spa_eyedark.png", kEyeDarkLeftPos);
  eyeDarkRight = createSprite(this, "spa_eyedark1.png", kEyeDarkRightPos);
  dirtLayer = createSprite(this, "spa_dirtmask.png", kDirtPos);
  faceRect = kFaceRect;
}

void SpaView::addWaterDrops() {
  DropLoop loop;  // swell to 0.7..0.95, run down 15 units in 1..2 s, rest 1.5..3.5 s
  waterDrops = AddWaterDrops(this, {kWaterDropPoints.begin(), kWaterDropPoints.end()}, loop,
                             "spa_waterdrops.png");
}

void SpaView::createPanelAndTrays() {
  eng::Size win = WinSize();
  panel = createSprite(this, "spa_panel.png", {win.width / 2, kPanelTop - iGapY});
  AnchorOnBoard(panel, 1.0f);
  kit.addTrays();
  kit.addTools(2);
  for (int k = 0; k < kToolCount; ++k) decorateTray(k);
  auto star = eng::ParticleSystem::create("ToolStar.plist");
  eng::Size blush = kit.tool(kBlush)->getContentSize();
  star->setPosition(blush.width / 2, blush.height / 2);
  toolStar = kit.tool(kBlush)->addChild(std::move(star), -1);
  // Only the first step's trays are on screen; the others wait two widths to the right.
  for (int j = 0; j < kToolCount; ++j) {
    kit.setState(j, TrayState::kIdle);
    if (j > 1) kit.tray(j)->setPositionX(kit.rest(j).x + 2 * win.width);
  }
  kit.setState(kFoam, TrayState::kActive);
}

// The tray's extras (plate, bowl, powder, slices) and the hand tool's (spray, steam, turn).
void SpaView::decorateTray(int k) {
  eng::Sprite* t = kit.tray(k);
  eng::Size size = t->getContentSize();
  switch (k) {
    case kFoam:
      createSprite(t, "spa_soapplate.png", {size.width / 2, size.height / 2 - 25}, -1);
      break;
    case kMaskBrush1:
      createSprite(t, "Spa_MaskBox1.png", {-10, 65}, -1);
      break;
    case kMaskBrush2:
      createSprite(t, "Spa_MaskBox2.png", {-10, 65}, -1);
      break;
    case kLemon:
      plateLemons[0] = createSprite(t, "spa_lemonsmall.png", {55, 60}, 0);
      plateLemons[1] = createSprite(t, "spa_lemonsmall.png", {130, 60}, 0);
      break;
    case kBlush:
      createSprite(t, "spa_panelpowder.png", {-45, 60}, -1);
      break;
    default:
      break;
  }
  eng::Sprite* tool = kit.tool(k);
  eng::Size toolSize = tool->getContentSize();
  if (k == kShower) {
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
  pop->setPosition(kParked);
  pimplePop = addChild(std::move(pop));
  progressBack = createSprite(this, "Spa_progressBarBack.png", {600, 540}, 100);
  progressBack->setVisible(false);
  auto bar = eng::ProgressTimer::create(eng::Sprite::create("Spa_progressBarFront.png"));
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate({0, 1});  // fills from the bottom upward
  bar->setPercentage(0);
  eng::Size back = progressBack->getContentSize();
  bar->setPosition(back.width / 2, back.height / 2);
  progressBar = progressBack->addChild(std::move(bar));
  clock = createSprite(this, "CommonClock.png", {-400, 450}, 0.4f);
  clockHand = createSprite(clock, "CommonClockKato.png", {170, 144});
  clockHand->setAnchorPoint({0.5f, 0});
  createSprite(clock, "CommonClockCenter.png", {170, 144});
  steamTicker = addChild(FrameTicker::create([this] { SteamerAction(); }));
}

void SpaView::addDummyPoint() {
  kit.points().fill({kDummyPoints.begin(), kDummyPoints.end()});
}

void SpaView::visitCharacter() {
  addDummyPoint();
  std::vector<eng::Node*> face{character, noseDirt, dirtLayer, eyeDarkLeft, eyeDarkRight};
  face.insert(face.end(), eyebrowHairs.begin(), eyebrowHairs.end());
  face.insert(face.end(), pimples.begin(), pimples.end());
  const int toolNo = kit.inHand();
  if (toolNo == kShower) face.push_back(foamLayer);
  kit.snapshot().capture(face);
  // The real layers beneath switch to the look the erasing will reveal.
  if (isFirstStep) {
    foamLayer->setVisible(true);
    dirtLayer->setVisible(false);
  } else if (toolNo == kMaskBrush2) {
    noseDirt->setVisible(false);
    for (eng::Sprite* p : pimples) p->setOpacity(0);
    foamLayer->setTexture("Spa_Mask2.png");
    foamLayer->setVisible(true);
  } else if (toolNo == kMaskBrush1) {
    foamLayer->setTexture("Spa_Mask1.png");
    foamLayer->setVisible(true);
  } else if (toolNo == kShower) {
    foamLayer->setVisible(false);
  }
}

}  // namespace wedding
