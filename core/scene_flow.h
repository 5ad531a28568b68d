// Scene flow: a screen sets ReplaceNo and calls NextView; NextView shows the loading scene when
// an interstitial is ready, otherwise calls ChangeView, which applies the level entry rule and
// replaces the running scene.
#pragma once
#include <functional>
#include <memory>

#include "engine/layer.h"

namespace wedding {

using SceneFactory = std::function<std::shared_ptr<eng::Scene>()>;

// Filled by app/ at start-up, so core never includes a screen. `drawsAsItBuilds`: its set-up
// draws pictures (a snapshot, a picture page), so it is never built ahead of its change, when the
// running scene's pictures are still on the GPU.
void RegisterScene(int sceneNo, SceneFactory factory, bool drawsAsItBuilds = false);
void RegisterLoadingScene(SceneFactory factory);
// Answers whether an interstitial is ready (the host bridge's question).
void SetInterstitialQuery(std::function<bool()> query);
// Asked before a scene is built: true when the content it shows is at hand; false while it is
// fetched (a browser page fetches each activity's pictures when it is chosen), and then `ready`
// runs once it has come. Without a gate all content is at hand.
using ContentGate = std::function<bool(int sceneNo, std::function<void()> ready)>;
void SetContentGate(ContentGate gate);
void ClearSceneRegistry();

void NextView();
void ChangeView();

// The scene ReplaceNo names, built ahead of its change without being shown (the level screen
// builds the chosen level's while the card's tap plays, and its pictures upload a few a frame).
// Dropped with everything it set up when it is never shown.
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
PreparedView PrepareView();
// NextView, showing the prepared scene in place of building one when ReplaceNo still names it
// and no loading scene comes first (which drops it).
void NextView(PreparedView prepared);
void ReplaceScene(std::shared_ptr<eng::Scene> scene);  // the same 0 s fade

// Completion rule of an activity: if "UnlockLevel" equals `level`, raise it to `newValue`
// (normally level + 1) and flush.
void ApplyCompletionRule(int level, int newValue);
inline void ApplyCompletionRule(int level) {
  ApplyCompletionRule(level, level + 1);
}

// Level L is open when "UnlockLevel" >= L or it was opened by a reward in this run.
bool IsLevelOpen(int level);

// Unused by every scene but kept with the flow: coins in the store.
int getCoin();
void setCoin(int coins);

}  // namespace wedding
