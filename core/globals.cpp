#include "core/globals.h"

#include "core/bride_look.h"
#include "core/loop_holds.h"

namespace wedding {

int32_t SelectedLevel = 0;
bool isHand = false;
bool isSound = true;
bool isFirst = true;
std::atomic<bool> isCheckUnlock{false};
bool UpdateCallOnce = false;
std::vector<bool> Is_Level_Unlocked(11, false);
int32_t SeletedDesign = 0;

eng::Size screenSize{0, 0};
float iScaleX = 1.0f, iScaleY = 1.0f, iGapX = 0.0f, iGapY = 0.0f;

eng::Size designSize{640, 1136};

void ResetGlobals() {
  SelectedLevel = 0;
  isHand = false;
  isSound = true;
  isFirst = true;
  isCheckUnlock = false;
  UpdateCallOnce = false;
  Is_Level_Unlocked.assign(11, false);
  SeletedDesign = 0;
  BrideLook().clear();
  screenSize = {0, 0};
  iScaleX = iScaleY = 1.0f;
  iGapX = iGapY = 0.0f;
  ReleaseAllLoopHolds();
}

}  // namespace wedding
