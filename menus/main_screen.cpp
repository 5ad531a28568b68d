#include "menus/main_screen.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "engine/director.h"
#include "host/capture.h"
#include "host/demo_class.h"
#include "host/host_settings.h"

namespace wedding {

namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr float kElasticPeriod = 1.0f;
constexpr float kMusicVolumeOn = 0.5f;
constexpr float kEffectsVolumeOn = 1.0f;

// A delay, then an elastic slide by `dx` into the window.
eng::FiniteActionPtr SlideIn(float delay, float dx) {
  return eng::seq(
      eng::delayTime(delay),
      eng::easeElasticOut(eng::moveBy(kSlideSeconds, eng::Vec2{dx, 0}), kElasticPeriod));
}

}  // namespace

std::shared_ptr<eng::Scene> MainScreen::createScene() {
  return GameLayer::createSceneOf<MainScreen>("MainScreen");
}

void MainScreen::setup() {
  AskForUpdateOnce();
  StartMusic();
  SelectedLevel = 100;
  BuildSmallButtons();
  ApplySoundSetting();
  SlideInSmallButtons();
  background_ = createTallBackground(this, "MainBG.jpg");
  BuildTitle();
  BuildBride();
  BuildPlayButton();
  AddBurst(this, "BackGround.plist", eng::Vec2{WinSize().width / 2, WinSize().height / 2}, 100);
}

void MainScreen::AskForUpdateOnce() {
  // The host's update check runs once per process, a second after the first title screen.
  runAction(eng::seq(eng::delayTime(1.0f), eng::callFunc([] {
                       if (UpdateCallOnce) return;
                       UpdateCallOnce = true;
                       demoClass::UpdateApp();
                     })));
}

void MainScreen::StartMusic() {
  auto& audio = eng::director().getAudio();
  audio.stopBackgroundMusic();
  audio.playBackgroundMusic("bgMusic.mp3", true);  // keeps playing through every later scene
}

void MainScreen::BuildSmallButtons() {
  const float W = WinSize().width;
  soundButton_ = createSprite(this, "Btn_SoundOn.png", eng::Vec2{}, kButtonZ);
  const float soundX = 0.55f * soundButton_->getContentSize().width - W;  // off-screen left
  soundButton_->setPosition(soundX, 920);

  privacyButton_ = createSprite(this, "Btn_PrivcyPolicy.png", eng::Vec2{}, kButtonZ);
  privacyButton_->setPosition(2 * W - 0.55f * privacyButton_->getContentSize().width, 150);

  rateButton_ = createSprite(this, "Btn_Rate.png", eng::Vec2{soundX, 920 - 95}, kButtonZ);
  shareButton_ = createSprite(this, "Btn_Share.png", eng::Vec2{soundX, 920 - 190}, kButtonZ);
}

void MainScreen::SlideInSmallButtons() {
  const float W = WinSize().width;
  soundButton_->runAction(SlideIn(0.3f, W));
  privacyButton_->runAction(SlideIn(0.3f, -W));
  rateButton_->runAction(SlideIn(0.6f, W));
  shareButton_->runAction(SlideIn(0.9f, W));
}

void MainScreen::ApplySoundSetting() {
  // Silence is carried by the volumes, so nothing that plays later needs to know the switch.
  auto& audio = eng::director().getAudio();
  if (isSound) {
    audio.setBackgroundMusicVolume(kMusicVolumeOn);
    audio.setEffectsVolume(kEffectsVolumeOn);
    soundButton_->setTexture("Btn_SoundOn.png");
  } else {
    audio.setBackgroundMusicVolume(0);
    audio.setEffectsVolume(0);
    soundButton_->setTexture("Btn_SoundOff.png");
  }
}

