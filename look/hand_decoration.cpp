#include "look/hand_decoration.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace decoration;

namespace {

constexpr const char* kCheckKey = "CheckComplete";
constexpr const char* kTapSound = "Tap Button New.mp3";

bool IsBusy(const eng::Node* node) {
  return node && node->getNumberOfRunningActions() > 0;
}

void SlideBy(eng::Node* node, eng::Vec2 delta) {
  node->runAction(eng::moveBy(kSlideSeconds, delta));
}

// The last design chosen on the mehndi screen; the first one when none was chosen in this run.
int HennaDesign() {
  return selectedDesign >= 1 && selectedDesign <= kHennaDesigns ? selectedDesign : 1;
}

}  // namespace

std::shared_ptr<eng::Scene> HandDecoration::createScene() {
  return createSceneOf<HandDecoration>("HandDecoration");
}

const LimbPair* HandDecoration::piece(int category) const {
  const bool inRange = category >= 1 && category <= kCategoryCount;
  return inRange ? &jewellery[static_cast<size_t>(category - 1)] : nullptr;
}

eng::Sprite* HandDecoration::icon(int category) const {
  const bool inRange = category >= 1 && category <= kCategoryCount;
  return inRange ? icons[static_cast<size_t>(category - 1)] : nullptr;
}

float HandDecoration::LimbRaise() const {
  return isHand ? -iGapY : iGapY;
}

void HandDecoration::build() {
  applyCompletionRule(selectedLevel);
  decoratedCount = 0;
  category = 1;
  BuildOverlayAndShare();
  background = createTallBackground(this, "Mehndi_BG.jpg");
  background->setName("background");
  BuildLimbs();
  panel = createSprite(this, "spa_panel.png", {winSize().width / 2, kPanelTop - iGapY}, kPanelZ);
  anchorOnBoard(panel, 1.0f);
  BuildStrip();
  BuildCloseAndIcons();
}

void HandDecoration::BuildOverlayAndShare() {
  // The scene can be left at any time: the next button shows from the start.
  if (overlay) overlay->nextButton()->setScale(1);
  // Under the corner button of its side: the next button's on the feet, the menu button's on
  // the hands, where the share button neither hides under an overlay button nor shares its taps.
  eng::Vec2 place{winSize().width / 2, winSize().height / 2};
  if (overlay) {
    const eng::Sprite* corner = isHand ? overlay->menuButton() : overlay->nextButton();
    place = corner->getPosition() - eng::Vec2{0, kShareBelowButton};
  }
  shareButton = createSprite(this, "Btn_Share.png", place, kShareZ);
  shareButton->setName("share");
  shareButton->setScale(0);
}

void HandDecoration::BuildLimbs() {
  const Pictures& pictures = kPictures.get();
  const float raise = LimbRaise();
  base = createLimbPair(this, pictures.base, kBase.get().raised(raise));
  henna = createLimbPair(this, formatNumbered(kHennaPattern.get(), {HennaDesign()}),
                         kHenna.get().raised(raise));
  for (int c = 1; c <= kCategoryCount; ++c) {
    const PairPlacement& place = kPieces.get()[static_cast<size_t>(c - 1)];
    LimbPair& pair = jewellery[static_cast<size_t>(c - 1)];
    pair = createLimbPair(this, formatNumbered(pictures.piece, {c, 1}), place.raised(raise));
    pair.primary->setTag(0);
  }
  if (!isHand) {
    // The feet's first category is drawn narrower and widened here (mirroring stays).
    LimbPair& widened = jewellery[0];
    widened.primary->setScaleX(widened.primary->getScaleX() * kFeetWidening);
    widened.second->setScaleX(widened.second->getScaleX() * kFeetWidening);
  }
}

void HandDecoration::BuildStrip() {
  const float width = winSize().width;
  ItemStripLayout layout;
  layout.position = {0, kStripY - iGapY};
  layout.viewSize = {width, kStripHeight};
  layout.innerSize = {kStripInnerWidths * width, kStripHeight};
  layout.itemCount = kItemCount;
  layout.firstItem = kFirstItem;
  layout.itemStep = kItemStep;
  auto items = ItemStrip::create(layout, kFirstStripPattern);
  items->onItemTapped = [this](eng::ui::Button* button, int item) { SelectItem(button, item); };
  strip = addChild(std::move(items), kStripZ);
  strip->sweep(StripEnd::Right, StripEnd::Left, 0.2f, 2.0f);
  strip->showLocks(locks, category);
}

