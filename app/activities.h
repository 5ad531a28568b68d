// Every screen of the game as a row of the activity table (see core/activity_table.h).
#pragma once
#include <vector>

#include "core/activity_table.h"

namespace wedding {

std::vector<Activity> gameActivities();

}  // namespace wedding
