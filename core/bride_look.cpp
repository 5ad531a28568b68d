/*
 * Checks a slot's range before indexing the record's array, so a slot outside 1 to 12 reads as 0.
 */
#include "core/bride_look.h"

#include "engine/log.h"

namespace wedding {

namespace {

bool isSlot(int slot) {
  return slot >= 1 && slot <= kDressSlot;
}

}  // namespace

int LookRecord::item(int slot) const {
  return isSlot(slot) ? items[static_cast<size_t>(slot)] : 0;
}

int LookRecord::shown(int slot) const {
  // A refused slot also gives 0 here, so shown(13) returns 1 just as an empty slot does.
  const int chosen = item(slot);
  return chosen == 0 ? 1 : chosen;
}

void LookRecord::choose(int slot, int item) {
  if (!isSlot(slot) || item < 1 || item > kItemsPerCategory) {
    eng::log("look record: item %d for slot %d refused", item, slot);
    return;
  }
  items[static_cast<size_t>(slot)] = item;
}

LookRecord& brideLook() {
  static LookRecord record;
  return record;
}

}  // namespace wedding