void HandDecoration::BuildCloseAndIcons() {
  const eng::Size win = winSize();
  auto button = eng::ui::Button::create("Btn_Close.png");
  button->setTouchEnabled(true);
  button->setZoomScale(0);
  button->setAnchorPoint({0.5f, 0.5f});
  button->addTouchEventListener(
      [this](eng::ui::Widget* sender, eng::ui::TouchEventType type) { CloseItem(sender, type); });
  button->setPosition({win.width + kCloseOutOfSight.x, kCloseOutOfSight.y - iGapY});
  closeButton = addChild(std::move(button), 0);
  closeButton->setName("close");
  for (int c = 1; c <= kCategoryCount; ++c) {
    const eng::Vec2 at{kIconX[static_cast<size_t>(c - 1)] * win.width, kIconY - iGapY};
    icons[static_cast<size_t>(c - 1)] =
        createSprite(this, formatNumbered(kPictures.get().thumb, {c, kItemCount}), at, kIconZ);
  }
}

bool HandDecoration::touchBegan(eng::Vec2 point) {
  // The icons always move together, so the first one tells whether they are still sliding.
  if (!IsBusy(icons[0])) {
    for (int c = 1; c <= kCategoryCount; ++c) {
      if (icon(c)->getBoundingBox().containsPoint(point)) {
        OpenCategory(c);
        break;
      }
    }
  }
  if (shareButton->getBoundingBox().containsPoint(point) && !IsBusy(shareButton)) Share();
  return true;
}

void HandDecoration::OpenCategory(int opened) {
  category = opened;
  pressFeedback(icon(category), kTapSound);
  SlideBy(closeButton, {-winSize().width, 0});
  for (eng::Sprite* each : icons) SlideBy(each, kIconSlide);
  strip->setPictures(kPictures.get().thumb, category);
  strip->showLocks(locks, category);
  strip->scrollToEnd(StripEnd::Left, 0);
  SlideBy(strip, kStripSlide);
}

void HandDecoration::Share() {
  pressFeedback(shareButton);
  sharePicture(shareButton, {background, this}, kShareBusySeconds);
}

void HandDecoration::CloseItem(eng::ui::Widget*, eng::ui::TouchEventType type) {
  if (type != eng::ui::TouchEventType::Ended) return;
  // Not while anything still slides or pulses: a second close would carry the icons and the
  // strip a second slide away, out of reach.
  if (IsBusy(closeButton) || IsBusy(strip)) return;
  pressFeedback(closeButton, kTapSound);
  SlideBy(closeButton, {winSize().width, 0});
  for (eng::Sprite* each : icons) SlideBy(each, -kIconSlide);
  SlideBy(strip, -kStripSlide);
}

void HandDecoration::SelectItem(eng::ui::Button* sender, int item) {
  if (IsBusy(sender)) return;
  pressFeedback(sender, kTapSound);
  if (!isFree(item)) return;
  playEffect("ToolDone.mp3");
  LimbPair& pair = jewellery[static_cast<size_t>(category - 1)];
  pair.setTexture(formatNumbered(kPictures.get().piece, {category, item}));
  addBurst(this, "ToolDone.plist", pair.primary->getPosition(), kBurstZ);
  addBurst(this, "ToolDone.plist", pair.second->getPosition(), kBurstZ);
  if (pair.primary->getTag() != kAppliedTag) {
    pair.primary->setTag(kAppliedTag);
    ++decoratedCount;
  }
  unschedule(kCheckKey);
  scheduleOnce([this](float) { CheckComplete(); }, kCheckDelay, kCheckKey);
}

void HandDecoration::CheckComplete() {
  if (decoratedCount != kCategoryCount) return;
  decoratedCount = kCompletedCount;
  finish();
  shareButton->setScale(1);
}

}  // namespace wedding
