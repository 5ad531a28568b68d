#include "app/app_delegate.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "app/scene_registry.h"
#include "core/bride_look.h"
#include "core/globals.h"
#include "core/loop_holds.h"
#include "core/progress.h"
#include "core/random.h"
#include "core/scene_flow.h"
#include "core/screen_fit.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "host/native_callbacks.h"

namespace wedding {

namespace {

std::unique_ptr<AppDelegate>& owner() {
  static std::unique_ptr<AppDelegate> app;
  return app;
}

void registerSearchFolders() {
  static const char* kFolders[] = {"Common",      "Particles",  "SpaView",    "MehndiView",
                                   "LevelScreen", "MainScreen", "PhotoShoot", "Makeup",
                                   "GirlDressup", "HandClean",  "Icon_Ad"};
  auto& files = eng::director().getFileSystem();
  for (const char* folder : kFolders) files.addSearchPath(folder);
}

// A host or command line that names a seed gets a repeatable run; a seed that is not a
// number is reported and ignored.
void seedFromLaunchOptions(const eng::Application& app) {
  const std::string seed = app.launchOption("seed");
  if (seed.empty()) return;
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
  if (ec != std::errc() || end != seed.data() + seed.size()) {
    eng::log("launch option seed=%s is not a number; the run stays random", seed.c_str());
    return;
  }
  seedRandom(value);
}

// The particle effects take their start from the game's source, so they follow the seed (or
// are as random as the rest of a run without one).
void seedParticles() {
  eng::ParticleSystem::seedRandom(random32());
}

}  // namespace

void gameStartEntry() {
  eng::logLine(eng::LogLevel::Debug, "main", "GameStartEntry");
  owner() = std::make_unique<AppDelegate>();
}

AppDelegate* currentApp() {
  return owner().get();
}

AppDelegate::AppDelegate() {
  setWindowTitle("Tavelune");
}
AppDelegate::~AppDelegate() = default;

void AppDelegate::initGLContextAttrs() {
  surfaceAttributes() = eng::SurfaceAttributes{8, 8, 8, 8, 24, 8, 0};
}

bool AppDelegate::applicationDidFinishLaunching() {
  auto& director = eng::director();
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0f / 60.0f);
  seedFromLaunchOptions(*this);
  seedParticles();

  eng::Size frame = director.getFrameSize();
  screenSize = frame;
  // Computed once: scenes built after a window resize keep the launch's fit.
  const ScreenFit fit = screenFitOf(frame, designSize);
  eng::log("Veilora::width : %f", frame.width);
  eng::log("Veilora::height : %f", frame.height);
  eng::log("Veilora::iScaleX : %f", fit.scaleX);
  eng::log("Veilora::iScaleY : %f", fit.scaleY);
  eng::log("Veilora::iGapX : %f", fit.gapX);
  eng::log("Veilora::iGapY : %f", fit.gapY);

  director.setProjection2D();
  director.setDesignResolution(designSize);
  // The fitted layers show a design unit with this many window pixels: backdrops need no more.
  director.getTextureCache().setWindowDensity(std::max(
      frame.width / designSize.width * fit.scaleX, frame.height / designSize.height * fit.scaleY));
  registerSearchFolders();

  brideLook().clear();
  secureProgress();  // first-run defaults in one save, an odd progress repaired

  host_callbacks::bindMainThread();
  registerGameScenes(fit);
  director.runWithScene(makeFirstScene(fit));
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  auto& audio = eng::director().getAudio();
  audio.pauseBackgroundMusic();
  audio.pauseAllEffects();
  setLoopHold(LoopHold::Background, true);
}

void AppDelegate::applicationWillEnterForeground() {
  auto& audio = eng::director().getAudio();
  audio.resumeBackgroundMusic();
  audio.resumeAllEffects();
  setLoopHold(LoopHold::Background, false);  // stays paused while the host holds it
}

}  // namespace wedding
