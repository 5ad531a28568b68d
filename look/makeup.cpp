// Building the makeup scene, in its set-up order.
#include "look/makeup.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "engine/action.h"
#include "overlay/activity_overlay.h"

namespace wedding {

namespace {

constexpr const char* kThumbnails = "MV_Thumb%d%d.png";
constexpr const char* kCategoryButtons = "MV_MainTool%d.png";
constexpr float kBadgeScale = 0.7f;
// Category buttons that stand higher than the row, so their pictures line up (category, rise).
constexpr std::array<std::pair<int, float>, 5> kRaisedButtons{
    {{3, 25}, {4, 25}, {5, 10}, {6, 20}, {10, 15}}};

}  // namespace

std::shared_ptr<eng::Scene> Makeup::createScene() {
  return createSceneOf<Makeup>("Makeup");
}

void Makeup::build() {
  createButtons();
  background = createTallBackground(this, "MVBG.jpg");
  background->setName("background");
  faceLayer = addChild(eng::Layer::create(), 0);
  stack = BuildFaceStack(faceLayer, kMakeupBase);
  createStrip();
  createCategoryPanel();
}

void Makeup::createButtons() {
  const eng::Size win = winSize();
  done = createSprite(this, "Btn_Done.png", {}, 100);
  done->setName("done");
  const eng::Size size = done->getContentSize();
  done->setPosition(win.width - 0.6f * size.width, win.height - 0.6f * size.height + iGapY);
  share = createSprite(this, "Btn_Share.png", done->getPosition() - eng::Vec2{120, 0}, 100);
  share->setName("share");
  share->setScale(0);
}

void Makeup::createStrip() {
  const eng::Size win = winSize();
  ItemStripLayout layout;
  layout.position = {0, -395 - iGapY};  // below the bottom edge until a category opens
  layout.viewSize = {win.width, 200};
  layout.innerSize = {2.7f * win.width, 200};
  layout.bounce = false;
  layout.firstItem = {90, 100};
  layout.itemStep = {170, 0};
  LockBadgeStyle badges;
  badges.place = {0.5f, 0.2f};
  badges.lockedScale = kBadgeScale;
  strip = addChild(ItemStrip::create(layout, kThumbnails, 1, badges), 5);
  strip->showLocks(locks, category);
  strip->onItemTapped = [this](eng::ui::Button* b, int n) { SelectItem(b, n); };

  close = addChild(
      createNumberedButton("Btn_Close.png", 0, [this](eng::ui::Button*, int) { CloseItem(); }), 0);
  close->setName("close");
  close->setAnchorPoint({0.5f, 0.5f});  // the position names the button's middle
  close->setPosition(win.width + 585, 380 - iGapY);
}

void Makeup::createCategoryPanel() {
  const eng::Size win = winSize();
  panelBackdrop = createSprite(this, "spa_panel.png", {320, 33 - iGapY}, 0);
  anchorOnBoard(panelBackdrop, 0.5f);
  ItemStripLayout layout;
  layout.position = {0, 80 - iGapY};
  layout.viewSize = {win.width, 250};
  layout.innerSize = {3.5f * win.width, 250};
  layout.bounce = false;
  layout.itemCount = kMakeupCategories;
  layout.firstItem = {130, 125};
  layout.itemStep = {200, 0};
  layout.itemSize = {};  // each button keeps its picture's size
  LockBadgeStyle noBadges;
  noBadges.picture.clear();
  panel = addChild(ItemStrip::create(layout, kCategoryButtons, 0, noBadges), 0);
  panel->setName("categories");
  for (auto [category, rise] : kRaisedButtons) {
    eng::ui::Button* button = panel->item(category);
    button->setPositionY(button->getPosition().y + rise);
  }
  panel->onItemTapped = [this](eng::ui::Button* b, int c) { MainItemSelect(b, c); };
  // The panel sweeps once across every category as the scene opens.
  panel->sweep(StripEnd::Right, StripEnd::Left, 0.2f, 1.0f);
}

}  // namespace wedding
