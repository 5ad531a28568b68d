#include "app/scene_registry.h"

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/log.h"
#include "host/demo_class.h"

// Screens land one at a time; a screen that is not in the tree yet is simply not registered.
#if __has_include("host/loading.h")
#include "host/loading.h"
#define HAVE_LOADING 1
#endif
#if __has_include("menus/main_screen.h")
#include "menus/main_screen.h"
#define HAVE_MAIN_SCREEN 1
#endif
#if __has_include("menus/level_screen.h")
#include "menus/level_screen.h"
#define HAVE_LEVEL_SCREEN 1
#endif
#if __has_include("spa/spa_view.h")
#include "spa/spa_view.h"
#define HAVE_SPA 1
#endif

void RegisterGameScenes() {
  ClearSceneRegistry();
#ifdef HAVE_MAIN_SCREEN
  RegisterScene(kMainScreen, [] { return MainScreen::createScene(); });
#endif
#ifdef HAVE_LEVEL_SCREEN
  RegisterScene(kLevelScreen, [] { return LevelScreen::createScene(); });
#endif
#ifdef HAVE_SPA
  RegisterScene(kSpa, [] { return SpaView::createScene(); });
#endif
#ifdef HAVE_LOADING
  RegisterLoadingScene([] { return Loading::createScene(); });
#endif
  SetInterstitialQuery([] { return demoClass::IsShowFullScreenAdAvailable(); });
}

std::shared_ptr<eng::Scene> MakeFirstScene() {
#ifdef HAVE_MAIN_SCREEN
  return MainScreen::createScene();
#else
  eng::log("the main screen is not built yet; starting on an empty scene");
  auto scene = eng::Scene::create();
  scene->setName("Empty");
  return scene;
#endif
}
