#include "menus/main_screen.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "engine/director.h"
#include "host/capture.h"
#include "host/host_bridge.h"
#include "host/host_settings.h"

namespace wedding {

namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr float kElasticPeriod = 1.0f;
constexpr float kMusicVolumeOn = 0.5f;
constexpr float kEffectsVolumeOn = 1.0f;
// Above the bride: the shared picture moves the title down by the fit's gapY, onto her head and
// veil, and it must stay readable there. Still below the buttons and the floating petals.
constexpr int kTitleZ = 1;
constexpr eng::Size kPlaySize{190, 190};

// A delay, then an elastic slide by `dx` into the window.
eng::FiniteActionPtr slideIn(float delay, float dx) {
  return eng::seq(
      eng::delayTime(delay),
      eng::easeElasticOut(eng::moveBy(kSlideSeconds, eng::Vec2{dx, 0}), kElasticPeriod));
}

}  // namespace

std::shared_ptr<eng::Scene> MainScreen::createScene(const SceneContext& context) {
  return GameLayer::createSceneOf<MainScreen>("MainScreen", context);
}

void MainScreen::setup() {
  askForUpdateOnce();
  startMusic();
  buildSmallButtons();
  applySoundSetting();
  slideInSmallButtons();
  backgroundSprite = createTallBackground(this, "MainBG.jpg", fit());
  buildTitle();
  buildBride();
  buildPlayButton();
  addBurst(this, "BackGround.plist", eng::Vec2{winSize().width / 2, winSize().height / 2}, 100);
}

void MainScreen::askForUpdateOnce() {
  // The host's update check runs once per process, a second after the first title screen.
  runAction(eng::seq(eng::delayTime(1.0f), eng::callFunc([] {
                       if (updateCallOnce) return;
                       updateCallOnce = true;
                       HostBridge::updateApp();
                     })));
}

void MainScreen::startMusic() {
  auto& audio = eng::director().getAudio();
  audio.stopBackgroundMusic();
  audio.playBackgroundMusic("bgMusic.mp3", true);  // keeps playing through every later scene
}

void MainScreen::buildSmallButtons() {
  const float w = winSize().width;
  soundSprite = createSprite(this, "Btn_SoundOn.png", eng::Vec2{}, kButtonZ);
  const float soundX = 0.55f * soundSprite->getContentSize().width - w;  // off-screen left
  soundSprite->setPosition(soundX, 920);

  privacySprite = createSprite(this, "Btn_PrivcyPolicy.png", eng::Vec2{}, kButtonZ);
  privacySprite->setPosition(2 * w - 0.55f * privacySprite->getContentSize().width, 150);

  rateSprite = createSprite(this, "Btn_Rate.png", eng::Vec2{soundX, 920 - 95}, kButtonZ);
  shareSprite = createSprite(this, "Btn_Share.png", eng::Vec2{soundX, 920 - 190}, kButtonZ);
}

void MainScreen::slideInSmallButtons() {
  const float w = winSize().width;
  soundSprite->runAction(slideIn(0.3f, w));
  privacySprite->runAction(slideIn(0.3f, -w));
  rateSprite->runAction(slideIn(0.6f, w));
  shareSprite->runAction(slideIn(0.9f, w));
}

void MainScreen::applySoundSetting() {
  // Silence is carried by the volumes, so nothing that plays later needs to know the switch.
  auto& audio = eng::director().getAudio();
  if (isSound) {
    audio.setBackgroundMusicVolume(kMusicVolumeOn);
    audio.setEffectsVolume(kEffectsVolumeOn);
    soundSprite->setTexture("Btn_SoundOn.png");
  } else {
    audio.setBackgroundMusicVolume(0);
    audio.setEffectsVolume(0);
    soundSprite->setTexture("Btn_SoundOff.png");
  }
}

