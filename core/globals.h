// State that outlives one scene. Plain globals by design: every screen reads and writes them
// by name. Only "UnlockLevel" and "isFirstTime" (in the store) survive the process.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace wedding {

extern bool isSound;  // the main screen's sound switch
extern bool isFirst;  // the level screen has not been shown yet in this run
// Set by the host's reward callback on a host thread, cleared by the main thread's per-frame
// updates: an atomic flag, so no lock and no torn reads.
extern std::atomic<bool> isCheckUnlock;
extern bool updateCallOnce;
extern std::vector<bool> isLevelUnlocked;  // 11 entries, index = level number
extern int32_t selectedDesign;

extern eng::Size screenSize;  // window pixels at launch

// Design frame every scene is laid out in.
extern eng::Size designSize;

// Scene numbers.
enum SceneNo : int32_t {
  kMainScreen = 0,
  kLevelScreen = 1,
  kHandClean = 2,
  kLegClean = 3,
  kSpa = 4,
  kHandMehndi = 5,
  kHandDecoration = 6,
  kLegMehndi = 7,
  kLegDecoration = 8,
  kMakeup = 9,
  kDressup = 10,
  kPhotoShoot = 11,
};

// Resets every global to its start value (the tests start each case from a fresh process state).
void resetGlobals();

}  // namespace wedding
