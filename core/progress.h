// The saved progress: the first-run defaults, the repair of an odd "UnlockLevel" and the keys
// that belong to the game itself (a reward name from the host may never overwrite them).
#pragma once
#include <string>

namespace wedding {

// Highest value "UnlockLevel" can hold: level 10 started opens the eleventh slot.
constexpr int kLastUnlockLevel = 11;

// At launch: a fresh install gets "isFirstTime" and "UnlockLevel" = 1 in one atomic save; a
// progress that is missing, of the wrong kind or outside 1 to 11 becomes the nearest sound
// value with a log line; an odd "isFirstTime" next to a real progress keeps the progress.
void secureProgress();

// The keys the game reads and writes for itself.
bool isGameKey(const std::string& key);

}  // namespace wedding
