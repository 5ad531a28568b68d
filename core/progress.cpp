/*
 * Checks the two saved keys that record progress, repairs what does not fit and tells the game's
 * own keys from others. secureProgress looks at a stored value's kind before the value, takes the
 * repaired level from soundProgress and logs the old one through describe. A save that is already
 * sound is not written again.
 */
#include "core/progress.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/director.h"
#include "engine/log.h"

namespace wedding {

namespace {

using Kind = eng::KeyValueStore::Kind;

// The nearest level progress to what is stored: numbers are clamped to 1..11 (a text that
// holds a number counts as that number); anything else opens level 1.
int soundProgress(const eng::KeyValueStore& store) {
  switch (store.kindOfKey("UnlockLevel")) {
    case Kind::Integer:
      return std::clamp(store.getIntegerForKey("UnlockLevel"), 1, kLastUnlockLevel);
    case Kind::String: {
      const std::string text = store.getStringForKey("UnlockLevel");
      char* end = nullptr;
      const double d = std::strtod(text.c_str(), &end);
      // Empty text or a leftover such as the x in "3x" gives level 1, as do "inf" and "nan", which
      // strtod accepts as numbers.
      if (end == text.c_str() || *end != '\0' || !std::isfinite(d)) return 1;
      // The clamp comes before the cast because converting a double beyond int's range is
      // undefined; "7.6" gives 8 and "25" gives 11.
      return static_cast<int>(std::clamp(std::round(d), 1.0, double{kLastUnlockLevel}));
    }
    case Kind::Bool:
    case Kind::Missing:
      return 1;
  }
  return 1;
}

std::string describe(const eng::KeyValueStore& store, const std::string& key) {
  switch (store.kindOfKey(key)) {
    case Kind::Integer:
      return std::to_string(store.getIntegerForKey(key));
    case Kind::String:
      return std::string("\"").append(store.getStringForKey(key)).append("\"");
    case Kind::Bool:
      return store.getBoolForKey(key) ? "true" : "false";
    case Kind::Missing:
      break;
  }
  return "missing";
}

}  // namespace

void secureProgress() {
  auto& store = eng::director().getStore();
  // Read before any write: once isFirstTime is set below, a new install would look like an old one
  // and its missing level would be logged as a repair.
  const bool fresh = store.kindOfKey("UnlockLevel") == Kind::Missing &&
                     store.kindOfKey("isFirstTime") == Kind::Missing;
  bool changed = false;
  if (store.kindOfKey("isFirstTime") != Kind::Bool || !store.getBoolForKey("isFirstTime")) {
    if (!fresh)
      eng::log("saved progress: \"isFirstTime\" is %s; set to true",
               describe(store, "isFirstTime").c_str());
    store.setBoolForKey("isFirstTime", true);
    changed = true;
  }
  // A stored text "5" has the sound value 5 but the wrong kind, so it is still rewritten as an
  // integer.
  const bool sound = store.kindOfKey("UnlockLevel") == Kind::Integer &&
                     store.getIntegerForKey("UnlockLevel") == soundProgress(store);
  if (!sound) {
    const int repaired = soundProgress(store);
    if (!fresh)
      eng::log("saved progress: \"UnlockLevel\" is %s, not a level from 1 to %d; set to %d",
               describe(store, "UnlockLevel").c_str(), kLastUnlockLevel, repaired);
    store.setIntegerForKey("UnlockLevel", repaired);
    changed = true;
  }
  if (changed) store.flush();  // one save: never one key on disk without the other
}

bool isGameKey(const std::string& key) {
  static const char* kKeys[] = {
      "isFirstTime",          "UnlockLevel",      "isInterstitialAvailable", "IsRectLoaded",
      "IsInterNetConnection", "FatchedPhotoName", "IsPhotoFatched",          "coins"};
  for (const char* own : kKeys)
    if (key == own) return true;
  return false;
}

}  // namespace wedding
