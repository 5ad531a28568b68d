// Small visual pieces the overlay and the menus share: the endless button pulse and a one-shot
// particle burst that removes itself when it has finished.
#pragma once
#include <string>

#include "engine/node.h"
#include "engine/particle_system.h"

// Shrinks the node by `shrink` on both axes over `halfPeriod` seconds and grows it back, forever,
// around the scale it has now.
void StartPulse(eng::Node* node, float shrink = 0.1f, float halfPeriod = 0.5f);

// Adds the particle effect `plist` to `parent` at `position` and z-order `z`; it removes itself
// once its particles are gone. Returns the effect (owned by `parent`).
eng::ParticleSystem* AddBurst(eng::Node* parent, const std::string& plist, eng::Vec2 position,
                              int z = 0);
