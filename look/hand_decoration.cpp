#include "look/hand_decoration.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace decoration;

namespace {

constexpr const char* kTapSound = "Tap Button New.mp3";

void slideBy(eng::Node* node, eng::Vec2 delta) {
  node->runAction(eng::moveBy(kSlideSeconds, delta));
}

// The last design chosen on the mehndi screen; the first one when none was chosen in this run.
int hennaDesign() {
  return selectedDesign >= 1 && selectedDesign <= kHennaDesigns ? selectedDesign : 1;
}

// A limb pair named `name` and `name` + "Mirror", so a look at the screen can find it.
LimbPair named(LimbPair pair, const std::string& name) {
  pair.primary->setName(name);
  pair.second->setName(name + "Mirror");
  return pair;
}

}  // namespace

std::shared_ptr<eng::Scene> HandDecoration::createScene(const SceneContext& context) {
  return createSceneOf<HandDecoration>("HandDecoration", context);
}

void HandDecoration::build() {
  applyCompletionRule(level());
  category = 1;
  showNextFromStart();
  buildShare();
  background = createTallBackground(this, "Mehndi_BG.jpg", fit());
  background->setName("background");
  buildLimbs();
  eng::Sprite* panel =
      createSprite(this, "spa_panel.png", {winSize().width / 2, kPanelTop - fit().gapY}, kPanelZ);
  anchorOnBoard(panel, 1.0f);
  buildStrip();
  addCloseButton(kCloseY - fit().gapY);
  buildIcons();
}

void HandDecoration::buildShare() {
  // Under the corner button of its side: the next button's on the feet, the menu button's on
  // the hands, where the share button neither hides under an overlay button nor shares its taps.
  eng::Vec2 place{winSize().width / 2, winSize().height / 2};
  if (overlay) {
    const eng::Sprite* corner =
        limb() == Limb::kHand ? overlay->menuButton() : overlay->nextButton();
    place = corner->getPosition() - eng::Vec2{0, kShareBelowButton};
  }
  addShareButton(place, false);
}

void HandDecoration::buildLimbs() {
  const Pictures& pictures = kPictures.get(limb());
  const float raise = limb() == Limb::kHand
                          ? -fit().gapY
                          : fit().gapY;  // the hands move down by the gap, the feet up
  named(createLimbPair(this, pictures.base, kBase.get(limb()).raised(raise)), "limb");
  named(createLimbPair(this, formatNumbered(kHennaPattern.get(limb()), {hennaDesign()}),
                       kHenna.get(limb()).raised(raise)),
        "henna");
  for (int c = 1; c <= kCategoryCount; ++c) {
    const PairPlacement& place = kPieces.get(limb())[static_cast<size_t>(c - 1)];
    jewellery[static_cast<size_t>(c - 1)] =
        named(createLimbPair(this, formatNumbered(pictures.piece, {c, 1}), place.raised(raise)),
              "piece" + std::to_string(c));
  }
  if (limb() != Limb::kHand) {
    // The feet's first category is drawn narrower and widened here (mirroring stays).
    LimbPair& widened = jewellery[0];
    widened.primary->setScaleX(widened.primary->getScaleX() * kFeetWidening);
    widened.second->setScaleX(widened.second->getScaleX() * kFeetWidening);
  }
}

void HandDecoration::buildStrip() {
  const float width = winSize().width;
  ItemStripLayout layout;
  layout.position = {0, kStripY - fit().gapY};
  layout.viewSize = {width, kStripHeight};
  layout.innerSize = {kStripInnerWidths * width, kStripHeight};
  layout.itemCount = kItemCount;
  layout.firstItem = kFirstItem;
  layout.itemStep = kItemStep;
  addItemStrip(this, layout, kFirstStripPattern, 0, {}, kStripZ);
  strip->sweep(StripEnd::Right, StripEnd::Left, 0.2f, 2.0f);
}

void HandDecoration::buildIcons() {
  const eng::Size win = winSize();
  for (int c = 1; c <= kCategoryCount; ++c) {
    const eng::Vec2 at{kIconX[static_cast<size_t>(c - 1)] * win.width, kIconY - fit().gapY};
    addCategoryIcon(this, formatNumbered(kPictures.get(limb()).thumb, {c, kItemCount}), at, 1,
                    kIconZ);
  }
}

bool HandDecoration::touchBegan(eng::Vec2 point) {
  // The icons always move together, so the first one tells whether they are still sliding.
  if (icon(1)->getNumberOfRunningActions() == 0) {
    if (const int chosen = iconAt(point)) openStrip(chosen);
  }
  tapShare(point);
  return true;
}

void HandDecoration::openStrip(int opened) {
  category = opened;
  pressFeedback(icon(category), kTapSound);
  slideClose(true);
  slideIcons(kIconSlide);
  showItems(kPictures.get(limb()).thumb, category);
  strip->scrollToEnd(StripEnd::Left, 0);
  slideBy(strip, kStripSlide);
}

void HandDecoration::slideIcons(eng::Vec2 by) {
  for (eng::Sprite* each : categoryIcons()) slideBy(each, by);
}

void HandDecoration::closeTapped() {
  if (!closeIsIdle()) return;
  pressFeedback(closeButton(), kTapSound);
  slideClose(false);
  slideIcons(-kIconSlide);
  slideBy(strip, -kStripSlide);
}

void HandDecoration::chooseItem(eng::ui::Button*, int item) {
  playEffect("ToolDone.mp3");
  LimbPair& pair = jewellery[static_cast<size_t>(category - 1)];
  pair.setTexture(formatNumbered(kPictures.get(limb()).piece, {category, item}));
  addBurst(this, "ToolDone.plist", pair.primary->getPosition(), kBurstZ);
  addBurst(this, "ToolDone.plist", pair.second->getPosition(), kBurstZ);
  markUsed(category);
  checkCompletionIn(kCheckDelay, true);
}

void HandDecoration::celebrate() {
  finish();
  showShare();
}

}  // namespace wedding
