/*
 * Carries a scene in which the player picks numbered items by category and which celebrates once
 * every category has been used. setup() puts the overlay up first, then build() makes the scene's
 * nodes. A tap on the strip passes answerItemTap(): a free item goes on to chooseItem(), a locked
 * one to the video offer, whose reward comes back through grantReward(). Strip, locks and reward
 * share `category`, so a scene sets it before it shows items.
 */
#include "activity/choice_activity.h"

#include "core/helpers.h"
#include "engine/action.h"
#include "host/capture.h"
#include "overlay/activity_overlay.h"

namespace wedding {

namespace {

constexpr int kButtonZ = 100;
constexpr int kBurstZ = 100000;
constexpr float kCloseRight = 585;  // the close button's middle, in view; a window width further
constexpr float kSlideSeconds = 0.5f;
constexpr float kShareBusySeconds = 2.5f;
constexpr const char* kCheckKey = "CheckComplete";

// A missing node counts as idle, so closeIsIdle() also answers in a scene without a strip.
bool isBusy(const eng::Node* node) {
  return node && node->getNumberOfRunningActions() > 0;
}

}  // namespace

// `used` has one slot more than there are categories, so a category is its own index: 3 categories
// give slots 0 to 3. Slot 0 stays false because markUsed() refuses it, which lets usedCount()
// reach exactly 3 for allUsed().
ChoiceActivity::ChoiceActivity(int categories, int itemsPerCategory, LockTable::Free freeItems,
                               RewardUnlock::AfterGrant afterGrant, ItemPress press)
    : locks(categories, itemsPerCategory, freeItems),
      reward(
          this, [this] { grantReward(); }, afterGrant),
      press(press),
      used(static_cast<size_t>(categories + 1), false) {}

void ChoiceActivity::setup() {
  if (auto hints = ActivityOverlay::create(context())) overlay = addChild(std::move(hints), 1100);
  build();
}

bool ChoiceActivity::isUsed(int c) const {
  return c >= 1 && c < static_cast<int>(used.size()) && used[static_cast<size_t>(c)];
}

int ChoiceActivity::usedCount() const {
  int n = 0;
  for (bool each : used) n += each ? 1 : 0;
  return n;
}

ItemStrip* ChoiceActivity::addItemStrip(eng::Node* parent, const ItemStripLayout& layout,
                                        const std::string& pattern, int pictureCategory,
                                        const LockBadgeStyle& badges, int z) {
  auto items = ItemStrip::create(layout, pattern, pictureCategory, badges);
  items->onItemTapped = [this](eng::ui::Button* button, int item) { itemTapped(button, item); };
  strip = parent->addChild(std::move(items), z);
  strip->showLocks(locks, category);
  return strip;
}

void ChoiceActivity::itemTapped(eng::ui::Button* button, int item) {
  if (answerItemTap(*this, button, locks.isLocked(category, item), press, overlay, reward))
    chooseItem(button, item);
}

void ChoiceActivity::showItems(const std::string& pattern, int pictureCategory) {
  strip->setPictures(pattern, pictureCategory);
  strip->showLocks(locks, category);
}

// itemTapped() asks the lock table, not the badges, so freeCategory() is what lets later taps
// through. An override that opens something else has to keep both in step.
void ChoiceActivity::grantReward() {
  strip->hideLocks();
  locks.freeCategory(category);
}

eng::Sprite* ChoiceActivity::addCategoryIcon(eng::Node* parent, const std::string& picture,
                                             eng::Vec2 at, float scale, int z) {
  eng::Sprite* sprite = createSprite(parent, picture, at, z);
  sprite->setScale(scale);
  icons.push_back(sprite);
  // The number is read after the push, so the first sprite is icon1 and matches icon(1); icons
  // have to be added in category order.
  sprite->setName("icon" + std::to_string(icons.size()));
  return sprite;
}

eng::Sprite* ChoiceActivity::icon(int c) const {
  return c >= 1 && c <= static_cast<int>(icons.size()) ? icons[static_cast<size_t>(c - 1)]
                                                       : nullptr;
}

int ChoiceActivity::iconAt(eng::Vec2 point, int skip) const {
  for (int c = 1; c <= static_cast<int>(icons.size()); ++c) {
    if (c != skip && isTouching(icon(c), point, this)) return c;
  }
  return 0;
}

void ChoiceActivity::addCloseButton(float y) {
  auto button =
      createNumberedButton("Btn_Close.png", 0, [this](eng::ui::Button*, int) { closeTapped(); });
  button->setAnchorPoint({0.5f, 0.5f});  // the position names the button's middle
  button->setPosition({winSize().width + kCloseRight, y});
  close = addChild(std::move(button), 0);
  close->setName("close");
}

bool ChoiceActivity::closeIsIdle() const {
  return !isBusy(close) && !isBusy(strip);
}

void ChoiceActivity::slideClose(bool intoView) {
  const float width = winSize().width;
  // The move is relative, so slides in and out have to alternate: two in the same direction leave
  // the button a window width off its place.
  close->runAction(eng::moveBy(kSlideSeconds, {intoView ? -width : width, 0}));
}

bool ChoiceActivity::markUsed(int c) {
  if (c < 1 || c >= static_cast<int>(used.size()) || used[static_cast<size_t>(c)]) return false;
  used[static_cast<size_t>(c)] = true;
  return true;
}

// Calls at 0 s and 1 s with a delay of 2 s check at 2 s and 3 s without `restart`, but only at 3 s
// when both pass it.
void ChoiceActivity::checkCompletionIn(float delay, bool restart) {
  if (!restart) {
    runAction(eng::seq(eng::delayTime(delay), eng::callFunc([this] { runCompletionCheck(); })));
    return;
  }
  unschedule(kCheckKey);
  scheduleOnce([this](float) { runCompletionCheck(); }, delay, kCheckKey);
}

// Whether all are used is judged when the delay ends, not when the check was asked for. The flag
// goes up before celebrate(), so a check started from there cannot celebrate again.
void ChoiceActivity::runCompletionCheck() {
  if (celebrated || !allUsed()) return;
  celebrated = true;  // the celebration plays once per scene
  celebrate();
}

void ChoiceActivity::playFullBurst() {
  playEffect("Particle2.mp3");
  const eng::Size win = winSize();
  addBurst(this, "FullDone.plist", {win.width / 2, win.height / 2}, kBurstZ);
}

eng::Sprite* ChoiceActivity::addShareButton(eng::Vec2 place, bool shown, const ShareStyle& style) {
  share = createSprite(this, style.picture, place, kButtonZ);
  share->setName(style.name);
  share->setScale(shown ? 1 : 0);
  shareSound = style.sound;
  return share;
}

void ChoiceActivity::showShare() {
  share->setScale(1);
}

bool ChoiceActivity::tapShare(eng::Vec2 point) {
  if (!share || !share->getBoundingBox().containsPoint(point) || isBusy(share)) return false;
  // The hook runs before the node lists are asked for, so a scene can still change what the
  // picture shows.
  beforeShare();
  pressFeedback(share, shareSound);
  CaptureRequest request;
  request.busyButton = share;
  request.busySeconds = kShareBusySeconds;
  request.sceneLayer = this;
  request.fit = fit();
  request.drawList = sharedNodes();
  request.hidden = hiddenWhenShared();
  capturePicture(request);
  return true;
}

void ChoiceActivity::showNextFromStart() {
  if (overlay) overlay->nextButton()->setScale(1);
}

void ChoiceActivity::finish() {
  if (!overlay) return;
  const eng::Size win = winSize();
  overlay->showNextButton(0);
  overlay->resetParticle(true, {win.width / 2, win.height / 2}, 0);
}

}  // namespace wedding
