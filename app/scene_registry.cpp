/*
 * Hands the core's scene flow its activity table, loading scene and host callbacks, so that scenes
 * are built and the host is asked only when needed.
 */
#include "app/scene_registry.h"

#include "app/activities.h"
#include "core/globals.h"
#include "core/reward_unlock.h"
#include "core/scene_flow.h"
#include "host/host_bridge.h"
#include "host/loading.h"

namespace wedding {

// Every screen of the activity table, the loading scene and the host's answers.
void registerGameScenes(const ScreenFit& fit) {
  clearSceneRegistry();
  setScreenFit(fit);
  setActivityTable(gameActivities());
  registerLoadingScene([](int destination, const SceneContext& context) {
    return Loading::createScene(destination, context);
  });
  setInterstitialQuery([] { return HostBridge::isShowFullScreenAdAvailable(); });
  setRewardHost({[](const std::string& message, std::function<void()> onYes) {
                   showYesNoAlert("Get for free", message, kRewardAlertTag, std::move(onYes));
                 },
                 [] { HostBridge::showRewardVideo("video"); }});
}

// The lookup result is used directly, so the main screen must be in the activity table by now.
std::shared_ptr<eng::Scene> makeFirstScene(const ScreenFit& fit) {
  return findActivity(kMainScreen)->factory(SceneContext{fit});
}

}  // namespace wedding
