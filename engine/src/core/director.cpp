// The director's main loop and scene changes.
#include "engine/director.h"

#include <algorithm>
#include <cmath>

#include "core/action_manager.h"
#include "core/director_impl.h"
#include "core/internal.h"
#include "core/scheduler.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "graphics/texture_pool.h"

namespace eng {

namespace internal {
// Both live for the whole process (never destroyed), so nodes released at exit can still
// unregister from them.
ActionManager& actionManager() {
  static auto* manager = new ActionManager();
  return *manager;
}
Scheduler& scheduler() {
  static auto* s = new Scheduler();
  return *s;
}
uint64_t currentFrame() {
  return Director::get().getFrameCount();
}
}  // namespace internal

Director& Director::get() {
  // Never destroyed: scenes and nodes still alive at exit unregister through it safely.
  static Director* instance = [] {
    internal::boundAllocatorCaching();
    auto* d = new Director();
    d->impl_ = std::make_shared<Impl>();
    return d;
  }();
  return *instance;
}

Director::Impl& Director::impl() {
  return *impl_;
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
  if (!scene) {
    log("runWithScene: no scene given");
    return;
  }
  replaceScene(std::move(scene), 0.0f);
}

void Director::replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds) {
  if (!scene) {
    log("replaceScene: no scene given");
    return;
  }
  auto& d = impl();
  if (scene == d.running) return;
  // A replacement that never got to run is dropped with whatever it had set up.
  if (d.next && d.next != scene) d.next->cleanup();
  d.next = std::move(scene);
  d.nextFadeSeconds = std::isfinite(fadeSeconds) && fadeSeconds > 0 ? fadeSeconds : 0.0;
}

Scene* Director::getRunningScene() const {
  return impl_->running.get();
}

void Director::setNotificationNode(std::shared_ptr<Node> node) {
  auto& d = impl();
  if (node == d.notification) return;
  std::shared_ptr<Node> old = std::move(d.notification);
  if (old) {
    if (old->isRunning()) old->onExit();
    old->cleanup();
  }
  d.notification = std::move(node);
  // The notification node is always live: its actions, timers and listeners run.
  if (d.notification && !d.notification->isRunning()) d.notification->onEnter();
}

Node* Director::getNotificationNode() const {
  return impl_->notification.get();
}

void Director::swapInScene(std::shared_ptr<Scene> scene) {
  auto& d = impl();
  std::shared_ptr<Scene> old = std::move(d.running);
  if (old) {
    if (old->isRunning()) old->onExit();
    old->cleanup();  // its actions, timers and listeners end with it
  }
  d.running = std::move(scene);
  d.running->onEnter();
  if (onSceneChanged) {
    auto observer = onSceneChanged;
    observer(d.running.get());
  }
  old.reset();  // released only now, after the new scene is in place
  textures_.endSceneChange();
  // Pictures only the old scene drew go with it, before the new scene's first frame uploads its
  // own; the ones the new scene holds stay cached.
  textures_.removeUnusedTextures();
  d.trimAt = frames_ + kTrimAfterChange;
}

void Director::startPendingScene() {
  auto& d = impl();
  if (!d.next) return;
  if (d.fade.active) finishFade();  // a newer change cuts the running fade short
  std::shared_ptr<Scene> next = std::move(d.next);
  if (d.nextFadeSeconds > 0 && d.running) {
    d.fade = Impl::Fade{true, false, d.nextFadeSeconds, 0.0, std::move(next)};
    return;
  }
  swapInScene(std::move(next));
}

void Director::advanceFade(double dt) {
  auto& d = impl();
  if (!d.fade.active) return;
  d.fade.elapsed += dt;
  if (!d.fade.swapped && d.fade.elapsed + internal::kTimeEpsilon >= d.fade.duration * 0.5) {
    d.fade.swapped = true;
    swapInScene(std::move(d.fade.incoming));
  }
  if (d.fade.elapsed + internal::kTimeEpsilon >= d.fade.duration) d.fade = {};
}

void Director::finishFade() {
  auto& d = impl();
  if (!d.fade.active) return;
  if (!d.fade.swapped && d.fade.incoming) swapInScene(std::move(d.fade.incoming));
  d.fade = {};
}

float Director::fadeCover() const {
  const auto& f = impl_->fade;
  if (!f.active || f.duration <= 0) return 0;
  const double half = f.duration * 0.5;
  const double cover = f.elapsed < half ? f.elapsed / half : (f.duration - f.elapsed) / half;
  return static_cast<float>(std::clamp(cover, 0.0, 1.0));
}

