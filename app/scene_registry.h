// Fills the scene-number table that ChangeView builds scenes from.
#pragma once
#include <memory>

#include "engine/layer.h"

namespace wedding {

void registerGameScenes();
// The main screen, run as the first scene without a transition.
std::shared_ptr<eng::Scene> makeFirstScene();

}  // namespace wedding
