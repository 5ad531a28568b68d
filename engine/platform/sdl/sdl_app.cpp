// The desktop main loop: window and context, input, life cycle and frame pacing.
#include "sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/director.h"
#include "engine/log.h"
#include "sdl/sdl_audio.h"
#include "sdl/sdl_mouse_touch.h"
#include "sdl/sdl_paused_redraw.h"
#include "sdl/sdl_platform.h"

namespace eng::sdl {
namespace {

constexpr int kDesignWidth = 640, kDesignHeight = 1136;

void requestGLES2(const SurfaceAttributes& s) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, s.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, s.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, s.blue);
  // No destination alpha in the window: with it, compositing desktops may show the window
  // see-through wherever a frame leaves alpha below one.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, s.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, s.stencil);
}

// The portrait design size scaled down (never up) to fit `width` x `height`.
void fitPortrait(int width, int height, int& outW, int& outH) {
  double scale = std::min({1.0, double(width) / kDesignWidth, double(height) / kDesignHeight});
  outW = std::max(1, int(std::floor(kDesignWidth * scale)));
  outH = std::max(1, int(std::floor(kDesignHeight * scale)));
}

// Fits the window and its frame (title bar, borders) into the screen's usable area.
void placeOnScreen(SDL_Window* window) {
  SDL_Rect usable{0, 0, kDesignWidth, kDesignHeight};
  SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable);
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
    top = left = bottom = right = 0;
  int w = 0, h = 0;
  fitPortrait(usable.w - left - right, usable.h - top - bottom, w, h);
  SDL_SetWindowSize(window, w, h);
  SDL_SetWindowPosition(window, usable.x + left + (usable.w - left - right - w) / 2,
                        usable.y + top + (usable.h - top - bottom - h) / 2);
}

bool recording(const Options& options) {
  return bool(options.session.fed);
}

SDL_Window* openWindow(const Application& app, const Options& options) {
  const bool fixedSize = options.width > 0 && options.height > 0;
  int w = fixedSize ? options.width : kDesignWidth;
  int h = fixedSize ? options.height : kDesignHeight;
  // A recorded session keeps one size: its replay has one framebuffer.
  const Uint32 resizable = recording(options) ? 0 : SDL_WINDOW_RESIZABLE;
  const Uint32 flags = SDL_WINDOW_OPENGL | resizable | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  SDL_Window* window = SDL_CreateWindow(app.windowTitle(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) return nullptr;
  if (!fixedSize) placeOnScreen(window);
  SDL_SetWindowMinimumSize(window, kDesignWidth / 4, kDesignHeight / 4);
  SDL_ShowWindow(window);
  // Many window managers tell the frame's size only once the window is shown.
  if (!fixedSize) {
    SDL_PumpEvents();
    placeOnScreen(window);
  }
  return window;
}

void prepareFiles(const Application& app, const Options& options) {
  FileSystem& files = director().getFileSystem();
  if (!options.assetRoot.empty()) files.setAssetRoot(options.assetRoot);
  std::string writable = options.writablePath;
  if (writable.empty()) {
    const char* title = app.windowTitle();
    char* pref = SDL_GetPrefPath("", title && *title ? title : "game");
    if (pref) writable = pref;
    SDL_free(pref);
  }
  if (!writable.empty()) files.setWritablePath(writable);
  director().openStore();
}

// What the loop tracks between events.
struct LoopState {
  LoopState(const SdlPlatform& platform, const Options& options)
      : recording(sdl::recording(options)),
        pacer(&options.session),
        mouse(mouseHooks(platform, pacer)) {}
  bool quit = false;
  bool background = false;
  bool recording;
  uint64_t frame = 0;
  InputPacer pacer;
  MouseTouch mouse;
  PausedRedraw redraw;

 private:
  static MouseTouch::Hooks mouseHooks(const SdlPlatform& platform, InputPacer& pacer);
};

MouseTouch::Hooks LoopState::mouseHooks(const SdlPlatform& platform, InputPacer& pacer) {
  MouseTouch::Hooks hooks;
  hooks.toPixels = [&platform](int x, int y) { return platform.toPixels(x, y); };
  hooks.leftButtonHeld = [] {
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
  };
  hooks.touch = [&pacer](TouchPhase phase, Vec2 pixels) {
    pacer.push({FedInput::Touch, 0, phase, pixels}, [phase, pixels] {
      director().getEventDispatcher().dispatchTouch(phase, 0, pixels);
    });
  };
  return hooks;
}

void toBackground(Application& app, LoopState& state) {
  if (state.background) return;
  state.mouse.cancel();
  state.background = true;
  state.pacer.push({FedInput::Background}, [&app] { app.applicationDidEnterBackground(); });
}

void toForeground(Application& app, LoopState& state) {
  if (!state.background) return;
  state.background = false;
  state.pacer.push({FedInput::Foreground}, [&app] { app.applicationWillEnterForeground(); });
}

void onWindowEvent(const SDL_WindowEvent& e, Application& app, LoopState& state) {
  state.redraw.onWindowEvent(e);
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      toBackground(app, state);
      break;
    // Restoring a maximised window may report "maximised" or "shown" instead of "restored".
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      toForeground(app, state);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      state.quit = true;
      break;
    default:
      break;
  }
}