void MainScreen::buildTitle() {
  titleSprite = createSprite(this, "MainTitle.png", eng::Vec2{438, 900}, kTitleZ);
  const float halfHeight = titleSprite->getContentSize().height / 2;
  titleSprite->setPositionY(titleSprite->getPositionY() + halfHeight);
  titleSprite->setScale(0);
  eng::Sprite* title = titleSprite;
  auto breathe = eng::callFunc([title, halfHeight] {
    // Stand the title on its bottom edge (without moving it) so it bounces from there.
    title->setAnchorPoint(eng::Vec2{0.5f, 0});
    title->setPositionY(title->getPositionY() - halfHeight);
    const float sx = title->getScaleX(), sy = title->getScaleY();
    title->runAction(eng::repeatForever(eng::seq(
        eng::easeCircleOut(eng::scaleTo(0.8f, sx - 0.05f, sy - 0.05f)),
        eng::jumpBy(0.3f, eng::Vec2{0, 0}, 10, 1), eng::easeCircleIn(eng::scaleTo(0.8f, sx, sy)))));
  });
  titleSprite->runAction(eng::seq(eng::delayTime(0.3f), eng::callFunc([] {}), eng::delayTime(0.2f),
                                  eng::scaleTo(0.5f, 1.0f), eng::delayTime(0.3f), breathe));
}

void MainScreen::buildBride() {
  eng::Sprite* bride = createSprite(this, "MainChar.png", eng::Vec2{211, 98});
  bride->setAnchorPoint(eng::Vec2{0.42f, 0});
  const float sx = bride->getScaleX(), sy = bride->getScaleY();
  bride->runAction(
      eng::repeatForever(eng::seq(eng::scaleTo(3.0f, sx, sy + 0.01f), eng::scaleTo(3.0f, sx, sy))));
}

void MainScreen::buildPlayButton() {
  const float w = winSize().width;
  playSprite = createSprite(this, "MainPlay.png", eng::Vec2{w + 526, 660}, kButtonZ);
  plainCardIfMissing(playSprite, kPlaySize, "the play button");  // the one way on from the title
  eng::Sprite* play = playSprite;
  playSprite->runAction(
      eng::seq(slideIn(0.3f, -w), eng::callFunc([play] { startPulse(play, 0.1f, 0.5f); })));
}

// --- input -------------------------------------------------------------------------------

bool MainScreen::hitsIdle(const eng::Sprite* button, eng::Vec2 point) const {
  return button->getBoundingBox().containsPoint(point) && button->getNumberOfRunningActions() == 0;
}

bool MainScreen::touchBegan(eng::Vec2 point) {
  if (playSprite->getBoundingBox().containsPoint(point)) {
    play();
  } else if (hitsIdle(rateSprite, point)) {
    pressFeedback(rateSprite);
    openRate();
  } else if (hitsIdle(privacySprite, point)) {
    pressFeedback(privacySprite);
    openPrivacyPolicy();
  } else if (hitsIdle(shareSprite, point)) {
    pressFeedback(shareSprite);
    share();
  } else if (hitsIdle(soundSprite, point)) {
    pressFeedback(soundSprite);
    toggleSound();
  }
  return true;
}

void MainScreen::play() {
  disableTouch();  // a second tap before the scene changes goes nowhere
  playSprite->stopAllActions();
  playSprite->setScale(1.0f);
  pressFeedback(playSprite, "");
  playSparkle();
  const eng::Vec2 top =
      playSprite->getPosition() + eng::Vec2{0, playSprite->getContentSize().height / 2};
  addBurst(this, "ToolDone.plist", top, 100000);
  runAction(eng::seq(eng::delayTime(0.6f), eng::callFunc([] { nextView(kLevelScreen); })));
}

void MainScreen::share() {
  CaptureRequest request;
  request.busyButton = shareSprite;
  request.busySeconds = kShareBusySeconds;
  request.sceneLayer = this;
  request.fit = fit();
  request.drawList = {this};
  request.hidden = {soundSprite, rateSprite, shareSprite, privacySprite};
  // The picture is drawn without the fit scale; the title comes down to the gap's edge.
  eng::Sprite* title = titleSprite;
  const float gapY = fit().gapY;
  request.adjust = [title, gapY] { title->setPositionY(title->getPositionY() - gapY); };
  request.undoAdjust = [title, gapY] { title->setPositionY(title->getPositionY() + gapY); };
  capturePicture(request);
}

void MainScreen::toggleSound() {
  isSound = !isSound;
  applySoundSetting();
}

// The address is the maker's and lives in the host settings, not in the game.
void MainScreen::openPrivacyPolicy() {
  openPrivacyPage();
}

void MainScreen::keyBack() {
  showYesNoAlert("Quit", "Do you want to quit the game?", kQuitAlertTag,
                 [] { eng::director().end(); });
}

}  // namespace wedding
