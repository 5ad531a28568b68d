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
  static std::shared_ptr<eng::Scene> createScene(const SceneContext& context);

  static constexpr int kButtonZ = 500;
  static constexpr int kQuitAlertTag = 7848;
  static constexpr float kShareBusySeconds = 3.0f;

  // Read-only views for tests and screenshots.
  eng::Sprite* soundButton() const { return soundSprite; }
  eng::Sprite* shareButton() const { return shareSprite; }
  eng::Sprite* rateButton() const { return rateSprite; }
  eng::Sprite* privacyButton() const { return privacySprite; }
  eng::Sprite* playButton() const { return playSprite; }
  eng::Sprite* title() const { return titleSprite; }
  eng::Sprite* background() const { return backgroundSprite; }

 protected:
  void setup() override;
  bool startsUpdateAtCreation() const override { return true; }
  void update(float) override {}  // nothing to poll on this screen
  bool touchBegan(eng::Vec2 point) override;
  void keyBack() override;

 private:
  eng::Sprite* soundSprite = nullptr;
  eng::Sprite* shareSprite = nullptr;
  eng::Sprite* rateSprite = nullptr;
  eng::Sprite* privacySprite = nullptr;
  eng::Sprite* playSprite = nullptr;
  eng::Sprite* titleSprite = nullptr;
  eng::Sprite* backgroundSprite = nullptr;

  void askForUpdateOnce();
  void startMusic();
  void buildSmallButtons();
  void slideInSmallButtons();
  void buildTitle();
  void buildBride();
  void buildPlayButton();
  void applySoundSetting();

  bool hitsIdle(const eng::Sprite* button, eng::Vec2 point) const;
  void play();
  void share();
  void toggleSound();
  void openPrivacyPolicy();
};

}  // namespace wedding
