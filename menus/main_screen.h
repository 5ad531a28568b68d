// The title screen: music, the title and the bride, the play button, the sound, rate and share
// column and the privacy button. Play leads to the level screen; the back key asks to quit.
#pragma once
#include <memory>

#include "core/game_layer.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace wedding {

class MainScreen : public GameLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  static constexpr int kButtonZ = 500;
  static constexpr int kQuitAlertTag = 7848;
  static constexpr float kShareBusySeconds = 3.0f;

  // Read-only views for tests and screenshots.
  eng::Sprite* soundButton() const { return soundButton_; }
  eng::Sprite* shareButton() const { return shareButton_; }
  eng::Sprite* rateButton() const { return rateButton_; }
  eng::Sprite* privacyButton() const { return privacyButton_; }
  eng::Sprite* playButton() const { return playButton_; }
  eng::Sprite* title() const { return title_; }
  eng::Sprite* background() const { return background_; }

 protected:
  void setup() override;
  bool startsUpdateAtCreation() const override { return true; }
  void update(float) override {}  // nothing to poll on this screen
  bool TouchBegan(eng::Touch* touch) override;
  void KeyBack() override;

 private:
  eng::Sprite* soundButton_ = nullptr;
  eng::Sprite* shareButton_ = nullptr;
  eng::Sprite* rateButton_ = nullptr;
  eng::Sprite* privacyButton_ = nullptr;
  eng::Sprite* playButton_ = nullptr;
  eng::Sprite* title_ = nullptr;
  eng::Sprite* background_ = nullptr;

  void AskForUpdateOnce();
  void StartMusic();
  void BuildSmallButtons();
  void SlideInSmallButtons();
  void BuildTitle();
  void BuildBride();
  void BuildPlayButton();
  void ApplySoundSetting();

  bool hitsIdle(const eng::Sprite* button) const;
  void Play();
  void Share();
  void ToggleSound();
  void OpenPrivacyPolicy();
};

}  // namespace wedding
