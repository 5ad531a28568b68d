/*
 * Guards the shared record array and builds picture file names. ShownItem and ChooseItem both
 * check the slot through isSlot first, so index 0 and anything above 12 never reach the array.
 */
#include "look/look_record.h"

#include "core/globals.h"
#include "engine/log.h"

namespace wedding {

namespace {

bool isSlot(int slot) {
  return slot >= 1 && slot <= kDressSlot;
}

// The numbers are joined without a separator: 1 and 10 give "110", and so would 11 and 0. Items
// starting at 1 keep the names distinct.
std::string numbered(const char* prefix, int a, int b) {
  return prefix + std::to_string(a) + std::to_string(b) + ".png";
}

std::string numbered(const char* prefix, int a) {
  return prefix + std::to_string(a) + ".png";
}

}  // namespace

int ShownItem(int slot) {
  if (!isSlot(slot)) return 1;
  const int item = MaintainedItem[slot];
  return item == 0 ? 1 : item;
}

void ChooseItem(int slot, int item) {
  if (!isSlot(slot) || item < 1 || item > kItemsPerCategory) {
    eng::log("look record: item %d for slot %d refused", item, slot);
    return;
  }
  MaintainedItem[slot] = item;
}

std::string CategoryPicture(int category, int item) {
  return numbered("MV_Use", category, item);
}

std::string CategoryThumbnail(int category, int item) {
  return numbered("MV_Thumb", category, item);
}

std::string CategoryButtonPicture(int category) {
  return numbered("MV_MainTool", category);
}

std::string DressPicture(int dress) {
  return numbered("GD_Use", dress);
}

std::string DressThumbnail(int dress) {
  return numbered("GD_Thumb", dress);
}

}  // namespace wedding
