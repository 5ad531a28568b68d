/*
 * Gives an activity its menu and next buttons, its praise and its bursts. Activities report
 * progress through praise() and finishActivity(), which pass the work on to delayed actions, so
 * the visible result comes from the callbacks. The menu and next buttons trade places through
 * their scale, which hits() reads as well, so showing a button and enabling it are one step.
 * Delayed bursts run on a timer node of their own and can be cancelled without touching the
 * layer's other actions.
 */
#include "overlay/activity_overlay.h"

#include <algorithm>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/random.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "host/host_bridge.h"

namespace wedding {

namespace {

constexpr int kButtonZ = 100;

// playPraiseVoice() picks with a remainder of 6, so the array size and that number must change
// together.
const char* const kPraiseVoices[6] = {"fantastic.mp3", "good.mp3",     "GOOD_JOB.mp3",
                                      "owsome.mp3",    "perfect2.mp3", "wow.mp3"};

// An invisible node that only carries delayed actions.
eng::Sprite* addTimerNode(eng::Node* parent, const eng::Sprite* like) {
  auto node = like->getSpriteFrame().valid() ? eng::Sprite::createWithFrame(like->getSpriteFrame())
                                             : eng::Sprite::create();
  // Scale 0 keeps the borrowed picture from showing while the node's actions run.
  node->setScale(0);
  return parent->addChild(node);
}

}  // namespace

std::shared_ptr<ActivityOverlay> ActivityOverlay::create(const SceneContext& context) {
  auto overlay = std::make_shared<ActivityOverlay>();
  overlay->setName("HintAnimation");
  if (!overlay->initWith(context)) return nullptr;
  return overlay;
}

void ActivityOverlay::setup() {
  // The activity has just loaded its own pictures; drop the cache's references to the previous
  // scene's so they do not pile up from one activity to the next.
  emptyTextureCache();
  buildButtons();
  buildHands();
}

void ActivityOverlay::buildButtons() {
  const eng::Size win = winSize();
  menuButtonNode = createSprite(this, "Btn_Menu.png", eng::Vec2{}, kButtonZ);
  menuButtonNode->setName("Btn_Menu");
  const eng::Size menu = menuButtonNode->getContentSize();
  // Sprites are placed by their centre, so 0.6 of the size leaves a margin of a tenth: a button
  // 100 wide is centred at x 60 and starts at x 10.
  menuButtonNode->setPosition(0.6f * menu.width, win.height - 0.6f * menu.height + fit().gapY);

  nextButtonNode = createSprite(this, "Btn_Next.png", eng::Vec2{}, kButtonZ);
  nextButtonNode->setName("Btn_Next");
  const eng::Size next = nextButtonNode->getContentSize();
  nextButtonNode->setPosition(win.width - 0.6f * next.width,
                              win.height - 0.6f * next.height + fit().gapY);
  nextButtonNode->setScale(0);  // until the activity is done
}

void ActivityOverlay::buildHands() {
  hintHandNode = createSprite(this, "HandIndication.png", kParked);
  hintHandNode->setName("HintHand");
  arrowHandNode = createSprite(this, "HandIndication.png", kParked);
  arrowHandNode->setName("ArrowHand");
  hintTimer = addTimerNode(this, hintHandNode);
  particleTimer = addTimerNode(this, hintHandNode);
}

bool ActivityOverlay::hits(const eng::Sprite* button, eng::Vec2 point) const {
  // A hidden button (scale 0 or made invisible) cannot be pressed.
  return button && button->isVisible() && button->getScaleX() != 0 && button->getScaleY() != 0 &&
         button->getBoundingBox().containsPoint(point);
}

bool ActivityOverlay::touchBegan(eng::Vec2 point) {
  // The menu button must be idle, so a repeated tap during its feedback does not ask again. The
  // next button has no such test, because the pulse started on it in showNextButton() would block
  // the tap.
  if (hits(menuButtonNode, point) && menuButtonNode->getNumberOfRunningActions() == 0) {
    pressFeedback(menuButtonNode);
    askToLeave();
  } else if (hits(nextButtonNode, point)) {
    goNext();
  }
  return true;
}

void ActivityOverlay::keyBack() {
  askToLeave();
}

void ActivityOverlay::askToLeave() {
  showYesNoAlert("Back", "Do you want to go back? Your progress in the current game will be lost.",
                 kBackAlertTag, [] { nextView(kLevelScreen); });
}

void ActivityOverlay::goNext() {
  // Touch goes off first so that a second tap cannot leave twice. Effects are stopped before the
  // press feedback, otherwise the button's own sound would be cut off too.
  disableTouch();
  stopAllEffects();
  pressFeedback(nextButtonNode, "Other button.mp3");
  // The next button always leads to the level screen, where the player picks the next level.
  nextView(kLevelScreen);
}

void ActivityOverlay::showNextButton(float delay) {
  runAction(eng::seq(eng::delayTime(delay), eng::callFunc([this] {
                       menuButtonNode->setScale(0);
                       // Clears an earlier pulse and restores full size, so a second call neither
                       // stacks pulses nor starts from a size in mid-pulse.
                       nextButtonNode->stopAllActions();
                       nextButtonNode->setScale(1.0f);
                       startPulse(nextButtonNode, 0.1f, 0.5f);
                     })));
}

void ActivityOverlay::finishActivity(eng::Vec2 burstAt) {
  showNextButton(0);
  resetParticle(true, burstAt, 0);
  // Progress is raised here rather than in goNext(), so it does not depend on the next button
  // being pressed.
  applyCompletionRule(level());
}

void ActivityOverlay::praise(eng::Vec2 at) {
  resetParticle(false, at, 0);
  appreciations(0);
}

void ActivityOverlay::hideUi() {
  // Uses visibility, not scale, so showUi() cannot bring the menu button back once
  // showNextButton() has scaled it to 0.
  menuButtonNode->setVisible(false);
}
void ActivityOverlay::showUi() {
  menuButtonNode->setVisible(true);
}

void ActivityOverlay::showRewardAd(RewardUnlock& reward) {
  showRewardAd();
  // Called outside the alert's callback, so the wait is requested whatever the player answers.
  reward.watch();
}

void ActivityOverlay::showRewardAd() {
  // The activity polls for the reward itself; the overlay only asks.
  showYesNoAlert("Get for free", "Watch a video ad to get all these for free", kRewardAlertTag,
                 [] { HostBridge::showRewardVideo("video"); });
}

// --- praise ------------------------------------------------------------------------------

void ActivityOverlay::appreciations(float delay) {
  runAction(eng::seq(eng::delayTime(delay), eng::callFunc([this] { playPraiseVoice(); })));
}

void ActivityOverlay::playPraiseVoice() {
  // Several steps may finish together; one voice per quiet period is enough.
  if (praiseLocked) return;
  // A request made during the quiet period is dropped, not queued: with voices asked for at 0 s
  // and 1.5 s the second stays silent, while one at 2.5 s plays.
  praiseLocked = true;
  scheduleOnce([this](float) { resetVocal(); }, kPraiseQuietSeconds, "ResetVocal");
  playEffect(kPraiseVoices[random32() % 6]);
}

void ActivityOverlay::resetVocal() {
  praiseLocked = false;
}

// --- particle bursts ---------------------------------------------------------------------

void ActivityOverlay::resetParticle(bool full, eng::Vec2 position, float delay) {
  // For example, a burst due in 1 s never appears if another is requested after 0.4 s. One already
  // showing stays until showParticle() removes it.
  particleTimer->stopAllActions();  // a burst still waiting is replaced by this one
  particleTimer->runAction(eng::seq(eng::delayTime(delay), eng::callFunc([this, full, position] {
                                      showParticle(full, position);
                                    })));
}

void ActivityOverlay::showParticle(bool full, eng::Vec2 position) {
  removeChildByTag(kParticleTag);
  playEffect(full ? "Particle2.mp3" : "ToolDone.mp3");
  // The tag lets the next call find and remove this burst, which keeps it to one at a time.
  addBurst(this, full ? "FullDone.plist" : "ToolDone.plist", position)->setTag(kParticleTag);
}

}  // namespace wedding
