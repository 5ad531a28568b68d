// Which numbered items of a scene are free and which wait for a rewarded video, per category.
// The table belongs to one scene: a new scene starts locked again.
#pragma once
#include <cstdint>
#include <vector>

namespace wedding {

class LockTable {
 public:
  enum class Free { OddItems, EvenItems };

  // Categories 1..`categories`, items 1..`items`; the items of `pattern` start free.
  LockTable(int categories, int items, Free pattern);

  // Outside the table (category 0 = none open) everything counts as locked.
  bool IsFree(int category, int item) const;
  bool IsLocked(int category, int item) const { return !IsFree(category, item); }
  void FreeCategory(int category);  // a granted reward opens the category that was open
  void FreeAll();

  int categories() const { return categoryCount; }
  int items() const { return itemCount; }

 private:
  int categoryCount;
  int itemCount;
  std::vector<uint8_t> free;  // 1 = free, row by row
  bool Contains(int category, int item) const;
};

}  // namespace wedding
