/*
 * Defines the shared globals and sets them back to their start values, apart from designSize,
 * which resetGlobals leaves alone.
 */
#include "core/globals.h"

#include "core/bride_look.h"
#include "core/loop_holds.h"

namespace wedding {

bool isSound = true;
bool isFirst = true;
std::atomic<bool> isCheckUnlock{false};
bool updateCallOnce = false;
std::vector<bool> isLevelUnlocked(11, false);
int32_t selectedDesign = 0;

eng::Size screenSize{0, 0};

eng::Size designSize{640, 1136};

void resetGlobals() {
  isSound = true;
  isFirst = true;
  isCheckUnlock = false;
  updateCallOnce = false;
  // Restores the length as well as the values, so indexes 0 to 10 are valid again.
  isLevelUnlocked.assign(11, false);
  selectedDesign = 0;
  brideLook().clear();
  screenSize = {0, 0};
  releaseAllLoopHolds();
}

}  // namespace wedding