bool isBackKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

// A recorded back key reaches the game whole on its release, as a script's `back` does.
void onKey(const SDL_KeyboardEvent& key, LoopState& state) {
  if (key.repeat) return;
  const bool pressed = key.type == SDL_KEYDOWN;
  if (state.recording && key.keysym.sym == SDLK_F12 && pressed)
    return state.pacer.push({FedInput::Picture}, [] {});
  if (!isBackKey(key.keysym.sym)) return;
  EventDispatcher& events = director().getEventDispatcher();
  if (!state.recording) return events.dispatchKey(KeyCode::Back, pressed);
  if (pressed) return;
  state.pacer.push({FedInput::Back}, [&events] {
    events.dispatchKey(KeyCode::Back, true);
    events.dispatchKey(KeyCode::Back, false);
  });
}

void onEvent(const SDL_Event& e, Application& app, LoopState& state) {
  switch (e.type) {
    case SDL_QUIT:
      state.quit = true;
      break;
    case SDL_WINDOWEVENT:
      onWindowEvent(e.window, app, state);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
      state.mouse.handle(e);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      onKey(e.key, state);
      break;
    default:
      break;
  }
}

// One fixed step per tick of the animation interval; a long stall does not make the game
// race to catch up.
void runLoop(Application& app, SdlPlatform& platform, const Options& options) {
  LoopState state(platform, options);
  if (options.session.started) options.session.started(platform.frameSize());
  const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
  double next = double(SDL_GetPerformanceCounter());
  while (!state.quit) {
    if (options.beforeFrame && !options.beforeFrame(state.frame)) break;
    for (SDL_Event e; SDL_PollEvent(&e);) onEvent(e, app, state);
    if (state.quit) break;
    state.pacer.deliver(state.frame);
    const double interval = director().getAnimationInterval();
    director().mainLoopStep(interval, !state.background);
    ++state.frame;
    // A paused loop keeps its logic still, but the window keeps a picture.
    if (state.redraw.due(director().isPaused(), !state.background,
                         notificationShowing(director().getNotificationNode())))
      director().drawCurrentFrame();
    if (director().isEnding()) break;
    next += interval * ticksPerSecond;
    const double now = double(SDL_GetPerformanceCounter());
    if (now < next)
      SDL_Delay(Uint32((next - now) * 1000.0 / ticksPerSecond));
    else if (now - next > 4 * interval * ticksPerSecond)
      next = now;
  }
  if (options.session.ended) options.session.ended(state.frame);
}

// SDL falls back to drivers that draw nowhere (offscreen, dummy) when there is no display; a
// player would see nothing, so say so instead, unless such a driver was asked for by name.
constexpr const char* kNoDisplay =
    "wedding: no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are unset); "
    "run it in a desktop session, or use --headless";

// Asked before SDL starts, so that its own probing prints nothing on a machine without one.
bool hasDisplayToAsk() {
#ifdef __linux__
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
#else
  return true;
#endif
}

bool hasRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

}  // namespace

int run(Application& app, const Options& options) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!hasDisplayToAsk()) {
    std::fprintf(stderr, "%s\n", kNoDisplay);
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr,
                 "wedding: no display to open the game window on (%s); run it in a desktop "
                 "session, or use --headless\n",
                 SDL_GetError());
    return 1;
  }
  if (!hasRealDisplay()) {
    std::fprintf(stderr,
                 "wedding: no display to open the game window on (DISPLAY and "
                 "WAYLAND_DISPLAY are unset); run it in a desktop session, or use --headless\n");
    SDL_Quit();
    return 1;
  }
  app.initGLContextAttrs();
  requestGLES2(Application::surfaceAttributes());
  SDL_Window* window = openWindow(app, options);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    eng::log("cannot create a GLES2 window: %s", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  SDL_GL_SetSwapInterval(1);
  int code = 0;
  {
    SdlPlatform platform(window, createAudio());
    prepareFiles(app, options);
    director().attachPlatform(&platform);
    if (app.applicationDidFinishLaunching())
      runLoop(app, platform, options);
    else
      code = 1;
    director().reset();  // GL objects go while the context is still there
    director().attachPlatform(nullptr);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}

}  // namespace eng::sdl
