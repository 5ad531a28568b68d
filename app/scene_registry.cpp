#include "app/scene_registry.h"

#include "core/globals.h"
#include "core/reward_unlock.h"
#include "core/scene_flow.h"
#include "handcare/hand_clean_view.h"
#include "handcare/mehndi_view.h"
#include "host/demo_class.h"
#include "host/loading.h"
#include "look/girl_dressup.h"
#include "look/hand_decoration.h"
#include "look/makeup.h"
#include "look/photo_shoot_view.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "spa/spa_view.h"

namespace wedding {

// Every screen registers its scene number here; a number without a screen changes nothing.
void RegisterGameScenes() {
  ClearSceneRegistry();
  RegisterScene(kMainScreen, [] { return MainScreen::createScene(); });
  RegisterScene(kLevelScreen, [] { return LevelScreen::createScene(); });
  RegisterScene(kHandClean, [] { return HandCleanView::createScene(); });
  RegisterScene(kLegClean, [] { return HandCleanView::createScene(); });
  RegisterScene(
      kSpa, [] { return SpaView::createScene(); }, /*drawsAsItBuilds=*/true);
  RegisterScene(kHandMehndi, [] { return MehndiView::createScene(); });
  RegisterScene(kLegMehndi, [] { return MehndiView::createScene(); });
  RegisterScene(kHandDecoration, [] { return HandDecoration::createScene(); });
  RegisterScene(kLegDecoration, [] { return HandDecoration::createScene(); });
  RegisterScene(
      kMakeup, [] { return Makeup::createScene(); }, /*drawsAsItBuilds=*/true);
  RegisterScene(
      kDressup, [] { return GirlDressup::createScene(); }, /*drawsAsItBuilds=*/true);
  RegisterScene(
      kPhotoShoot, [] { return PhotoShootView::createScene(); }, /*drawsAsItBuilds=*/true);
  RegisterLoadingScene([] { return Loading::createScene(); });
  SetInterstitialQuery([] { return demoClass::IsShowFullScreenAdAvailable(); });
  SetRewardHost({[](const std::string& message, std::function<void()> onYes) {
                   ShowYesNoAlert("Get for free", message, kRewardAlertTag, std::move(onYes));
                 },
                 [] { demoClass::ShowRewardVideo("video"); }});
}

std::shared_ptr<eng::Scene> MakeFirstScene() {
  return MainScreen::createScene();
}

}  // namespace wedding
