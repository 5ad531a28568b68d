// The activity table: a new activity is one row here plus its folder (the build links every
// folder whose view this file includes).
#include "app/activities.h"

#include "core/globals.h"
#include "handcare/limb_clean_view.h"
#include "handcare/mehndi_view.h"
#include "look/girl_dressup.h"
#include "look/hand_decoration.h"
#include "look/makeup.h"
#include "look/photo_shoot_view.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "spa/spa_view.h"

namespace wedding {

std::vector<Activity> gameActivities() {
  return {
      {kMainScreen, "MainScreen", &MainScreen::createScene, Limb::kNone, 0},
      {kLevelScreen, "LevelScreen", &LevelScreen::createScene, Limb::kNone, 0},
      {kHandClean, "HandClean", &LimbCleanView::createScene, Limb::kHand, 1},
      {kLegClean, "LegClean", &LimbCleanView::createScene, Limb::kLeg, 2},
      {kSpa, "SpaView", &SpaView::createScene, Limb::kNone, 3, /*drawsAsItBuilds=*/true},
      {kHandMehndi, "HandMehndi", &MehndiView::createScene, Limb::kHand, 4},
      {kHandDecoration, "HandDeco", &HandDecoration::createScene, Limb::kHand, 5},
      {kLegMehndi, "LegMehndi", &MehndiView::createScene, Limb::kLeg, 6},
      {kLegDecoration, "LegDeco", &HandDecoration::createScene, Limb::kLeg, 7},
      {kMakeup, "Makeup", &Makeup::createScene, Limb::kNone, 8, /*drawsAsItBuilds=*/true},
      {kDressup, "Dressup", &GirlDressup::createScene, Limb::kNone, 9, /*drawsAsItBuilds=*/true},
      {kPhotoShoot, "PhotoShoot", &PhotoShootView::createScene, Limb::kNone, 10,
       /*drawsAsItBuilds=*/true},
  };
}

}  // namespace wedding
