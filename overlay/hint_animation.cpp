#include "overlay/hint_animation.h"

#include <algorithm>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "core/tools/random.h"
#include "engine/action.h"
#include "host/demo_class.h"

namespace wedding {

namespace {

constexpr int kButtonZ = 100;

const char* const kPraiseVoices[6] = {"fantastic.mp3", "good.mp3",     "GOOD_JOB.mp3",
                                      "owsome.mp3",    "perfect2.mp3", "wow.mp3"};

// An invisible node that only carries delayed actions.
eng::Sprite* AddTimerNode(eng::Node* parent, const eng::Sprite* like) {
  auto node = like->getSpriteFrame().valid() ? eng::Sprite::createWithFrame(like->getSpriteFrame())
                                             : eng::Sprite::create();
  node->setScale(0);
  return parent->addChild(node);
}

}  // namespace

std::shared_ptr<HintAnimation> HintAnimation::create() {
  auto overlay = std::make_shared<HintAnimation>();
  overlay->setName("HintAnimation");
  if (!overlay->init()) return nullptr;
  return overlay;
}

void HintAnimation::setup() {
  // The activity has just loaded its own pictures; drop the cache's references to the previous
  // scene's so they do not pile up from one activity to the next.
  EmptyTextureCache();
  buildButtons();
  buildHands();
}

void HintAnimation::buildButtons() {
  const eng::Size win = WinSize();
  menuButton_ = createSprite(this, "Btn_Menu.png", eng::Vec2{}, kButtonZ);
  menuButton_->setName("Btn_Menu");
  const eng::Size menu = menuButton_->getContentSize();
  menuButton_->setPosition(0.6f * menu.width, win.height - 0.6f * menu.height + iGapY);

  nextButton_ = createSprite(this, "Btn_Next.png", eng::Vec2{}, kButtonZ);
  nextButton_->setName("Btn_Next");
  const eng::Size next = nextButton_->getContentSize();
  nextButton_->setPosition(win.width - 0.6f * next.width, win.height - 0.6f * next.height + iGapY);
  nextButton_->setScale(0);  // until the activity is done
}

void HintAnimation::buildHands() {
  hintHand_ = createSprite(this, "HandIndication.png", kParked);
  hintHand_->setName("HintHand");
  arrowHand_ = createSprite(this, "HandIndication.png", kParked);
  arrowHand_->setName("ArrowHand");
  hintTimer_ = AddTimerNode(this, hintHand_);
  particleTimer_ = AddTimerNode(this, hintHand_);
}

bool HintAnimation::hits(const eng::Sprite* button) const {
  // A hidden button (scale 0 or made invisible) cannot be pressed.
  return button && button->isVisible() && button->getScaleX() != 0 && button->getScaleY() != 0 &&
         button->getBoundingBox().containsPoint(touchPoint);
}

bool HintAnimation::TouchBegan(eng::Touch*) {
  if (hits(menuButton_) && menuButton_->getNumberOfRunningActions() == 0) {
    PressFeedback(menuButton_);
    AskToLeave();
  } else if (hits(nextButton_)) {
    GoNext();
  }
  return true;
}

void HintAnimation::KeyBack() {
  AskToLeave();
}

void HintAnimation::AskToLeave() {
  ShowYesNoAlert("Back", "Do you want to go back? Your progress in the current game will be lost.",
                 kBackAlertTag, [] {
                   ReplaceNo = kLevelScreen;
                   NextView();
                 });
}

void HintAnimation::GoNext() {
  DisableTouch();
  StopAllEffects();
  PressFeedback(nextButton_, "Other button.mp3");
  // The next button always leads to the level screen; the level number it carries on stops at 15.
  SelectedLevel = std::min(SelectedLevel, 14) + 1;
  ReplaceNo = kLevelScreen;
  NextView();
}

void HintAnimation::ShowNextButton(float delay) {
  runAction(eng::seq(eng::delayTime(delay), eng::callFunc([this] {
                       menuButton_->setScale(0);
                       nextButton_->stopAllActions();
                       nextButton_->setScale(1.0f);
                       StartPulse(nextButton_, 0.1f, 0.5f);
                     })));
}

void HintAnimation::HideUI() {
  menuButton_->setVisible(false);
}
void HintAnimation::ShowUI() {
  menuButton_->setVisible(true);
}

void HintAnimation::ShowRewardAd() {
  // The activity polls for the reward itself; the overlay only asks.
  ShowYesNoAlert("Get for free", "Watch a video ad to get all these for free", kRewardAlertTag,
                 [] { demoClass::ShowRewardVideo("video"); });
}

// --- praise ------------------------------------------------------------------------------

void HintAnimation::Appriciations(float delay) {
  runAction(eng::seq(eng::delayTime(delay), eng::callFunc([this] { PlayPraiseVoice(); })));
}

void HintAnimation::PlayPraiseVoice() {
  // Several steps may finish together; one voice per quiet period is enough.
  if (praiseLocked_) return;
  praiseLocked_ = true;
  scheduleOnce([this](float) { ResetVocal(); }, kPraiseQuietSeconds, "ResetVocal");
  PlayEffect(kPraiseVoices[Random32() % 6]);
}

void HintAnimation::ResetVocal() {
  praiseLocked_ = false;
}

// --- particle bursts ---------------------------------------------------------------------

void HintAnimation::ResetParticle(bool full, eng::Vec2 position, float delay) {
  particleTimer_->stopAllActions();  // a burst still waiting is replaced by this one
  particleTimer_->runAction(eng::seq(eng::delayTime(delay), eng::callFunc([this, full, position] {
                                       ShowParticle(full, position);
                                     })));
}

void HintAnimation::ShowParticle(bool full, eng::Vec2 position) {
  removeChildByTag(kParticleTag);
  PlayEffect(full ? "Particle2.mp3" : "ToolDone.mp3");
  AddBurst(this, full ? "FullDone.plist" : "ToolDone.plist", position)->setTag(kParticleTag);
}

}  // namespace wedding