void MainScreen::BuildTitle() {
  title_ = createSprite(this, "MainTitle.png", eng::Vec2{438, 900});
  const float halfHeight = title_->getContentSize().height / 2;
  title_->setPositionY(title_->getPositionY() + halfHeight);
  title_->setScale(0);
  eng::Sprite* title = title_;
  auto breathe = eng::callFunc([title, halfHeight] {
    // Stand the title on its bottom edge (without moving it) so it bounces from there.
    title->setAnchorPoint(eng::Vec2{0.5f, 0});
    title->setPositionY(title->getPositionY() - halfHeight);
    const float sx = title->getScaleX(), sy = title->getScaleY();
    title->runAction(eng::repeatForever(eng::seq(
        eng::easeCircleOut(eng::scaleTo(0.8f, sx - 0.05f, sy - 0.05f)),
        eng::jumpBy(0.3f, eng::Vec2{0, 0}, 10, 1), eng::easeCircleIn(eng::scaleTo(0.8f, sx, sy)))));
  });
  title_->runAction(eng::seq(eng::delayTime(0.3f), eng::callFunc([] {}), eng::delayTime(0.2f),
                             eng::scaleTo(0.5f, 1.0f), eng::delayTime(0.3f), breathe));
}

void MainScreen::BuildBride() {
  eng::Sprite* bride = createSprite(this, "MainChar.png", eng::Vec2{211, 98});
  bride->setAnchorPoint(eng::Vec2{0.42f, 0});
  const float sx = bride->getScaleX(), sy = bride->getScaleY();
  bride->runAction(
      eng::repeatForever(eng::seq(eng::scaleTo(3.0f, sx, sy + 0.01f), eng::scaleTo(3.0f, sx, sy))));
}

void MainScreen::BuildPlayButton() {
  const float W = WinSize().width;
  playButton_ = createSprite(this, "MainPlay.png", eng::Vec2{W + 526, 660}, kButtonZ);
  eng::Sprite* play = playButton_;
  playButton_->runAction(
      eng::seq(SlideIn(0.3f, -W), eng::callFunc([play] { StartPulse(play, 0.1f, 0.5f); })));
}

// --- input -------------------------------------------------------------------------------

bool MainScreen::hitsIdle(const eng::Sprite* button) const {
  return button->getBoundingBox().containsPoint(touchPoint) &&
         button->getNumberOfRunningActions() == 0;
}

bool MainScreen::TouchBegan(eng::Touch*) {
  if (playButton_->getBoundingBox().containsPoint(touchPoint)) {
    Play();
  } else if (hitsIdle(rateButton_)) {
    PressFeedback(rateButton_);
    OpenRate();
  } else if (hitsIdle(privacyButton_)) {
    PressFeedback(privacyButton_);
    OpenPrivacyPolicy();
  } else if (hitsIdle(shareButton_)) {
    PressFeedback(shareButton_);
    Share();
  } else if (hitsIdle(soundButton_)) {
    PressFeedback(soundButton_);
    ToggleSound();
  }
  return true;
}

void MainScreen::Play() {
  DisableTouch();  // a second tap before the scene changes goes nowhere
  playButton_->stopAllActions();
  playButton_->setScale(1.0f);
  PressFeedback(playButton_, "");
  PlaySparcle();
  const eng::Vec2 top =
      playButton_->getPosition() + eng::Vec2{0, playButton_->getContentSize().height / 2};
  AddBurst(this, "ToolDone.plist", top, 100000);
  runAction(eng::seq(eng::delayTime(0.6f), eng::callFunc([] {
                       ReplaceNo = kLevelScreen;
                       NextView();
                     })));
}

void MainScreen::Share() {
  CaptureRequest request;
  request.busyButton = shareButton_;
  request.busySeconds = kShareBusySeconds;
  request.sceneLayer = this;
  request.drawList = {this};
  request.hidden = {soundButton_, rateButton_, shareButton_, privacyButton_};
  // The picture is drawn without the fit scale; the title comes down to the gap's edge.
  eng::Sprite* title = title_;
  request.adjust = [title] { title->setPositionY(title->getPositionY() - iGapY); };
  request.undoAdjust = [title] { title->setPositionY(title->getPositionY() + iGapY); };
  CapturePicture(request);
}

void MainScreen::ToggleSound() {
  isSound = !isSound;
  ApplySoundSetting();
}

// The address is the maker's and lives in the host settings, not in the game.
void MainScreen::OpenPrivacyPolicy() {
  OpenPrivacyPage();
}

void MainScreen::KeyBack() {
  ShowYesNoAlert("Quit", "Do you want to quit the game?", kQuitAlertTag,
                 [] { eng::director().end(); });
}

}  // namespace wedding
