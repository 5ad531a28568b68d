// The makeup scene: its set-up, then its rules (category and item choice, close, the
// celebration and Done).
#include "look/makeup.h"

#include "core/bride_look.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "look/makeup_layout.h"
#include "overlay/activity_overlay.h"

namespace wedding {

using namespace makeup;

std::shared_ptr<eng::Scene> Makeup::createScene(const SceneContext& context) {
  return createSceneOf<Makeup>("Makeup", context);
}

void Makeup::build() {
  createButtons();
  background = createTallBackground(this, "MVBG.jpg", fit());
  background->setName("background");
  // The face gets a layer of its own because sharedNodes() returns it with the background, which
  // leaves the buttons and strips out.
  faceLayer = addChild(eng::Layer::create(), 0);
  faceLayer->setName("face");
  stack = buildFaceStack(faceLayer, kMakeupBase);
  createStrip();
  createCategoryPanel();
}

void Makeup::createButtons() {
  const eng::Size win = winSize();
  done = createSprite(this, "Btn_Done.png", {}, kButtonZ);
  done->setName("done");
  const eng::Size size = done->getContentSize();
  done->setPosition(win.width - 0.6f * size.width, win.height - 0.6f * size.height + fit().gapY);
  addShareButton(done->getPosition() - eng::Vec2{kSharePitch, 0}, false);
}

void Makeup::createStrip() {
  const eng::Size win = winSize();
  ItemStripLayout layout;
  // Starts at -395 less the gap. Opening a category adds kSlide, which brings it to 105 less the
  // gap, and closing takes the same 500 off again.
  layout.position = {0, kStripY - fit().gapY};
  layout.viewSize = {win.width, kStripHeight};
  layout.innerSize = {kStripInnerWidths * win.width, kStripHeight};
  layout.bounce = false;
  layout.firstItem = {kFirstItemX, kStripHeight / 2};
  layout.itemStep = {kItemPitch, 0};
  LockBadgeStyle badges;
  badges.place = {0.5f, kBadgeY};
  badges.lockedScale = kBadgeScale;
  addItemStrip(this, layout, kThumbnails, 1, badges, kStripZ);
  addCloseButton(kCloseY - fit().gapY);
}

void Makeup::createCategoryPanel() {
  const eng::Size win = winSize();
  anchorOnBoard(createSprite(this, "spa_panel.png", {kBackdropX, kBackdropY - fit().gapY}, 0),
                0.5f);
  ItemStripLayout layout;
  layout.position = {0, kPanelY - fit().gapY};
  layout.viewSize = {win.width, kPanelHeight};
  layout.innerSize = {kPanelInnerWidths * win.width, kPanelHeight};
  layout.bounce = false;
  layout.itemCount = kMakeupCategories;
  layout.firstItem = {kFirstButtonX, kPanelHeight / 2};
  layout.itemStep = {kButtonPitch, 0};
  layout.itemSize = {};  // each button keeps its picture's size
  LockBadgeStyle noBadges;
  noBadges.picture.clear();
  panel = addChild(ItemStrip::create(layout, kCategoryButtons, 0, noBadges), 0);
  panel->setName("categories");
  // Each pair holds a category number and a rise added to the row's height, so button 3 stands 25
  // higher than its neighbours.
  for (auto [raised, rise] : kRaisedButtons) {
    eng::ui::Button* button = panel->item(raised);
    button->setPositionY(button->getPosition().y + rise);
  }
  panel->onItemTapped = [this](eng::ui::Button* b, int c) { mainItemSelect(b, c); };
  // The panel sweeps once across every category as the scene opens.
  panel->sweep(StripEnd::Right, StripEnd::Left, 0.2f, 1.0f);
}

// Swaps the category panel for the item strip: the panel sinks by kSlide while the strip rises by
// as much. A repeat of the open category is ignored, since a second pair of relative moves would
// carry both too far.
void Makeup::mainItemSelect(eng::ui::Button* sender, int opened) {
  if (opened == category) return;
  playEffect("Tap Button New.mp3");
  category = opened;
  runPressPulse(sender);
  slideClose(true);
  panel->runAction(eng::moveBy(kSlideSeconds, {0, -kSlide}));
  // The strip is refilled before it rises. The pause of 0.1 matches the scroll time in
  // refreshStrip(), so the strip has reached its left end when it starts to move.
  strip->runAction(eng::seq(eng::callFunc([this] { refreshStrip(); }), eng::delayTime(0.1f),
                            eng::moveBy(0.3f, {0, kSlide})));
}

void Makeup::refreshStrip() {
  strip->scrollToEnd(StripEnd::Left, 0.1f);
  showItems(kThumbnails, category);
}

void Makeup::closeTapped() {
  if (!closeIsIdle()) return;
  pressFeedback(closeButton(), "Tap Button New.mp3");
  // Back to 0, so that the category just closed passes the check in mainItemSelect() and can be
  // opened again.
  category = 0;
  slideClose(false);
  slidePanels(-kSlide, kSlide);
}

// Both moves are relative, so each opening must be undone by exactly one closing of the same
// distance.
void Makeup::slidePanels(float stripBy, float panelBy) {
  strip->runAction(eng::moveBy(kSlideSeconds, {0, stripBy}));
  panel->runAction(eng::moveBy(kSlideSeconds, {0, panelBy}));
}

// `category` is used directly as the face stack's index and the record's slot, with no mapping
// between them. The burst plays where that category's picture sits on the face.
void Makeup::chooseItem(eng::ui::Button*, int item) {
  stack.show(category, item);
  markUsed(category);
  brideLook().choose(category, item);
  playSparkle();
  addBurst(this, "ToolDone.plist", stack.category[category]->getPosition(), kBurstZ);
  checkCompletionIn(kCheckDelay, false);
}

void Makeup::celebrate() {
  // Once Done has been accepted its button stays away: it would only pulse without answering.
  if (!doneAccepted) {
    done->setScale(1);
    startPulse(done, 0.1f, 0.5f);
  }
  playFullBurst();
}

bool Makeup::touchBegan(eng::Vec2 point) {
  if (isTouching(done, point, this) && !doneAccepted) {
    playEffect("Other button.mp3");
    // Set at the tap and not in doneAction(), so a second tap during the delay of 0.3 cannot
    // schedule the ending twice. From then on a touch on Done goes to tapShare().
    doneAccepted = true;
    runAction(eng::seq(eng::delayTime(kDoneDelay), eng::callFunc([this] { doneAction(); })));
  } else {
    tapShare(point);
  }
  return true;
}

void Makeup::doneAction() {
  // The pulse from celebrate() has to stop first, or it would go on changing the scale and could
  // bring the button back.
  done->stopAllActions();
  done->setScale(0);
  showShare();
  if (overlay) overlay->showNextButton(0);
  applyCompletionRule(level(), 9);
  // Both go down because either may be in view. With a category open, the strip drops from 105 to
  // -395 and the panel from -420 to -920; with none open, the panel drops from 80 to -420 and the
  // strip sinks further (all less the gap).
  slidePanels(-kSlide, -kSlide);
  slideClose(false);
}

}  // namespace wedding