void Director::pause() {
  paused_ = true;
}
void Director::resume() {
  paused_ = false;
}
void Director::end() {
  ending_ = true;
}

void Director::runOnMainThread(std::function<void()> task) {
  if (!task) return;
  auto& d = impl();
  std::lock_guard<std::mutex> lock(d.taskMutex);
  d.tasks.push_back(std::move(task));
}

void Director::runQueuedTasks() {
  auto& d = impl();
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> lock(d.taskMutex);
    tasks.swap(d.tasks);
  }
  for (auto& task : tasks) task();  // tasks queued from here wait for the next frame
}

void Director::returnMemoryBetweenChanges() {
  auto& d = impl();
  // Storage of pictures given up that no picture of its size took within half a second.
  gl::releasePooled(frames_, kTrimAfterChange / 2);
  if (d.trimAt != 0 && frames_ >= d.trimAt) {
    d.trimAt = 0;
    internal::returnFreeMemory(true, true);
    return;
  }
  constexpr uint64_t kTrimEvery = 30;  // frames: decoded pictures freed after upload go back soon
  if (frames_ % kTrimEvery == 0) internal::returnFreeMemory(false, true);
}

void Director::mainLoopStep(double dt, bool draw) {
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  ++frames_;
  returnMemoryBetweenChanges();
  runQueuedTasks();
  startPendingScene();
  if (!paused_) {
    totalTime_ += dt;
    internal::scheduler().update(dt, frames_);
    internal::actionManager().update(dt, frames_);
    advanceFade(dt);
  }
  if (draw && !paused_) drawCurrentFrame();
}

void Director::drawCurrentFrame() {
  Platform* platform = impl().platform;
  if (!platform) return;
  platform->bindWindowFramebuffer();
  drawScenes(sceneOnScreen());
  platform->presentFrame();
}

Scene* Director::sceneOnScreen() const {
  const auto& d = *impl_;
  if (d.next && d.nextFadeSeconds <= 0) return d.next.get();
  return d.running.get();
}

void Director::drawScenes(Scene* scene) {
  auto& d = impl();
  Renderer& renderer = getRenderer();
  renderer.beginFrame(getWinSize(), getFrameSize());
  const AffineTransform identity;
  if (scene) scene->visit(renderer, identity);
  if (const float cover = fadeCover(); cover > 0) {
    const Size win = getWinSize();
    const auto a = static_cast<uint8_t>(std::lround(cover * 255.0f));
    const Vertex quad[4] = {{0, 0, 0, 0, 0, 0, 0, a},
                            {win.width, 0, 1, 0, 0, 0, 0, a},
                            {0, win.height, 0, 1, 0, 0, 0, a},
                            {win.width, win.height, 1, 1, 0, 0, 0, a}};
    renderer.drawQuad(nullptr, quad, BlendFunc::kAlphaPremultiplied);
  }
  if (d.notification) d.notification->visit(renderer, identity);
  renderer.endFrame();
}

Image Director::screenshot() {
  auto& d = impl();
  if (!d.platform) {
    log("screenshot: no platform to draw with");
    return {};
  }
  d.platform->bindWindowFramebuffer();
  drawScenes(d.running.get());
  return d.platform->readWindowPixels();
}

void Director::reset() {
  auto& d = impl();
  finishFadeWithoutSwap();
  std::shared_ptr<Scene> running = std::move(d.running);
  std::shared_ptr<Scene> next = std::move(d.next);
  if (running) {
    if (running->isRunning()) running->onExit();
    running->cleanup();
  }
  if (next) next->cleanup();
  setNotificationNode(nullptr);
  dispatcher_.removeAllListeners();
  internal::actionManager().clear();
  internal::scheduler().clear();
  textures_.removeAllTextures();
  gl::releasePooled(0, 0);
  d.trimAt = 0;
  d.store.reset();
  d.storeObserver = nullptr;
  setAudioTraceObserver(nullptr);
  {
    std::lock_guard<std::mutex> lock(d.taskMutex);
    d.tasks.clear();
  }
  d.designSet = false;
  d.none.frame = {640, 1136};
  onSceneChanged = nullptr;
  interval_ = 1.0 / 60.0;
  totalTime_ = 0;
  frames_ = 0;
  paused_ = false;
  ending_ = false;
}

void Director::finishFadeWithoutSwap() {
  auto& d = impl();
  if (d.fade.incoming) d.fade.incoming->cleanup();
  d.fade = {};
}

}  // namespace eng
