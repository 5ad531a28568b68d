// The menus' full-window background. Its texture rectangle reaches iGapY past the picture's top
// and bottom, so that after the layer's vertical fit scale the picture still touches both edges
// of a screen taller than the design frame.
#pragma once
#include <string>

#include "engine/node.h"
#include "engine/sprite.h"

eng::Sprite* CreateMenuBackground(eng::Node* parent, const std::string& file);
