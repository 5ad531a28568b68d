#include "android/hosted_game.h"

#include <EGL/egl.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "android/hosted_platform.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"

namespace eng::android {

struct HostedGame::State {
  std::mutex guard;  // create() against the render thread's first surface
  bool created = false;
  HostConfig config;
  std::unique_ptr<HostedPlatform> platform;
  bool launched = false;
  bool surface = false;
  // The host's GL context the game draws with (none when the backend made its own): a surface
  // that comes back with another one gets the renderer and the render textures made again.
  EGLContext hostContext = EGL_NO_CONTEXT;
  int sinceKeep = 0;  // frames since the render textures' pixels were copied
  std::atomic<uint64_t> frames{0};

  // Input from the host's UI thread, handed to the game between frames in arrival order, as
  // a platform with its own window dispatches its events before it steps the frame.
  std::mutex inputGuard;
  std::vector<std::function<void()>> input;
  void post(std::function<void()> event) {
    std::lock_guard lock(inputGuard);
    input.push_back(std::move(event));
  }
  void dispatchInput() {
    std::vector<std::function<void()>> due;
    {
      std::lock_guard lock(inputGuard);
      // The queue is swapped out under the lock and run after its release. An event that posts
      // another therefore cannot deadlock on this mutex, and the new one waits for the next frame.
      due.swap(input);
    }
    for (auto& event : due) event();
  }
};

namespace {

// For an unknown number the returned phase is only a filler, so callers must check known before
// using it.
TouchPhase phaseOf(int hostPhase, bool& known) {
  known = true;
  switch (hostPhase) {
    case kTouchBegan:
      return TouchPhase::Began;
    case kTouchMoved:
      return TouchPhase::Moved;
    case kTouchEnded:
      return TouchPhase::Ended;
    case kTouchCancelled:
      return TouchPhase::Cancelled;
    default:
      known = false;
      return TouchPhase::Cancelled;
  }
}

Application* application() {
  Application* app = Application::getInstance();
  if (!app) eng::log("hosted game: no application object (the library's load entry makes it)");
  return app;
}

}  // namespace

HostedGame::HostedGame() : state(std::make_unique<State>()) {}
HostedGame::~HostedGame() = default;

bool HostedGame::create(const HostConfig& config) {
  std::lock_guard lock(state->guard);
  // Stays in force until destroy clears the flag, so a second create cannot change the settings of
  // the current game.
  if (state->created) {
    eng::log("hosted game: create ignored, a game was created already");
    return false;
  }
  if (config.width <= 0 || config.height <= 0) {
    eng::log("hosted game: create ignored, window %dx%d", config.width, config.height);
    return false;
  }
  state->config = config;
  state->created = true;
  return true;
}

void HostedGame::touch(int phase, int pointerId, float x, float y) {
  bool known = false;
  // The phase is checked before queuing, so a bad number is logged at once and never reaches the
  // dispatcher.
  TouchPhase p = phaseOf(phase, known);
  if (!known) {
    eng::log("hosted game: touch phase %d ignored", phase);
    return;
  }
  state->post([p, pointerId, x, y] {
    director().getEventDispatcher().dispatchTouch(p, pointerId, {x, y});
  });
}

void HostedGame::back() {
  state->post([] {
    EventDispatcher& events = director().getEventDispatcher();
    // The host reports back as a single event, so a press and its release are sent together.
    events.dispatchKey(KeyCode::Back, true);
    events.dispatchKey(KeyCode::Back, false);
  });
}

void HostedGame::pause() {
  state->post([] {
    if (Application* app = application()) app->applicationDidEnterBackground();
  });
}

void HostedGame::resume() {
  state->post([] {
    if (Application* app = application()) app->applicationWillEnterForeground();
  });
}

bool HostedGame::surfaceCreated() {
  std::lock_guard lock(state->guard);
  if (!state->created) {
    eng::log("hosted game: a surface arrived before create");
    return false;
  }
  state->surface = true;
  if (state->launched) {
    // Our own context outlives the surface; the host's may have been made again (a phone's
    // view paused without keeping it): then the pictures come back as they are drawn.
    const EGLContext current = eglGetCurrentContext();
    if (state->hostContext != EGL_NO_CONTEXT && current != state->hostContext) {
      eng::log("hosted game: a new GL context; the renderer and render textures are made again");
      state->hostContext = current;
      director().getRenderer().init();
      RenderTexture::restoreContents();
    }
    return true;
  }
  const HostConfig& c = state->config;
  const bool ownContext = eglGetCurrentContext() == EGL_NO_CONTEXT;
  state->hostContext = eglGetCurrentContext();
  state->platform = std::make_unique<HostedPlatform>(c.width, c.height, ownContext);
  Director& d = director();
  d.getFileSystem() = FileSystem{};
  if (!c.contentPath.empty()) d.getFileSystem().setAssetRoot(c.contentPath);
  if (!c.writablePath.empty()) d.getFileSystem().setWritablePath(c.writablePath);
  d.openStore();
  d.attachPlatform(state->platform.get());
  Application* app = application();
  if (!app) return false;
  app->setLaunchOptions(c.launchOptions);
  app->initGLContextAttrs();
  state->launched = app->applicationDidFinishLaunching();
  if (!state->launched) eng::log("hosted game: the application did not launch");
  return state->launched;
}

void HostedGame::surfaceChanged(int width, int height) {
  // There is no platform before the first surface, and an empty size is ignored.
  if (!state->platform || width <= 0 || height <= 0) return;
  Size now = state->platform->frameSize();
  // A repeat of the current size stops here, so the platform is resized only on a real change.
  if (static_cast<int>(now.width) == width && static_cast<int>(now.height) == height) return;
  state->platform->resize(width, height);
}

void HostedGame::surfaceLost() {
  state->surface = false;
}

bool HostedGame::frame() {
  if (!state->launched) return false;
  state->dispatchInput();
  Director& d = director();
  d.mainLoopStep(d.getAnimationInterval(), state->surface);
  state->frames.fetch_add(1);
  // Twice a second the render textures drawn into are copied, for a host context that goes.
  if (state->hostContext != EGL_NO_CONTEXT && state->surface && ++state->sinceKeep >= 30) {
    state->sinceKeep = 0;
    RenderTexture::keepContents();
  }
  if (d.isEnding()) eng::log("hosted game: the game asked to end");
  return true;
}

bool HostedGame::screenshot(const std::string& pngPath) {
  if (!state->launched) return false;
  Image image = director().screenshot();
  if (image.empty() || !image.savePng(pngPath)) {
    eng::log("hosted game: could not write the screenshot %s", pngPath.c_str());
    return false;
  }
  return true;
}

void HostedGame::destroy() {
  std::lock_guard lock(state->guard);
  if (state->launched) {
    director().reset();
    director().attachPlatform(nullptr);
  }
  state->platform.reset();
  {
    std::lock_guard inputLock(state->inputGuard);
    state->input.clear();
  }
  state->launched = state->surface = state->created = false;
  state->hostContext = EGL_NO_CONTEXT;
  state->frames = 0;
}

bool HostedGame::isRunning() const {
  return state->launched;
}

uint64_t HostedGame::frames() const {
  return state->frames.load();
}

HostedGame& hostedGame() {
  // Built on the first call, which the language makes thread-safe; later calls return the same
  // object.
  static HostedGame game;
  return game;
}

}  // namespace eng::android
