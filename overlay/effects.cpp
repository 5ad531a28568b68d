/*
 * Runs endless scale loops on existing nodes and attaches particle effects that their parent owns.
 */
#include "overlay/effects.h"

#include "engine/action.h"

void StartPulse(eng::Node* node, float shrink, float halfPeriod) {
  if (!node) return;
  // Stop a running pulse and restore the scale before calling again, or the half-shrunk size
  // becomes the new rest size.
  const float sx = node->getScaleX(), sy = node->getScaleY();
  // The shrink is subtracted, not multiplied: scale 1 with 0.1 swings between 1 and 0.9.
  node->runAction(eng::repeatForever(eng::seq(eng::scaleTo(halfPeriod, sx - shrink, sy - shrink),
                                              eng::scaleTo(halfPeriod, sx, sy))));
}

eng::ParticleSystem* AddBurst(eng::Node* parent, const std::string& plist, eng::Vec2 position,
                              int z) {
  auto effect = eng::ParticleSystem::create(plist);
  effect->setPosition(position);
  effect->setAutoRemoveOnFinish(true);
  return parent->addChild(effect, z);
}
