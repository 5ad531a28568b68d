// Scene flow: a screen calls NextView with the scene to show; NextView shows the loading scene
// (which goes on to that scene) when an interstitial is ready, otherwise calls ChangeView, which
// applies the level entry rule and replaces the running scene.
#pragma once
#include <functional>
#include <memory>

#include "core/activity_table.h"
#include "engine/layer.h"

namespace wedding {

// The screen of scene `sceneNo` (a stand-in in tests); a number not in the activity table gets
// a row of its own with no limb and no level. `drawsAsItBuilds`: its set-up draws pictures (a
// snapshot, a picture page), so it is never built ahead of its change.
void registerScene(int sceneNo, SceneFactory factory, bool drawsAsItBuilds = false);
// The loading scene, built for the scene it leads to.
using LoadingFactory =
    std::function<std::shared_ptr<eng::Scene>(int destination, const SceneContext& context)>;
void registerLoadingScene(LoadingFactory factory);
// Answers whether an interstitial is ready (the host bridge's question).
void setInterstitialQuery(std::function<bool()> query);
// Asked before a scene is built: true when the content it shows is at hand; false while it is
// fetched (a browser page fetches each activity's pictures when it is chosen), and then `ready`
// runs once it has come. Without a gate all content is at hand.
using ContentGate = std::function<bool(int sceneNo, std::function<void()> ready)>;
void setContentGate(ContentGate gate);
// Empties the table and the host's answers; the fit stays.
void clearSceneRegistry();
// The fit every scene is built with: the app's, computed from the window at launch.
void setScreenFit(ScreenFit fit);

void nextView(int sceneNo);
void changeView(int sceneNo);
// ChangeView with the scene played as `level` in place of its row's level (the rules that
// read the level are tried at levels the level screen does not start the scene at).
void changeView(int sceneNo, int level);
// The scene the flow was last asked to show.
int requestedScene();

// A scene built ahead of its change without being shown (the level screen builds the chosen
// level's while the card's tap plays, and its pictures upload a few a frame). Dropped with
// everything it set up when it is never shown.
class PreparedView {
 public:
  PreparedView() = default;
  PreparedView(int sceneNo, std::shared_ptr<eng::Scene> scene);
  ~PreparedView();
  PreparedView(PreparedView&& other) noexcept;
  PreparedView& operator=(PreparedView&& other) noexcept;
  int sceneNo() const { return sceneNo_; }
  eng::Scene* scene() const { return scene_.get(); }
  std::shared_ptr<eng::Scene> take();
  void drop();

 private:
  int sceneNo_ = -1;
  std::shared_ptr<eng::Scene> scene_;
};
// Empty for a scene that draws as it builds, or has no screen.
PreparedView prepareView(int sceneNo);
// NextView(sceneNo), showing the prepared scene in place of building one when it is that scene
// and no loading scene comes first (which drops it).
void nextView(int sceneNo, PreparedView prepared);
void replaceScene(std::shared_ptr<eng::Scene> scene);  // the same 0 s fade

// Completion rule of an activity: if "UnlockLevel" equals `level`, raise it to `newValue`
// (normally level + 1) and flush.
void applyCompletionRule(int level, int newValue);
inline void applyCompletionRule(int level) {
  applyCompletionRule(level, level + 1);
}

// Level L is open when "UnlockLevel" >= L or it was opened by a reward in this run.
bool isLevelOpen(int level);

}  // namespace wedding
