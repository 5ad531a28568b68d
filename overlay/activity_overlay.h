// The layer every activity puts above its own nodes (z-order 1100): the menu button that leaves
// the activity after a confirmation, the next button that leads back to the level screen, the
// pointing hands, the praise voices, the particle bursts of finished steps and the reward prompt.
// It rides on its parent's fit scale, so every position given to it is in the activity layer's
// design coordinates.
#pragma once
#include <memory>

#include "core/game_layer.h"
#include "core/reward_unlock.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace wedding {

class ActivityOverlay : public GameLayer {
 public:
  // Which way the arrow hand nudges from its spot.
  enum OffsetType : int {
    OffsetUp = 0,
    OffsetDown = 1,
    OffsetRight = 2,
    OffsetLeft = 3,
    OffsetUpRight = 4,
    OffsetDownRight = 5,
    OffsetUpLeft = 6,
    OffsetDownLeft = 7,
  };
  static constexpr int kParticleTag = 100;  // the one running burst
  static constexpr int kBackAlertTag = 2225;
  static constexpr int kRewardAlertTag = 3733;
  static constexpr float kPraiseQuietSeconds = 2.0f;

  // A ready overlay, or nullptr when the base layer cannot be initialised.
  static std::shared_ptr<ActivityOverlay> create(const SceneContext& context);

  // --- what the activities call ----------------------------------------------------------
  void showNextButton(float delay);
  void appreciations(float delay);
  void resetParticle(bool full, eng::Vec2 position, float delay);
  void showRewardAd();
  // A locked item was tapped: offers the video and has `reward` wait for the grant.
  void showRewardAd(RewardUnlock& reward);
  void twoWayHint(eng::Vec2 from, eng::Vec2 to, float rotation, float moveSeconds,
                  float startDelay);
  void hideHint();
  // A finished step: the small burst at `at` and a praise voice.
  void praise(eng::Vec2 at);
  // The end of an activity: the full burst at `burstAt`, the next button, and the level
  // progress raised by the completion rule.
  void finishActivity(eng::Vec2 burstAt);

  // --- the rest of the hint set ----------------------------------------------------------
  void oneWayHint(eng::Vec2 from, eng::Vec2 to, float rotation, float moveSeconds,
                  float startDelay);
  void blinkHint(eng::Vec2 position, float unused);
  void arrowHint(eng::Vec2 position, int rotation, OffsetType type, float delay);
  void hideArrowHint();
  void hideUi();
  void showUi();
  void resetVocal();

  static eng::Vec2 arrowOffset(int type);

  // Read-only views for the activities' own layout and for tests.
  eng::Sprite* menuButton() const { return menuButtonNode; }
  eng::Sprite* nextButton() const { return nextButtonNode; }
  eng::Sprite* hintHand() const { return hintHandNode; }
  eng::Sprite* arrowHand() const { return arrowHandNode; }
  bool isPraiseLocked() const { return praiseLocked; }

 protected:
  void setup() override;
  bool scalesToFit() const override { return false; }  // the activity layer carries the scale
  bool touchBegan(eng::Vec2 point) override;
  void keyBack() override;

 private:
  eng::Sprite* menuButtonNode = nullptr;
  eng::Sprite* nextButtonNode = nullptr;
  eng::Sprite* hintHandNode = nullptr;
  eng::Sprite* arrowHandNode = nullptr;
  eng::Sprite* hintTimer = nullptr;      // carries the delayed start of a hand hint
  eng::Sprite* particleTimer = nullptr;  // carries the delayed particle burst
  bool praiseLocked = false;

  void buildButtons();
  void buildHands();
  void askToLeave();
  void goNext();
  void playPraiseVoice();
  void showParticle(bool full, eng::Vec2 position);
  void startHandLoop(eng::Vec2 from, eng::Vec2 to, float moveSeconds, float startDelay,
                     bool twoWay);
  bool hits(const eng::Sprite* button, eng::Vec2 point) const;
};

}  // namespace wedding
