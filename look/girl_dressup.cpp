/*
 * Runs a screen on which an icon on the left panel picks a category and a thumbnail on the right
 * panel puts an item on the bride. touchBegan() passes the icon to chooseCategory(), whose action
 * sequence has refreshList() refill the strip while the right panel is out of view; chooseItem()
 * then records and shows the choice. They share `category`, which is 0 until an icon is chosen and
 * then holds that icon's number. build() must create the left panel before the right one, whose
 * place is worked out from the left one's width.
 */
#include "look/girl_dressup.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "look/look_record.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace dressup;

namespace {

// Turns a screen category into its look-record slot: 1 gives 12, 2 gives 7, 3 gives 9 and 4 gives
// 10. The index is not checked, so `category` must stay within 0 to 4.
int slotOf(int category) {
  return kSlotOf[static_cast<size_t>(category)];
}

}  // namespace

std::shared_ptr<eng::Scene> GirlDressup::createScene(const SceneContext& context) {
  return createSceneOf<GirlDressup>("GirlDressup", context);
}

void GirlDressup::build() {
  applyCompletionRule(level(), kNewUnlockLevel);
  category = 0;
  showNextFromStart();
  background = createTallBackground(this, "GDBG.jpg", fit());
  background->setName("background");
  createButtons();
  // Categories 2..4 put earrings, head jewellery and a necklace on the face.
  bride = buildDressedFigure(this, std::span(kSlotOf).subspan(2));
  createLeftPanel();
  createRightPanel();
  reward.watch();
}

void GirlDressup::createButtons() {
  const eng::Size win = winSize();
  // Never shown: the share button sits beside the next button's place.
  eng::Sprite* nextAnchor = createSprite(this, "Btn_Next.png", eng::Vec2{}, kButtonZ);
  const eng::Size next = nextAnchor->getContentSize();
  nextAnchor->setPosition(win.width - 0.6f * next.width,
                          win.height - 0.6f * next.height + fit().gapY);
  // Scale 0 hides the sprite but leaves its position readable for the share button.
  nextAnchor->setScale(0);
  addShareButton(nextAnchor->getPosition() - eng::Vec2{kSharePitch, 0}, true);
}

void GirlDressup::createLeftPanel() {
  leftPanel =
      createSprite(this, "GD_Panel.png", eng::Vec2{-300, kPanelY}, -kPanelScale, kPanelScale);
  leftPanel->setName("leftPanel");
  const eng::Size panel = leftPanel->getContentSize();
  // The width is known only once the sprite exists, so this replaces the -300 given above. A panel
  // 400 wide starts at 200 - 335 = -135 and comes to rest at 165 after the slide of 300.
  leftPanel->setPositionX(0.5f * panel.width - kPanelInset);
  leftPanel->runAction(eng::seq(eng::delayTime(0.3f), eng::moveBy(1.0f, {kPanelSlide, 0})));
  // Children of the mirrored panel, so they ride with it; each picture is flipped back so that
  // the category buttons' labels read the right way round.
  for (const IconRow& row : kIcons) {
    addCategoryIcon(leftPanel, row.picture, {0.5f * panel.width, row.y}, row.scale, 0)
        ->setFlippedX(true);
  }
}

