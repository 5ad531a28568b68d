// The director's view (frame, design size, fit policy) and the engine services it owns.
#include "core/director_impl.h"
#include "core/internal.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"

namespace eng {

// Maps window pixels to design coordinates and gives access to the platform, renderer, store and
// settings kept in the director's shared state. While no platform is attached, platform calls go
// to the built-in `none`. The renderer and the store are made on first use, and observers are
// remembered so that they also reach platforms and stores that arrive later.
Size Director::getFrameSize() const {
  return impl_->platform ? impl_->platform->frameSize() : impl_->none.frame;
}

void Director::setFrameSizeForTests(Size frame) {
  impl().none.frame = frame;
}

void Director::setDesignResolution(Size design) {
  if (design.width <= 0 || design.height <= 0) {
    log("design resolution must be positive");
    return;
  }
  impl().design = design;
  impl().designSet = true;
}

Size Director::getWinSize() const {
  // Until a positive design size is accepted, one design unit equals one window pixel.
  return impl_->designSet ? impl_->design : getFrameSize();
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
  return {viewPoint.x, getWinSize().height - viewPoint.y};
}

// Exact fit: the design frame is stretched over the whole window, each axis on its own.
Vec2 Director::windowToDesign(Vec2 px) const {
  const Size frame = getFrameSize();
  const Size win = getWinSize();
  // A frame with no area would divide by zero below, so only the y flip is applied.
  if (frame.width <= 0 || frame.height <= 0) return convertToGL(px);
  // Window y grows downwards and design y upwards, hence the flip. With an 800x600 frame and a
  // 400x300 design, pixel (200, 150) gives (100, 225).
  return {px.x * win.width / frame.width, (frame.height - px.y) * win.height / frame.height};
}

void Director::setAnimationInterval(double seconds) {
  if (seconds > 0) interval_ = seconds;
}

AudioEngine& Director::getAudio() {
  return getPlatform().audio();
}

Platform& Director::getPlatform() {
  auto& d = impl();
  return d.platform ? *d.platform : d.none;
}

Renderer& Director::getRenderer() {
  auto& d = impl();
  if (!d.renderer) d.renderer = std::make_unique<Renderer>();
  return *d.renderer;
}

void Director::attachPlatform(Platform* platform) {
  auto& d = impl();
  d.platform = platform;
  internal::setLogPlatform(platform);
  // The renderer belongs to the platform's GL context: a new context gets a new renderer.
  d.renderer.reset();
  if (platform) getRenderer().init();
  // An observer set before this platform was attached is handed over here.
  if (platform && d.audioObserver) platform->audio().setTraceObserver(d.audioObserver);
}

void Director::setAudioTraceObserver(AudioEngine::TraceObserver observer) {
  auto& d = impl();
  d.audioObserver = std::move(observer);
  if (d.platform) d.platform->audio().setTraceObserver(d.audioObserver);
}

void Director::openStore(const std::string& fileName) {
  auto& d = impl();
  const std::string& folder = files_.getWritablePath();
  if (folder.empty()) log("no writable folder: the store is kept in memory only");
  // Replacing the store destroys the previous one, so references from an earlier getStore() end
  // here. A non-empty folder already ends in a slash.
  d.store = std::make_unique<KeyValueStore>(folder.empty() ? std::string() : folder + fileName);
  if (d.storeObserver) d.store->setObserver(d.storeObserver);
}

void Director::setStoreObserver(KeyValueStore::Observer observer) {
  auto& d = impl();
  d.storeObserver = std::move(observer);
  if (d.store) d.store->setObserver(d.storeObserver);
}

KeyValueStore& Director::getStore() {
  if (!impl().store) openStore();
  return *impl().store;
}

void Director::openURL(const std::string& url) {
  getPlatform().openURL(url);
}

bool Director::offerFile(const std::string& path, const std::string& downloadName) {
  return getPlatform().offerFile(path, downloadName);
}

}  // namespace eng
