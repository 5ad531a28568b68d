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
  bool isFree(int category, int item) const;
  bool isLocked(int category, int item) const { return !isFree(category, item); }
  void freeCategory(int category);  // a granted reward opens the category that was open
  void freeAll();

  int categories() const { return categoryCount; }
  int items() const { return itemCount; }

 private:
  int categoryCount;
  int itemCount;
  std::vector<uint8_t> free;  // 1 = free, row by row
  bool contains(int category, int item) const;
};

}  // namespace wedding
