/*
 * Turns rows of node data into named sprites under one parent, returned in row order.
 */
#include "core/node_table.h"

#include "core/helpers.h"

namespace wedding {

eng::Sprite* createNode(eng::Node* parent, const NodeRow& row) {
  eng::Sprite* sprite = createSprite(parent, row.picture, row.position, row.z);
  sprite->setName(row.name);
  if (row.start == StartAs::kHidden) sprite->setVisible(false);
  // Each start state hides through a different property, so whatever reveals the node has to
  // restore that same one: visibility, scale or opacity.
  if (row.start == StartAs::kScaledOut) sprite->setScale(0.0f);
  if (row.start == StartAs::kTransparent) sprite->setOpacity(0);
  return sprite;
}

std::vector<eng::Sprite*> createNodes(eng::Node* parent, const std::vector<NodeRow>& rows) {
  std::vector<eng::Sprite*> made;
  for (const NodeRow& row : rows) made.push_back(createNode(parent, row));
  return made;
}

}  // namespace wedding
