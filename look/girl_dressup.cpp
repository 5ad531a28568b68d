#include "look/girl_dressup.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "look/look_record.h"
#include "overlay/activity_overlay.h"

namespace wedding {

namespace {

constexpr int kButtonZ = 100;
constexpr int kBurstZ = 100000;
constexpr int kNewUnlockLevel = 10;
constexpr float kPanelY = 700;
constexpr float kPanelScale = 0.8f;
constexpr float kPanelSlide = 300;
constexpr float kPanelShownMaxX = 700;  // at or left of this x the right panel is in view
constexpr float kSharePitch = 120;      // the share button sits this far left of the next place
constexpr float kCaptureBusySeconds = 2.5f;

struct IconRow {
  const char* picture;
  float y;
  float scale;
};
// The left panel's icons, in category order (1 the dress, then makeup categories 7, 9, 10).
constexpr std::array<IconRow, GirlDressup::kCategories + 1> kIcons{{
    {"", 0, 0},
    {"GD_Thumb1.png", 560, 0.8f},
    {"MV_MainTool7.png", 400, 0.74f},
    {"MV_MainTool9.png", 260, 0.8f},
    {"MV_MainTool10.png", 100, 0.8f},
}};

// Where a choice's burst plays: on the dress, the ears, the head, the neck.
constexpr std::array<eng::Vec2, GirlDressup::kCategories + 1> kBurstAt{
    {{0, 0}, {319, 642}, {311, 904}, {318, 965}, {314, 834}}};

constexpr const char* kDressThumbs = "GD_Thumb%d.png";
constexpr const char* kMakeupThumbs = "MV_Thumb%d%d.png";

}  // namespace

std::shared_ptr<eng::Scene> GirlDressup::createScene() {
  return createSceneOf<GirlDressup>("GirlDressup");
}

eng::Sprite* GirlDressup::icon(int category) const {
  return category >= 1 && category <= kCategories ? icons[static_cast<size_t>(category)] : nullptr;
}

bool GirlDressup::isUsed(int category) const {
  return category >= 1 && category <= kCategories && used[static_cast<size_t>(category)];
}

void GirlDressup::build() {
  applyCompletionRule(selectedLevel, kNewUnlockLevel);
  category = 0;
  // The activity can be left at any time: the next button shows from the start.
  if (overlay) overlay->nextButton()->setScale(1);
  background = createTallBackground(this, "GDBG.jpg");
  background->setName("background");
  background->setTag(0);  // kCelebratedTag once the celebration has run
  createButtons();
  // Categories 2..4 put earrings, head jewellery and a necklace on the face.
  bride = BuildDressedFigure(this, std::span(kSlotOf).subspan(2));
  createLeftPanel();
  createRightPanel();
  reward.watch();
}

void GirlDressup::createButtons() {
  const eng::Size win = winSize();
  nextAnchor = createSprite(this, "Btn_Next.png", eng::Vec2{}, kButtonZ);
  const eng::Size next = nextAnchor->getContentSize();
  nextAnchor->setPosition(win.width - 0.6f * next.width, win.height - 0.6f * next.height + iGapY);
  nextAnchor->setScale(0);
  shareButton = createSprite(this, "Btn_Share.png",
                             nextAnchor->getPosition() - eng::Vec2{kSharePitch, 0}, kButtonZ);
  shareButton->setName("share");
}

void GirlDressup::createLeftPanel() {
  leftPanel =
      createSprite(this, "GD_Panel.png", eng::Vec2{-300, kPanelY}, -kPanelScale, kPanelScale);
  leftPanel->setName("leftPanel");
  const eng::Size panel = leftPanel->getContentSize();
  leftPanel->setPositionX(0.5f * panel.width - 335);
  leftPanel->runAction(eng::seq(eng::delayTime(0.3f), eng::moveBy(1.0f, {kPanelSlide, 0})));
  // Children of the mirrored panel, so they ride with it; each picture is flipped back so that
  // the category buttons' labels read the right way round.
  for (int c = 1; c <= kCategories; ++c) {
    const IconRow& row = kIcons[static_cast<size_t>(c)];
    eng::Sprite* icon =
        createSprite(leftPanel, row.picture, eng::Vec2{0.5f * panel.width, row.y}, row.scale);
    icon->setFlippedX(true);
    icons[static_cast<size_t>(c)] = icon;
  }
}

void GirlDressup::createRightPanel() {
  const eng::Size win = winSize();
  const float leftWidth = leftPanel->getContentSize().width;
  rightPanel = createSprite(this, "GD_Panel.png",
                            eng::Vec2{win.width + 335 - 0.5f * leftWidth, kPanelY}, kPanelScale);
  rightPanel->setName("rightPanel");
  const eng::Size panel = rightPanel->getContentSize();
  ItemStripLayout layout;
  layout.direction = eng::ui::ScrollDirection::Vertical;
  layout.position = {0, 16};
  layout.viewSize = {0.9f * panel.width, 0.956f * panel.height};
  layout.innerSize = {0.9f * panel.width, 2.85f * panel.height};
  layout.bounce = true;
  layout.scrollByTouch = false;
  layout.firstItem = {0.5f * layout.innerSize.width, 95};
  layout.itemStep = {0, 185};
  LockBadgeStyle badges;
  badges.place = {0.5f, 0.1f};
  badges.lockedScale = 0.8f;
  auto items = ItemStrip::create(layout, kDressThumbs, 0, badges);
  items->onItemTapped = [this](eng::ui::Button* button, int) { SelectItem(button); };
  strip = rightPanel->addChild(std::move(items));
  strip->showLocks(locks, category);  // no category yet: every item counts as locked
}

bool GirlDressup::touchBegan(eng::Vec2 point) {
  if (shareButton->getBoundingBox().containsPoint(point) &&
      shareButton->getNumberOfRunningActions() == 0) {
    Share();
  }
  // The panel is busy while it slides out and in around a refresh: a second choice meanwhile
  // would stack a second slide on the first and leave the panel out of place.
  const bool panelBusy =
      strip->getNumberOfRunningActions() > 0 || rightPanel->getNumberOfRunningActions() > 0;
  for (int n = 1; n <= kCategories; ++n) {
    if (n == category || panelBusy || !isTouching(icon(n), point, this)) continue;
    ChooseCategory(n);
    break;
  }
  return true;
}

void GirlDressup::Share() {
  pressFeedback(shareButton);
  sharePicture(shareButton, {background, bride.dress},
               kCaptureBusySeconds);  // the dress carries the face
}

void GirlDressup::ChooseCategory(int chosen) {
  pressFeedback(icon(chosen), "Tap Button New.mp3");
  category = chosen;
  const bool inView = rightPanel->getPositionX() <= kPanelShownMaxX;
  rightPanel->runAction(
      eng::seq(inView ? eng::moveBy(0.3f, {kPanelSlide, 0}) : eng::moveBy(0, {0, 0}),
               eng::callFunc([this] { RefreshList(); }), eng::moveBy(0.3f, {-kPanelSlide, 0}),
               eng::callFunc([this] { strip->scrollToEnd(StripEnd::Top, 1.0f); }),
               eng::delayTime(1.0f), eng::callFunc([this] { strip->setScrollingEnabled(true); })));
}

void GirlDressup::RefreshList() {
  strip->setScrollingEnabled(false);
  strip->scrollToEnd(StripEnd::Bottom, 0.1f);
  const bool dress = category == 1;
  strip->setPictures(dress ? kDressThumbs : kMakeupThumbs, kSlotOf[static_cast<size_t>(category)]);
  // Dress and necklace thumbnails are the larger pictures.
  strip->setItemScale(dress || category == 4 ? 0.85f : 1.0f);
  strip->showLocks(locks, category);
}

void GirlDressup::SelectItem(eng::ui::Button* sender) {
  if (!sender || sender->getNumberOfRunningActions() > 0) return;
  const int item = sender->getTag();
  if (locks.isLocked(category, item)) playEffect("Other button.mp3");
  if (!isFree(item)) return;
  brideLook().choose(kSlotOf[static_cast<size_t>(category)], item);
  runPressPulse(sender);
  if (overlay) overlay->appreciations(0.5f);
  used[static_cast<size_t>(category)] = true;
  ApplyItem(category, item);
  runAction(eng::seq(eng::delayTime(1.0f), eng::callFunc([this] { ViewComplete(); })));
}

void GirlDressup::ApplyItem(int category, int item) {
  if (category == 1) {
    bride.showDress(item);
  } else {
    bride.face.show(kSlotOf[static_cast<size_t>(category)], item);
  }
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", kBurstAt[static_cast<size_t>(category)], kBurstZ);
}

void GirlDressup::ViewComplete() {
  for (int c = 1; c <= kCategories; ++c) {
    if (!isUsed(c)) return;
  }
  if (background->getTag() == kCelebratedTag) return;
  background->setTag(kCelebratedTag);  // the celebration plays once per scene
  shareButton->setScale(1);
  playEffect("Particle2.mp3");
  const eng::Size win = winSize();
  addBurst(this, "FullDone.plist", eng::Vec2{win.width / 2, win.height / 2}, kBurstZ);
  if (overlay) overlay->ShowNextButton(0);
  applyCompletionRule(selectedLevel, kNewUnlockLevel);
}

}  // namespace wedding
