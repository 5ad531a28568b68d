/*
 * Builds pairs of sprites from layout rows and changes both halves of a pair together.
 * createLimbPairs raises each row's placement and hands it to createLimbPair, which creates the
 * two sprites and flips those the placement asks for. The setters skip a null half.
 */
#include "core/limb_layout.h"

#include <cmath>

#include "core/helpers.h"

namespace wedding {

void mirror(eng::Node* node) {
  // Taking the absolute value first makes the sign negative whatever it was: 1.2 and -1.2 both
  // give -1.2, where a plain negation would turn a mirrored node back.
  if (node) node->setScaleX(-std::fabs(node->getScaleX()));
}

bool isMirrored(const eng::Node* node) {
  // A node scaled to 0 counts as unmirrored even after mirror(), since -0.0 < 0 is false.
  return node && node->getScaleX() < 0;
}

void LimbPair::setTexture(const std::string& file) {
  for (eng::Sprite* sprite : {primary, second})
    if (sprite) sprite->setTexture(file);
}

void LimbPair::setOpacity(uint8_t opacity) {
  for (eng::Sprite* sprite : {primary, second})
    if (sprite) sprite->setOpacity(opacity);
}

void LimbPair::setVisible(bool visible) {
  for (eng::Sprite* sprite : {primary, second})
    if (sprite) sprite->setVisible(visible);
}

LimbPair createLimbPair(eng::Node* parent, const std::string& file, const PairPlacement& place,
                        int zOrder) {
  LimbPair pair{createSprite(parent, file, place.primary, zOrder),
                createSprite(parent, file, place.second, zOrder)};
  if (place.mirrorPrimary) mirror(pair.primary);
  if (place.mirrorSecond) mirror(pair.second);
  return pair;
}

std::vector<LimbPair> createLimbPairs(eng::Node* parent, const std::vector<PairRow>& rows,
                                      float dy) {
  std::vector<LimbPair> pairs;
  for (const PairRow& row : rows) {
    LimbPair pair = createLimbPair(parent, row.picture, row.place.raised(dy));
    pair.primary->setName(row.name);
    pair.second->setName(row.name);
    if (row.transparent) pair.setOpacity(0);
    pairs.push_back(pair);
  }
  return pairs;
}

}  // namespace wedding
