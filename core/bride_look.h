// The bride's chosen look for the whole run, one record: the item of each of the eleven makeup
// categories (slots 1 to 11) and the dress (slot 12); 0 means nothing chosen yet. It lives in
// memory only; launch clears it.
#pragma once
#include <array>

namespace wedding {

inline constexpr int kMakeupCategories = 11;  // makeup categories 1..11 are slots 1..11
inline constexpr int kDressSlot = 12;
inline constexpr int kItemsPerCategory = 10;  // item numbers 1..10 (the buttons' tags)

class LookRecord {
 public:
  // The item chosen for `slot`, 0 for none (and for a slot outside 1..12).
  int item(int slot) const;
  // The item to draw for `slot`: the chosen one, or 1 when nothing has been chosen.
  int shown(int slot) const;
  // Stores item `item` (1..10) in `slot` (1..12). Anything else is refused (logged, ignored), so
  // the record only ever holds 0 or an item number.
  void choose(int slot, int item);
  void clear() { items.fill(0); }

 private:
  std::array<int, kDressSlot + 1> items{};
};

// The run's record.
LookRecord& brideLook();

}  // namespace wedding
