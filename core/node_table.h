// A scene's nodes as data: each row a named picture with its place, z-order and start state.
// The name is how the scene's tests find the node.
#pragma once
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace wedding {

enum class StartAs { kShown, kHidden, kScaledOut, kTransparent };

struct NodeRow {
  const char* name;
  const char* picture;
  eng::Vec2 position;
  int z = 0;
  StartAs start = StartAs::kShown;
};

eng::Sprite* createNode(eng::Node* parent, const NodeRow& row);
// The rows in order (equal z-orders draw in the order they are added).
std::vector<eng::Sprite*> createNodes(eng::Node* parent, const std::vector<NodeRow>& rows);

}  // namespace wedding
