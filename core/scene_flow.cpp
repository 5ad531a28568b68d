#include "core/scene_flow.h"

#include <algorithm>

#include "core/activity_table.h"
#include "core/globals.h"
#include "core/scene_context.h"
#include "engine/director.h"
#include "engine/log.h"

namespace wedding {

namespace {

LoadingFactory& loadingFactory() {
  static LoadingFactory factory;
  return factory;
}
int& requested() {
  static int sceneNo = 0;
  return sceneNo;
}
std::function<bool()>& interstitialQuery() {
  static std::function<bool()> query;
  return query;
}

ScreenFit& screenFit() {
  static ScreenFit fit;
  return fit;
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
void applyEntryRule(const Activity& row) {
  if (row.level <= 0) return;
  if (store().getIntegerForKey("UnlockLevel") == row.level) {
    store().setIntegerForKey("UnlockLevel", row.level + 1);
    store().flush();
  }
}

SceneContext contextOf(const Activity& row, int level) {
  return SceneContext{screenFit(), row.limb, level};
}
SceneContext contextOf(const Activity& row) {
  return contextOf(row, row.level);
}

// The outgoing scene's pictures the next scene does not ask for give up their storage once the
// next scene starts uploading (it may draw while it builds, and it is drawn from the frame it
// was made in), so a change never holds two scenes' pictures.
std::shared_ptr<eng::Scene> buildScene(const std::function<std::shared_ptr<eng::Scene>()>& build) {
  eng::TextureCache& cache = eng::director().getTextureCache();
  cache.beginSceneChange();
  std::shared_ptr<eng::Scene> scene = build();
  if (!scene) {  // the outgoing scene stays; what the failed build uploaded, nobody holds
    cache.endSceneChange();
    cache.removeUnusedTextures();
  }
  return scene;  // the change ends when the director replaces the outgoing scene
}

bool contentAtHand(int sceneNo, int level) {
  if (!contentGate()) return true;
  const int changes = sceneChanges();
  return contentGate()(sceneNo, [sceneNo, level, changes] {
    if (sceneChanges() != changes) return;
    changeView(sceneNo, level);
  });
}

std::shared_ptr<eng::Scene> buildLoading(int destination) {
  return buildScene(
      [destination] { return loadingFactory()(destination, SceneContext{screenFit()}); });
}

}  // namespace

void registerScene(int sceneNo, SceneFactory factory, bool drawsAsItBuilds) {
  std::vector<Activity> table = activityTable();
  auto row = std::find_if(table.begin(), table.end(),
                          [sceneNo](const Activity& a) { return a.sceneNo == sceneNo; });
  if (row == table.end()) row = table.insert(table.end(), Activity{sceneNo});
  row->factory = std::move(factory);
  row->drawsAsItBuilds = drawsAsItBuilds;
  setActivityTable(std::move(table));
}
void registerLoadingScene(LoadingFactory factory) {
  loadingFactory() = std::move(factory);
}
void setInterstitialQuery(std::function<bool()> query) {
  interstitialQuery() = std::move(query);
}
void clearSceneRegistry() {
  setActivityTable({});
  loadingFactory() = nullptr;
  interstitialQuery() = nullptr;
}
void setScreenFit(ScreenFit fit) {
  screenFit() = fit;
}
void setContentGate(ContentGate gate) {
  contentGate() = std::move(gate);
}

void replaceScene(std::shared_ptr<eng::Scene> scene) {
  ++sceneChanges();
  eng::director().replaceScene(std::move(scene), 0.0f);
}

static bool hasScreen(int sceneNo) {
  const Activity* row = findActivity(sceneNo);
  return row && row->factory;
}

int requestedScene() {
  return requested();
}

void nextView(int sceneNo) {
  requested() = sceneNo;
  // A scene number with no screen stays where it is; going through the loading scene first
  // would strand the player on it.
  if (!hasScreen(sceneNo)) {
    changeView(sceneNo);
    return;
  }
  bool ready = interstitialQuery() && interstitialQuery()();
  if (ready && loadingFactory()) {
    replaceScene(buildLoading(sceneNo));
    return;
  }
  changeView(sceneNo);
}

void changeView(int sceneNo) {
  const Activity* row = findActivity(sceneNo);
  changeView(sceneNo, row ? row->level : 0);
}

void changeView(int sceneNo, int level) {
  requested() = sceneNo;
  const Activity* row = findActivity(sceneNo);
  if (!row) {
    eng::log("ChangeView: scene number %d is out of range, staying on this scene", sceneNo);
    return;
  }
  if (!row->factory) {
    // Screens land one by one; until a screen exists its number changes nothing.
    eng::log("ChangeView: scene %d has no screen yet, staying on this scene", sceneNo);
    return;
  }
  if (!contentAtHand(sceneNo, level)) return;
  applyEntryRule(*row);
  const SceneFactory factory = row->factory;  // the build may change the table
  const SceneContext context = contextOf(*row, level);
  replaceScene(buildScene([&factory, &context] { return factory(context); }));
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
PreparedView prepareView(int sceneNo) {
  const Activity* row = findActivity(sceneNo);
  if (!row || !row->factory || row->drawsAsItBuilds) return {};
  const SceneFactory factory = row->factory;  // the build may change the table
  return PreparedView(sceneNo, factory(contextOf(*row)));
}

void nextView(int sceneNo, PreparedView prepared) {
  const Activity* row = findActivity(sceneNo);
  if (!row || !prepared.scene() || prepared.sceneNo() != sceneNo) {
    prepared.drop();
    nextView(sceneNo);
    return;
  }
  requested() = sceneNo;
  // The gate hears of every change (the browser fetches the next level's content then); a
  // scene built before its content came is built again once it has.
  if (!contentAtHand(sceneNo, row->level)) {
    prepared.drop();
    return;
  }
  if (interstitialQuery() && interstitialQuery()() && loadingFactory()) {
    prepared.drop();  // the loading scene builds the level's again when the video is over
    replaceScene(buildLoading(sceneNo));
    return;
  }
  applyEntryRule(*row);
  // The running scene's pictures the prepared one does not show give up their storage before
  // its remaining ones upload.
  eng::director().getTextureCache().beginSceneChange(prepared.scene());
  replaceScene(prepared.take());
}

void applyCompletionRule(int level, int newValue) {
  if (store().getIntegerForKey("UnlockLevel") == level) {
    store().setIntegerForKey("UnlockLevel", newValue);
    store().flush();
  }
}

bool isLevelOpen(int level) {
  bool byReward =
      level >= 0 && level < static_cast<int>(isLevelUnlocked.size()) && isLevelUnlocked[level];
  return store().getIntegerForKey("UnlockLevel") >= level || byReward;
}

}  // namespace wedding
