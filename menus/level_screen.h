// The level choice: ten level pictures on a horizontally paged view, one per page. A closed level
// carries a dark lock badge; tapping it offers a rewarded video that opens it for this run. The
// home button and the back key lead back to the title screen.
#pragma once
#include <array>
#include <memory>

#include "core/game_layer.h"
#include "core/reward_unlock.h"
#include "core/scene_flow.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace wedding {

class LevelScreen : public GameLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene(const SceneContext& context);

  static constexpr int kLevelCount = 10;

  // Read-only views for tests and screenshots (levels 1 to 10; nullptr outside).
  eng::ui::PageView* pageView() const { return pages; }
  eng::ui::Button* levelButton(int level) const;
  eng::Sprite* lockBadge(int level) const;
  eng::Sprite* homeButton() const { return homeSprite; }
  int pendingLevel() const { return offeredLevel; }
  int chosenLevel() const { return startedLevel; }  // 0 until a level is chosen

  // Leaves for the chosen level's scene.
  void replaceScene();

 protected:
  void setup() override;
  bool touchBegan(eng::Vec2 point) override;
  void keyBack() override;
  void update(float dt) override;

 private:
  eng::Sprite* homeSprite = nullptr;
  eng::Sprite* backgroundSprite = nullptr;
  eng::ui::PageView* pages = nullptr;
  std::array<eng::ui::Button*, kLevelCount + 1> levelButtons{};  // index = level number
  std::array<eng::Sprite*, kLevelCount + 1> lockBadges{};
  int offeredLevel = 0;  // the closed level a reward was last offered for
  int startedLevel = 0;  // the level chosen to play, once one is
  RewardUnlock reward{this, [this] { openOfferedLevel(); }};
  PreparedView chosen;  // the chosen level's scene, built while the tap plays

  void buildHomeButton();
  void buildPageView();
  void startPageAnimation();
  void buildLevel(int level);
  void selectLevel(int level);
  void startLevel(int level);
  void openOfferedLevel();
  void keepCardsNearTheOneShown();
  void prepareChosenLevel();
};

}  // namespace wedding
