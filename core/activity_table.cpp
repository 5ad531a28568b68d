/*
 * Keeps one table of rows for the whole process and searches it from the front, so the first
 * matching row wins. Pointers from findActivity point into that table, so they must not be used
 * after setActivityTable replaces it.
 */
#include "core/activity_table.h"

#include <algorithm>

namespace wedding {

namespace {

std::vector<Activity>& rows() {
  static std::vector<Activity> table;
  return table;
}

}  // namespace

void setActivityTable(std::vector<Activity> table) {
  rows() = std::move(table);
}

const std::vector<Activity>& activityTable() {
  return rows();
}

const Activity* findActivity(int sceneNo) {
  auto it = std::find_if(rows().begin(), rows().end(),
                         [sceneNo](const Activity& a) { return a.sceneNo == sceneNo; });
  return it == rows().end() ? nullptr : &*it;
}

int sceneOfLevel(int level) {
  // Menu rows carry level 0, so without this test level 0 would find a menu.
  if (level <= 0) return -1;
  auto it = std::find_if(rows().begin(), rows().end(),
                         [level](const Activity& a) { return a.level == level; });
  return it == rows().end() ? -1 : it->sceneNo;
}

}  // namespace wedding
