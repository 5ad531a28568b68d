// The bride's chosen look for the whole run: the item of each of the eleven makeup categories
// and the dress, kept in the global `MaintainedItem` (slots 1 to 11 makeup, 12 the dress; 0 means
// nothing chosen yet). It lives in memory only; launch clears it.
//
// Use: read a slot for display with ShownItem (0 reads as item 1, the record keeps the 0), form
// picture names with CategoryPicture / CategoryThumbnail / DressPicture, and store an item
// button's tag with ChooseItem.
#pragma once
#include <string>

namespace wedding {

inline constexpr int kMakeupCategories = 11;  // makeup categories 1..11 are slots 1..11
inline constexpr int kDressSlot = 12;
inline constexpr int kItemsPerCategory = 10;  // item numbers 1..10 (the buttons' tags)

// The item to draw for `slot`: the record's value, or 1 when nothing has been chosen.
int ShownItem(int slot);
// Stores item `item` (1..10) in `slot` (1..12). Anything else is refused (logged, ignored), so
// the record only ever holds 0 or an item number.
void ChooseItem(int slot, int item);

// "MV_Use%d%d.png": category number followed directly by the item number (MV_Use110.png is
// category 1 item 10, MV_Use103.png category 10 item 3).
std::string CategoryPicture(int category, int item);
std::string CategoryThumbnail(int category, int item);  // "MV_Thumb%d%d.png"
std::string CategoryButtonPicture(int category);        // "MV_MainTool%d.png"
std::string DressPicture(int dress);                    // "GD_Use%d.png"
std::string DressThumbnail(int dress);                  // "GD_Thumb%d.png"

}  // namespace wedding
