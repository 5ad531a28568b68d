// What a screen is built with: the window's fit, the limb it shows and the level it is played
// as. The scene flow makes one from the activity's row and the fit the app computed at launch.
#pragma once
#include "core/screen_fit.h"

namespace wedding {

enum class Limb { kNone, kHand, kLeg };

struct SceneContext {
  ScreenFit fit;
  Limb limb = Limb::kNone;  // kNone: a screen that shows no limb
  int level = 0;            // 0 for the menus
};

}  // namespace wedding