void GirlDressup::createRightPanel() {
  const eng::Size win = winSize();
  const float leftWidth = leftPanel->getContentSize().width;
  // Mirrors the left panel's starting place. In a window 640 wide with a panel 400 wide, x is 640
  // + 335 - 200 = 775, beyond kPanelShownMaxX, so the first choice finds the panel out of view.
  rightPanel = createSprite(this, "GD_Panel.png",
                            {win.width + kPanelInset - 0.5f * leftWidth, kPanelY}, kPanelScale);
  rightPanel->setName("rightPanel");
  const eng::Size panel = rightPanel->getContentSize();
  ItemStripLayout layout;
  layout.direction = eng::ui::ScrollDirection::Vertical;
  layout.position = kListAt;
  layout.viewSize = {kListWidth * panel.width, kListHeight * panel.height};
  layout.innerSize = {kListWidth * panel.width, kListInnerHeight * panel.height};
  layout.bounce = true;
  layout.scrollByTouch = false;
  layout.firstItem = {0.5f * layout.innerSize.width, kFirstItemY};
  layout.itemStep = {0, kItemPitch};
  LockBadgeStyle badges;
  badges.place = {0.5f, kBadgeY};
  badges.lockedScale = kBadgeScale;
  // No category yet: every item counts as locked.
  addItemStrip(rightPanel, layout, kDressThumbs, 0, badges);
}

bool GirlDressup::touchBegan(eng::Vec2 point) {
  tapShare(point);
  // The panel is busy while it slides out and in around a refresh: a second choice meanwhile
  // would stack a second slide on the first and leave the panel out of place.
  const bool panelBusy =
      strip->getNumberOfRunningActions() > 0 || rightPanel->getNumberOfRunningActions() > 0;
  // Categories count from 1, so 0 can stand for no choice.
  if (const int chosen = panelBusy ? 0 : iconAt(point, category)) chooseCategory(chosen);
  return true;
}

void GirlDressup::chooseCategory(int chosen) {
  pressFeedback(icon(chosen), "Tap Button New.mp3");
  // Set before the sequence starts, because refreshList() reads it from a callback.
  category = chosen;
  // The first choice finds the panel still outside, so the outward slide becomes an empty move and
  // the list is filled at once. Later choices slide out by 300, refill and slide back by the same
  // 300, which keeps the resting place unchanged.
  const bool inView = rightPanel->getPositionX() <= kPanelShownMaxX;
  rightPanel->runAction(
      eng::seq(inView ? eng::moveBy(0.3f, {kPanelSlide, 0}) : eng::moveBy(0, {0, 0}),
               eng::callFunc([this] { refreshList(); }), eng::moveBy(0.3f, {-kPanelSlide, 0}),
               eng::callFunc([this] { strip->scrollToEnd(StripEnd::Top, 1.0f); }),
               eng::delayTime(1.0f), eng::callFunc([this] { strip->setScrollingEnabled(true); })));
}

// Called while the panel is out of view. Leaving the strip at its bottom end lets chooseCategory()
// run it up to the top once the panel is back, and scrolling stays off until that run is over.
void GirlDressup::refreshList() {
  strip->setScrollingEnabled(false);
  strip->scrollToEnd(StripEnd::Bottom, 0.1f);
  const bool dress = category == 1;
  showItems(dress ? kDressThumbs : kMakeupThumbs, slotOf(category));
  // Set on each refresh, so the smaller scale of one category does not linger on the next.
  strip->setItemScale(dress || category == 4 ? kLargeThumbScale : 1.0f);
}

// The record is keyed by slot, while markUsed() and applyItem() take the screen category: item 4
// of category 3 is stored under slot 9 but marked as category 3.
void GirlDressup::chooseItem(eng::ui::Button*, int item) {
  brideLook().choose(slotOf(category), item);
  if (overlay) overlay->appreciations(0.5f);
  markUsed(category);
  applyItem(category, item);
  checkCompletionIn(kCheckDelay, false);
}

// `chosen` is the screen category, which also indexes kBurstAt; entry 0 there is only a filler.
void GirlDressup::applyItem(int chosen, int item) {
  if (chosen == 1) {
    bride.showDress(item);
  } else {
    bride.face.show(slotOf(chosen), item);
  }
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", kBurstAt[static_cast<size_t>(chosen)], kBurstZ);
}

void GirlDressup::celebrate() {
  showShare();
  playFullBurst();
  if (overlay) overlay->showNextButton(0);
  applyCompletionRule(level(), kNewUnlockLevel);
}

}  // namespace wedding
