/*
 * Keeps one byte per item in a flat vector, so a 1-based category and item map to index (category
 * - 1) * itemCount + item - 1.
 */
#include "core/lock_table.h"

#include <algorithm>

namespace wedding {

// The counts are declared before the vector, so they are set in time to size it; a negative count
// becomes 0 and leaves the table empty.
LockTable::LockTable(int categories, int items, Free pattern)
    : categoryCount(std::max(categories, 0)),
      itemCount(std::max(items, 0)),
      free(static_cast<size_t>(categoryCount * itemCount), 0) {
  // With 5 items, OddItems frees 1, 3 and 5, EvenItems 2 and 4.
  const int firstFree = pattern == Free::OddItems ? 1 : 2;
  for (int c = 1; c <= categoryCount; ++c)
    for (int n = firstFree; n <= itemCount; n += 2)
      free[static_cast<size_t>((c - 1) * itemCount + n - 1)] = 1;
}

bool LockTable::contains(int category, int item) const {
  return category >= 1 && category <= categoryCount && item >= 1 && item <= itemCount;
}

bool LockTable::isFree(int category, int item) const {
  return contains(category, item) &&
         free[static_cast<size_t>((category - 1) * itemCount + item - 1)] != 0;
}

void LockTable::freeCategory(int category) {
  if (category < 1 || category > categoryCount) return;
  auto row = free.begin() + (category - 1) * itemCount;
  std::fill(row, row + itemCount, 1);
}

void LockTable::freeAll() {
  std::fill(free.begin(), free.end(), 1);
}

}  // namespace wedding
