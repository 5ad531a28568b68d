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
constexpr float kCaptureBusySeconds = 2.5f;
constexpr const char* kBackdrops = "PSBG%d.jpg";

}  // namespace

std::shared_ptr<eng::Scene> PhotoShootView::createScene() {
  return createSceneOf<PhotoShootView>("PhotoShootView");
}

void PhotoShootView::build() {
  const eng::Size win = winSize();
  flash = createSprite(this, "PS_White.jpg", kFlashPosition, kFlashZ);
  flash->setName("flash");
  flash->setScale(kFlashScale);
  flash->setOpacity(0);
  cameraButton = createSprite(this, "PS_BtnCamera.png", kCameraPosition, kButtonZ);
  cameraButton->setName("camera");
  backdropButton = createSprite(this, "PS_BtnBg.png", eng::Vec2{}, kButtonZ);
  backdropButton->setName("backdropButton");
  const eng::Size button = backdropButton->getContentSize();
  // Top left, below the overlay's menu button.
  backdropButton->setPosition(0.6f * button.width, win.height - 120 - 0.6f * button.height + iGapY);
  background = createTallBackground(this, formatNumbered(kBackdrops, {1}));
  background->setName("background");
  background->setTag(1);
  CreateCharacter();
}

void PhotoShootView::CreateCharacter() {
  bride = BuildDressedFigure(this);
}

bool PhotoShootView::touchBegan(eng::Vec2 point) {
  if (backdropButton->getBoundingBox().containsPoint(point) &&
      backdropButton->getNumberOfRunningActions() == 0) {
    NextBackdrop();
  } else if (cameraButton->getBoundingBox().containsPoint(point) &&
             cameraButton->getNumberOfRunningActions() == 0) {
    TakePhoto();
  }
  return true;
}

void PhotoShootView::NextBackdrop() {
  pressFeedback(backdropButton, "Tap Button New.mp3");
  int next = background->getTag() + 1;
  if (next > kBackdropCount) next = 1;
  background->setTag(next);
  background->setTexture(formatNumbered(kBackdrops, {next}));
  showFrameAndGaps(background);
}

void PhotoShootView::TakePhoto() {
  flash->runAction(eng::seq(eng::fadeIn(0), eng::delayTime(0.3f), eng::fadeOut(0.1f)));
  pressFeedback(cameraButton, "camera.mp3");
  // The photo shows backdrop and bride only.
  std::vector<eng::Node*> hidden{backdropButton, cameraButton, flash};
  if (overlay) hidden.push_back(overlay);
  sharePicture(cameraButton, {this}, kCaptureBusySeconds, std::move(hidden));
}

}  // namespace wedding
