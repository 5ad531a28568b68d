// Fills the scene-number table that ChangeView builds scenes from.
#pragma once
#include <memory>

#include "core/screen_fit.h"
#include "engine/layer.h"

namespace wedding {

void registerGameScenes(const ScreenFit& fit);
// The main screen, run as the first scene without a transition.
std::shared_ptr<eng::Scene> makeFirstScene(const ScreenFit& fit);

}  // namespace wedding
