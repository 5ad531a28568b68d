// The table of screens: every scene number the flow can change to, with its name, the factory
// that builds it, the limb it shows and the level that opens it. The app fills it at start-up
// (core never includes a screen); scene flow, the level screen and the bench read it.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/scene_context.h"
#include "engine/layer.h"

namespace wedding {

using SceneFactory = std::function<std::shared_ptr<eng::Scene>(const SceneContext&)>;

struct Activity {
  int sceneNo = 0;
  const char* name = "";
  SceneFactory factory;     // null: the number is known but its screen is not built
  Limb limb = Limb::kNone;  // the limb its screen shows (kNone: none)
  int level = 0;            // 0 for the menus
  // Its set-up draws pictures (a snapshot, a picture page), so it is never built ahead of its
  // change, while the running scene's pictures are still on the GPU.
  bool drawsAsItBuilds = false;
};

void setActivityTable(std::vector<Activity> rows);
const std::vector<Activity>& activityTable();
const Activity* findActivity(int sceneNo);
// The scene number a level starts, or -1 when no row carries that level.
int sceneOfLevel(int level);

}  // namespace wedding
