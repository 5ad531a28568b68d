#include "core/globals.h"

#include "core/bride_look.h"
#include "core/loop_holds.h"

namespace wedding {

int32_t selectedLevel = 0;
bool isHand = false;
bool isSound = true;
bool isFirst = true;
std::atomic<bool> isCheckUnlock{false};
bool updateCallOnce = false;
std::vector<bool> isLevelUnlocked(11, false);
int32_t selectedDesign = 0;

eng::Size screenSize{0, 0};
float iScaleX = 1.0f, iScaleY = 1.0f, iGapX = 0.0f, iGapY = 0.0f;

eng::Size designSize{640, 1136};

void resetGlobals() {
  selectedLevel = 0;
  isHand = false;
  isSound = true;
  isFirst = true;
  isCheckUnlock = false;
  updateCallOnce = false;
  isLevelUnlocked.assign(11, false);
  selectedDesign = 0;
  brideLook().clear();
  screenSize = {0, 0};
  iScaleX = iScaleY = 1.0f;
  iGapX = iGapY = 0.0f;
  releaseAllLoopHolds();
}

}  // namespace wedding
