#include "core/scene_flow.h"

#include <map>
#include <set>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/log.h"

namespace wedding {

namespace {

std::map<int, SceneFactory>& factories() {
  static std::map<int, SceneFactory> table;
  return table;
}
std::set<int>& drawingBuilds() {
  static std::set<int> numbers;
  return numbers;
}
SceneFactory& loadingFactory() {
  static SceneFactory factory;
  return factory;
}
std::function<bool()>& interstitialQuery() {
  static std::function<bool()> query;
  return query;
}

ContentGate& contentGate() {
  static ContentGate gate;
  return gate;
}
// Scenes replaced so far: a fetch that ends after the player moved on builds nothing.
int& sceneChanges() {
  static int changes = 0;
  return changes;
}

eng::KeyValueStore& store() {
  return eng::director().getStore();
}

// Starting the highest open level opens the next one before the activity begins.
void applyEntryRule() {
  if (ReplaceNo < 2) return;
  int unlocked = store().getIntegerForKey("UnlockLevel");
  if (unlocked == ReplaceNo - 1) {
    store().setIntegerForKey("UnlockLevel", ReplaceNo);
    store().flush();
  }
}

void applyVariant() {
  switch (ReplaceNo) {
    case kHandClean:
    case kHandMehndi:
    case kHandDecoration:
      isHand = true;
      break;
    case kLegClean:
    case kLegMehndi:
    case kLegDecoration:
      isHand = false;
      break;
    default:
      break;
  }
}

// The outgoing scene's pictures the next scene does not ask for give up their storage once the
// next scene starts uploading (it may draw while it builds, and it is drawn from the frame it
// was made in), so a change never holds two scenes' pictures.
std::shared_ptr<eng::Scene> buildScene(const SceneFactory& factory) {
  eng::TextureCache& cache = eng::director().getTextureCache();
  cache.beginSceneChange();
  std::shared_ptr<eng::Scene> scene = factory();
  if (!scene) {  // the outgoing scene stays; what the failed build uploaded, nobody holds
    cache.endSceneChange();
    cache.removeUnusedTextures();
  }
  return scene;  // the change ends when the director replaces the outgoing scene
}

bool contentAtHand() {
  if (!contentGate()) return true;
  const int sceneNo = ReplaceNo, changes = sceneChanges();
  return contentGate()(sceneNo, [sceneNo, changes] {
    if (sceneChanges() != changes) return;
    ReplaceNo = sceneNo;
    ChangeView();
  });
}

}  // namespace

void RegisterScene(int sceneNo, SceneFactory factory, bool drawsAsItBuilds) {
  factories()[sceneNo] = std::move(factory);
  if (drawsAsItBuilds)
    drawingBuilds().insert(sceneNo);
  else
    drawingBuilds().erase(sceneNo);
}
void RegisterLoadingScene(SceneFactory factory) {
  loadingFactory() = std::move(factory);
}
void SetInterstitialQuery(std::function<bool()> query) {
  interstitialQuery() = std::move(query);
}
void ClearSceneRegistry() {
  factories().clear();
  drawingBuilds().clear();
  loadingFactory() = nullptr;
  interstitialQuery() = nullptr;
}
void SetContentGate(ContentGate gate) {
  contentGate() = std::move(gate);
}

void ReplaceScene(std::shared_ptr<eng::Scene> scene) {
  ++sceneChanges();
  eng::director().replaceScene(std::move(scene), 0.0f);
}

static bool hasScreen(int sceneNo) {
  auto it = factories().find(sceneNo);
  return it != factories().end() && it->second;
}

void NextView() {
  // A scene number with no screen stays where it is; going through the loading scene first
  // would strand the player on it.
  if (!hasScreen(ReplaceNo)) {
    ChangeView();
    return;
  }
  bool ready = interstitialQuery() && interstitialQuery()();
  if (ready && loadingFactory()) {
    ReplaceScene(buildScene(loadingFactory()));
    return;
  }
  ChangeView();
}

void ChangeView() {
  if (ReplaceNo < kMainScreen || ReplaceNo > kPhotoShoot) {
    eng::log("ChangeView: scene number %d is out of range, staying on this scene", ReplaceNo);
    return;
  }
  if (!hasScreen(ReplaceNo)) {
    // Screens land one by one; until a screen exists its number changes nothing.
    eng::log("ChangeView: scene %d has no screen yet, staying on this scene", ReplaceNo);
    return;
  }
  if (!contentAtHand()) return;
  applyEntryRule();
  applyVariant();
  ReplaceScene(buildScene(factories()[ReplaceNo]));
}

PreparedView::PreparedView(int sceneNo, std::shared_ptr<eng::Scene> scene)
    : sceneNo_(sceneNo), scene_(std::move(scene)) {}

PreparedView::~PreparedView() {
  drop();
}

PreparedView::PreparedView(PreparedView&& other) noexcept
    : sceneNo_(other.sceneNo_), scene_(other.take()) {}

PreparedView& PreparedView::operator=(PreparedView&& other) noexcept {
  if (this != &other) {
    drop();
    sceneNo_ = other.sceneNo_;
    scene_ = other.take();
  }
  return *this;
}

std::shared_ptr<eng::Scene> PreparedView::take() {
  sceneNo_ = -1;
  return std::move(scene_);
}

void PreparedView::drop() {
  if (scene_) scene_->cleanup();  // its timers, actions and listeners end with it
  take();
}

// The scene is built as ChangeView builds it; the entry rule waits for it to be shown. Its
// pictures join the cache beside the running scene's, which go at the change as they would.
PreparedView PrepareView() {
  if (ReplaceNo < kMainScreen || ReplaceNo > kPhotoShoot || !hasScreen(ReplaceNo) ||
      drawingBuilds().count(ReplaceNo))
    return {};
  applyVariant();
  return PreparedView(ReplaceNo, factories()[ReplaceNo]());
}

void NextView(PreparedView prepared) {
  if (!prepared.scene() || prepared.sceneNo() != ReplaceNo) {
    prepared.drop();
    NextView();
    return;
  }
  if (interstitialQuery() && interstitialQuery()() && loadingFactory()) {
    prepared.drop();  // the loading scene builds the level's again when the video is over
    ReplaceScene(buildScene(loadingFactory()));
    return;
  }
  applyEntryRule();
  applyVariant();
  // The running scene's pictures the prepared one does not show give up their storage before
  // its remaining ones upload.
  eng::director().getTextureCache().beginSceneChange(prepared.scene());
  ReplaceScene(prepared.take());
}

void ApplyCompletionRule(int level, int newValue) {
  if (store().getIntegerForKey("UnlockLevel") == level) {
    store().setIntegerForKey("UnlockLevel", newValue);
    store().flush();
  }
}

bool IsLevelOpen(int level) {
  bool byReward =
      level >= 0 && level < static_cast<int>(Is_Level_Unlocked.size()) && Is_Level_Unlocked[level];
  return store().getIntegerForKey("UnlockLevel") >= level || byReward;
}

int getCoin() {
  return store().getIntegerForKey("coins");
}
void setCoin(int coins) {
  store().setIntegerForKey("coins", coins);
  store().flush();
}

}  // namespace wedding
