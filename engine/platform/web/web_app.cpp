#include "web/web_app.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "graphics/picture_page.h"
#include "web/web_audio.h"
#include "web/web_content.h"
#include "web/web_platform.h"
#include "web/web_storage.h"

// clang-format off
EM_JS(void, wedding_web_frames, (double frames), { Module.weddingFrames = frames; });
// clang-format on

namespace eng::web {

namespace {

// Everything the page keeps between animation frames.
struct Page {
  Application* app = nullptr;
  Options options;
  std::unique_ptr<WebPlatform> platform;
  double lastTime = 0, owed = 0;
  double sinceSync = 0;
  bool fingerDown = false;
  long activeTouch = -1;
  bool hidden = false;
  bool contextLost = false;   // the browser took the WebGL context: the game waits
  bool drawOwed = false;      // steps ran since the last frame was drawn
  bool liftWhenBack = false;  // the finger lifted while it was gone
  Vec2 lastTouch;
  // Touches that came while pictures were decoding: the scene gets them once it shows them.
  std::vector<std::pair<TouchPhase, Vec2>> heldTouches;
  int sinceKeep = 0;  // frames since the render textures' pixels were copied
};

Page& page() {
  static Page p;
  return p;
}

// CSS pixels on the canvas to the drawing buffer's pixels (the window pixels of the game).
Vec2 toPixels(double cssX, double cssY) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(page().options.canvas.c_str(), &cssW, &cssH);
  const Size frame = page().platform->frameSize();
  // A canvas 320 CSS pixels wide with a 640 pixel buffer gives a scale of 2, so x 100 becomes 200.
  // An element without a size falls back to 1 instead of dividing by zero.
  const double sx = cssW > 0 ? frame.width / cssW : 1, sy = cssH > 0 ? frame.height / cssH : 1;
  return {static_cast<float>(cssX * sx), static_cast<float>(cssY * sy)};
}

void touch(TouchPhase phase, Vec2 pixels) {
  Page& p = page();
  if (p.contextLost) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) p.liftWhenBack = true;
    return;
  }
  p.lastTouch = pixels;
  if (!p.heldTouches.empty() || picture::page::busy() || RenderTexture::waitingForPictures()) {
    p.heldTouches.emplace_back(phase, pixels);
    return;
  }
  director().getEventDispatcher().dispatchTouch(phase, 0, pixels);
}

// Once the pictures are in: the passes that left some out first, then the touches held.
void catchUpWithPictures() {
  Page& p = page();
  RenderTexture::redrawLeftOut();
  size_t given = 0;  // a touch can start a pass that waits in its turn
  while (given < p.heldTouches.size() && !picture::page::busy() &&
         !RenderTexture::waitingForPictures()) {
    const auto [phase, pixels] = p.heldTouches[given++];
    director().getEventDispatcher().dispatchTouch(phase, 0, pixels);
  }
  p.heldTouches.erase(p.heldTouches.begin(), p.heldTouches.begin() + static_cast<long>(given));
}

void backKey() {
  EventDispatcher& events = director().getEventDispatcher();
  // A press and its release go out together, because the browser's back action has no separate
  // release to forward.
  events.dispatchKey(KeyCode::Back, true);
  events.dispatchKey(KeyCode::Back, false);
}

// The mouse is a finger while its main button is down.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
  Page& p = page();
  const Vec2 at = toPixels(e->targetX, e->targetY);
  // The fingerDown test keeps a click from starting a second touch while a finger is on the
  // canvas. The activeTouch tests below likewise keep the mouse from moving or ending a touch that
  // a finger began.
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0 && !p.fingerDown) {
    p.fingerDown = true;
    touch(TouchPhase::Began, at);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && p.fingerDown && p.activeTouch < 0) {
    touch(TouchPhase::Moved, at);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0 && p.fingerDown &&
             p.activeTouch < 0) {
    p.fingerDown = false;
    touch(TouchPhase::Ended, at);
  }
  return EM_TRUE;
}

// The first finger on the canvas is the game's one touch; others are ignored until it lifts.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
  Page& p = page();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The event also lists fingers that are merely still down; only the changed ones belong to
    // this event type.
    if (!t.isChanged) continue;
    const Vec2 at = toPixels(t.targetX, t.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !p.fingerDown) {
      p.fingerDown = true;
      p.activeTouch = t.identifier;
      touch(TouchPhase::Began, at);
    } else if (t.identifier == p.activeTouch && type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      touch(TouchPhase::Moved, at);
    } else if (t.identifier == p.activeTouch) {
      // The state is cleared before the dispatch, so code run by the Ended or Cancelled event
      // already finds the finger free.
      p.fingerDown = false;
      p.activeTouch = -1;
      touch(type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? TouchPhase::Cancelled : TouchPhase::Ended, at);
    }
  }
  return EM_TRUE;  // no scrolling or zooming of the page under the game
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) {
  const std::string key = e->key;
  if (key != "Escape" && key != "Backspace") return EM_FALSE;
  backKey();
  return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  Page& p = page();
  if (e->hidden == p.hidden) return EM_FALSE;
  p.hidden = e->hidden;
  if (p.hidden) {
    if (!p.contextLost) RenderTexture::keepContents();  // a hidden page's context may go
    p.app->applicationDidEnterBackground();
    syncStoredFolder(p.options.writablePath);
  } else {
    p.app->applicationWillEnterForeground();
    p.lastTime = emscripten_get_now();
  }
  return EM_FALSE;
}

}  // namespace
}  // namespace eng::web

// The browser's back action, caught by the page (index.html keeps one history entry pushed).
extern "C" EMSCRIPTEN_KEEPALIVE void wedding_web_back() {
  eng::web::backKey();
}

