/*
 * Shows the bride before a numbered backdrop and turns a tap into either the next backdrop or a
 * share. build() creates the sprites that the later calls work on, so it has to run before touches
 * arrive. touchBegan() sends a tap to nextBackdrop() or to the share handling, for which
 * beforeShare() supplies the flash and hiddenWhenShared() the nodes left out of the picture.
 */
#include "look/photo_shoot_view.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/item_strip.h"
#include "engine/action.h"
#include "overlay/activity_overlay.h"

namespace wedding {

namespace {

constexpr int kButtonZ = 100;
constexpr int kFlashZ = 100000;  // over everything, the overlay too
constexpr float kFlashScale = 1.5f;
constexpr eng::Vec2 kFlashPosition{384, 650};
constexpr eng::Vec2 kCameraPosition{320, 200};
constexpr float kBelowMenu = 120;  // the backdrop button's gap under the overlay's menu button
constexpr const char* kBackdrops = "PSBG%d.jpg";

}  // namespace

std::shared_ptr<eng::Scene> PhotoShootView::createScene(const SceneContext& context) {
  return createSceneOf<PhotoShootView>("PhotoShootView", context);
}

void PhotoShootView::build() {
  const eng::Size win = winSize();
  flash = createSprite(this, "PS_White.jpg", kFlashPosition, kFlashZ);
  flash->setName("flash");
  flash->setScale(kFlashScale);
  // Stays in the scene fully transparent until beforeShare() fades it in.
  flash->setOpacity(0);
  addShareButton(kCameraPosition, true, {"PS_BtnCamera.png", "camera", "camera.mp3"});
  backdropButton = createSprite(this, "PS_BtnBg.png", eng::Vec2{}, kButtonZ);
  backdropButton->setName("backdropButton");
  const eng::Size button = backdropButton->getContentSize();
  // Top left, below the overlay's menu button.
  backdropButton->setPosition(0.6f * button.width,
                              win.height - kBelowMenu - 0.6f * button.height + fit().gapY);
  background = createTallBackground(this, formatNumbered(kBackdrops, {backdrop}), fit());
  background->setName("background");
  createCharacter();
}

void PhotoShootView::createCharacter() {
  bride = buildDressedFigure(this);
}

bool PhotoShootView::touchBegan(eng::Vec2 point) {
  // While the button still runs an action, a tap on it does not advance the backdrop but falls
  // through to tapShare().
  if (backdropButton->getBoundingBox().containsPoint(point) &&
      backdropButton->getNumberOfRunningActions() == 0) {
    nextBackdrop();
  } else {
    tapShare(point);
  }
  return true;
}

void PhotoShootView::nextBackdrop() {
  pressFeedback(backdropButton, "Tap Button New.mp3");
  // Steps through 1 to 5 and wraps: 1 % 5 + 1 = 2, and 5 % 5 + 1 = 1, so 0 never reaches the file
  // name.
  backdrop = backdrop % kBackdropCount + 1;
  background->setTexture(formatNumbered(kBackdrops, {backdrop}));
  showFrameAndGaps(background, fit());
}

void PhotoShootView::beforeShare() {
  // Opaque at once, held for 0.3 s, then gone after another 0.1 s.
  flash->runAction(eng::seq(eng::fadeIn(0), eng::delayTime(0.3f), eng::fadeOut(0.1f)));
}

std::vector<eng::Node*> PhotoShootView::hiddenWhenShared() {
  std::vector<eng::Node*> hidden{backdropButton, shareButton(), flash};
  if (overlay) hidden.push_back(overlay);
  return hidden;
}

}  // namespace wedding
