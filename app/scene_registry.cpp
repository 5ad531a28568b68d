#include "app/scene_registry.h"

#include "app/activities.h"
#include "core/globals.h"
#include "core/reward_unlock.h"
#include "core/scene_flow.h"
#include "host/demo_class.h"
#include "host/loading.h"

namespace wedding {

// Every screen of the activity table, the loading scene and the host's answers.
void RegisterGameScenes() {
  ClearSceneRegistry();
  SetActivityTable(GameActivities());
  RegisterLoadingScene([](int destination) { return Loading::createScene(destination); });
  SetInterstitialQuery([] { return demoClass::IsShowFullScreenAdAvailable(); });
  SetRewardHost({[](const std::string& message, std::function<void()> onYes) {
                   ShowYesNoAlert("Get for free", message, kRewardAlertTag, std::move(onYes));
                 },
                 [] { demoClass::ShowRewardVideo("video"); }});
}

std::shared_ptr<eng::Scene> MakeFirstScene() {
  return FindActivity(kMainScreen)->factory();
}

}  // namespace wedding