namespace eng::web {
namespace {

// The browser took the context (memory pressure, a tab switch on a phone): the game stops and
// hears no moves until it is back; a finger lifted meanwhile is lifted when it is.
EM_BOOL onContextLost(int, const void*, void*) {
  eng::log("web: the WebGL context was lost; the game waits for it");
  page().contextLost = true;
  return EM_TRUE;  // the page wants it back
}

// A new context: the renderer's programs, then every render texture from its last copy; the
// pictures and text come back as they are drawn (see Texture::glName).
EM_BOOL onContextRestored(int, const void*, void*) {
  Page& p = page();
  Director& d = director();
  d.getRenderer().init();
  RenderTexture::restoreContents();
  p.contextLost = false;
  p.lastTime = emscripten_get_now();
  if (std::exchange(p.liftWhenBack, false)) touch(TouchPhase::Ended, p.lastTouch);
  eng::log("web: the WebGL context is back");
  return EM_TRUE;
}

// Sizes the drawing buffer to physical pixels: 320 by 568 CSS pixels at a ratio of 2 give 640 by
// 1136. The canvas and the platform must be told the same size, since the platform's viewport uses
// it. A canvas without a layout size leaves both as they were.
void fitCanvas() {
  double cssW = 0, cssH = 0;
  const char* canvas = page().options.canvas.c_str();
  emscripten_get_element_css_size(canvas, &cssW, &cssH);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int w = static_cast<int>(std::lround(cssW * ratio));
  const int h = static_cast<int>(std::lround(cssH * ratio));
  if (w <= 0 || h <= 0) return;
  emscripten_set_canvas_element_size(canvas, w, h);
  page().platform->setCanvasSize(w, h);
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
  fitCanvas();
  return EM_FALSE;
}

// Fixed 1/60 s logic steps for the time that passed, drawing after the last one; a long stall
// (a hidden tab) is not caught up frame by frame.
void tick() {
  Page& p = page();
  Director& d = director();
  if (takePackageCame()) retryWaitingMusic();
  runArrivedContent();
  if (p.contextLost) return;
  const double now = emscripten_get_now();
  // The browser decodes the pictures a scene just read: the game waits for them rather than
  // run on without them (the clock resumes where it stopped).
  if (picture::page::busy()) {
    p.lastTime = now;
    return;
  }
  catchUpWithPictures();
  const double interval = d.getAnimationInterval();
  p.owed = std::min(p.owed + (now - p.lastTime) / 1000.0, 4 * interval);
  p.lastTime = now;
  int steps = 0;
  while (p.owed >= interval * 0.999) {
    p.owed -= interval;
    ++steps;
  }
  for (int i = 0; i < steps; ++i) d.mainLoopStep(interval, false);
  // A frame whose pictures the browser started decoding in its steps is drawn once they are.
  if (steps > 0) p.drawOwed = true;
  if (p.drawOwed && !picture::page::busy() && !d.isPaused()) {
    p.drawOwed = false;
    d.drawCurrentFrame();
  }
  // The page can tell how far the game's clock has run (tests wait on it, not on the wall).
  if (steps > 0) wedding_web_frames(static_cast<double>(d.getFrameCount()));
  // Twice a second the render textures drawn into are copied, for a context that goes.
  p.sinceKeep += steps;
  if (p.sinceKeep >= 30) {
    p.sinceKeep = 0;
    RenderTexture::keepContents();
  }
  p.sinceSync += steps * interval;
  if (p.sinceSync >= 0.5) {
    p.sinceSync = 0;
    syncStoredFolder(p.options.writablePath);
  }
}

void listen() {
  const char* canvas = page().options.canvas.c_str();
  emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
  emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
  emscripten_set_webglcontextlost_callback(canvas, nullptr, EM_TRUE, onContextLost);
  emscripten_set_webglcontextrestored_callback(canvas, nullptr, EM_TRUE, onContextRestored);
}

bool makeContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;
  attributes.premultipliedAlpha = EM_TRUE;
  attributes.preserveDrawingBuffer = EM_TRUE;  // screenshots and captures read it back
  const auto context = emscripten_webgl_create_context(page().options.canvas.c_str(), &attributes);
  if (context <= 0) return false;
  return emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

// Runs as the ready callback of mountStoredFolder(), so saved files are in place before
// openStore() and the application look for them. The file system paths must be set before the
// store is opened.
void launch() {
  Page& p = page();
  Director& d = director();
  d.getFileSystem().setAssetRoot(p.options.assetRoot);
  d.getFileSystem().setWritablePath(p.options.writablePath);
  d.openStore();
  d.attachPlatform(p.platform.get());
  p.app->initGLContextAttrs();
  if (!p.app->applicationDidFinishLaunching()) {
    eng::log("web: the game did not launch");
    return;
  }
  listen();
  p.lastTime = emscripten_get_now();
  EM_ASM({
    if (Module.onGameStarted) Module.onGameStarted();
  });
  // A rate of 0 means the browser's animation frames, and false makes the call return, so the
  // storage callback that led here can finish.
  emscripten_set_main_loop(tick, 0, false);
}

}  // namespace

// Returns 1 when there is no WebGL context. A 0 means that start-up is under way; a refusal by the
// application comes later, in launch(), and is only logged.
int run(Application& app, const Options& options) {
  Page& p = page();
  p.app = &app;
  p.options = options;
  if (!makeContext()) {
    eng::log("web: this browser gives the page no WebGL");
    EM_ASM({
      if (Module.onNoWebGL) Module.onNoWebGL();
    });
    return 1;
  }
  p.platform = std::make_unique<WebPlatform>(createWebAudio());
  // Needs the platform made just above, and comes before the mount because launch() may run inside
  // that call.
  fitCanvas();
  mountStoredFolder(options.writablePath, launch);
  return 0;
}

}  // namespace eng::web
