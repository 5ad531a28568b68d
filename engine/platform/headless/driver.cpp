// Drives the engine one fixed 1/60 s frame at a time with input at window pixels.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/director.h"
#include "engine/log.h"
#include "headless/headless.h"

namespace eng::headless {

struct Driver::Impl {
  Options options;
  std::unique_ptr<HeadlessPlatform> platform;
  std::string ownTempFolder;  // removed again when the driver ends
  Application* app = nullptr;
  uint64_t steps = 0;
  std::function<void(const InputRecord&)> inputObserver;
  std::function<void()> stepObserver;

  // The observer hears of the touch before the game does, while steps still counts only the frames
  // run before it. The pointer id is always 0, so a driver plays one finger.
  void touch(TouchPhase phase, float x, float y) {
    if (inputObserver) inputObserver({steps, false, phase, {x, y}});
    director().getEventDispatcher().dispatchTouch(phase, 0, {x, y});
  }
};

namespace {

std::string makeTempFolder() {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/wedding-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("headless: cannot create a temporary folder");
  return pattern;
}

// Whole frames, held to what an int counts (a caller's year-long wait must not overflow).
int framesFor(double seconds) {
  // Written as a negated test so that NaN gives no frames either, like zero and negative times.
  if (!(seconds > 0)) return 0;
  // Rounds to the nearest frame: 0.5 s gives 30, while 0.008 s is 0.48 of a frame and gives none.
  const double frames = std::round(seconds * 60.0);
  // The limit is tested before the cast, since converting a double that an int cannot hold is
  // undefined; infinity ends here too.
  return frames >= 2147483647.0 ? 2147483647 : static_cast<int>(frames);
}

Application* applicationOf(Application* launched) {
  return launched ? launched : Application::getInstance();
}

}  // namespace

Driver::Driver(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  Options& o = impl_->options;
  // Built before the temporary folder is made, so a bad window size throws without leaving a
  // folder behind.
  impl_->platform = std::make_unique<HeadlessPlatform>(o.width, o.height);
  if (o.assetRoot.empty()) o.assetRoot = WEDDING_ASSET_DIR;
  // ownTempFolder is filled only on this path, which is how the destructor knows never to delete a
  // folder the caller named.
  if (o.writablePath.empty()) o.writablePath = impl_->ownTempFolder = makeTempFolder();
  Director& d = director();
  // A driver is a fresh start: no search folders left over from an earlier one.
  d.getFileSystem() = FileSystem{};
  d.getFileSystem().setAssetRoot(o.assetRoot);
  d.getFileSystem().setWritablePath(o.writablePath);
  d.openStore();
  // The frame size is the platform's; attaching also initialises the renderer.
  d.attachPlatform(impl_->platform.get());
}

// impl_ is released after this body, so the platform is still alive while the director is reset
// and detached.
Driver::~Driver() {
  director().reset();
  director().attachPlatform(nullptr);  // nothing may reach the platform once it is gone
  if (!impl_->ownTempFolder.empty()) {
    // The error code overload reports a failed removal instead of throwing, as an exception
    // leaving a destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(impl_->ownTempFolder, ignored);
  }
}

HeadlessPlatform& Driver::platform() {
  return *impl_->platform;
}
RecordingAudio& Driver::audio() {
  return impl_->platform->recordingAudio();
}
int Driver::width() const {
  return impl_->options.width;
}
int Driver::height() const {
  return impl_->options.height;
}

void Driver::launch(Application& app) {
  // Only borrowed: the application must stay alive while the driver may still send it to the
  // background or foreground.
  impl_->app = &app;
  app.initGLContextAttrs();
  if (!app.applicationDidFinishLaunching()) eng::log("application launch failed");
}

// The ending test runs before each frame, so a game that ends on the third of ten frames stops
// there, and later calls step nothing.
void Driver::step(int frames) {
  Director& d = director();
  for (int i = 0; i < frames && !d.isEnding(); ++i) {  // an ended game plays no more frames
    d.mainLoopStep(d.getAnimationInterval(), impl_->options.drawEveryFrame);
    // Counted before the observer runs, so stepsTaken() read inside it already includes the frame
    // just played.
    ++impl_->steps;
    if (impl_->stepObserver) impl_->stepObserver();
  }
}

void Driver::setInputObserver(std::function<void(const InputRecord&)> observer) {
  impl_->inputObserver = std::move(observer);
}

void Driver::setStepObserver(std::function<void()> observer) {
  impl_->stepObserver = std::move(observer);
}

uint64_t Driver::stepsTaken() const {
  return impl_->steps;
}

void Driver::wait(double seconds) {
  step(framesFor(seconds));
}

void Driver::down(float x, float y) {
  impl_->touch(TouchPhase::Began, x, y);
  step();
}

void Driver::move(float x, float y) {
  impl_->touch(TouchPhase::Moved, x, y);
  step();
}

void Driver::up(float x, float y) {
  impl_->touch(TouchPhase::Ended, x, y);
  step();
}

void Driver::cancel(float x, float y) {
  impl_->touch(TouchPhase::Cancelled, x, y);
  step();
}

void Driver::tap(float x, float y) {
  down(x, y);
  up(x, y);
}

// Takes two frames more than the moves: 0.1 s is 6 moves, and with down and up 8 frames. When the
// time rounds to no frames the loop is skipped, so nothing divides by zero and the touch lifts
// straight at the end point.
void Driver::drag(float x1, float y1, float x2, float y2, double seconds) {
  down(x1, y1);
  const int frames = framesFor(seconds);
  // Starts at 1 because down() has already played the start point; the last move has t = 1 and
  // lands on the end point.
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
  }
  up(x2, y2);
}

void Driver::back() {
  // With backKey true, the phase and position are only fillers.
  if (impl_->inputObserver) impl_->inputObserver({impl_->steps, true, TouchPhase::Began, {}});
  EventDispatcher& events = director().getEventDispatcher();
  events.dispatchKey(KeyCode::Back, true);
  events.dispatchKey(KeyCode::Back, false);
  step();
}

// Unlike the input calls, this steps no frame. With no application to tell, the director is paused
// directly.
void Driver::enterBackground() {
  if (Application* app = applicationOf(impl_->app))
    app->applicationDidEnterBackground();
  else
    director().pause();
}

void Driver::enterForeground() {
  if (Application* app = applicationOf(impl_->app))
    app->applicationWillEnterForeground();
  else
    director().resume();
}

bool Driver::shot(const std::string& pngPath) {
  Image image = director().screenshot();
  // An empty image is refused here as well, since the window size is known to be positive.
  if (image.width != width() || image.height != height()) {
    eng::log("screenshot has %dx%d pixels, not %dx%d", image.width, image.height, width(),
             height());
    return false;
  }
  if (!image.savePng(pngPath)) {
    eng::log("could not save %s", pngPath.c_str());
    return false;
  }
  return true;
}

}  // namespace eng::headless
