// Point-sprite particle effects described by plist files.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"

namespace eng {

class ParticleSystem : public Node {
 public:
  // Loads the plist through the search folders. A missing or corrupt file logs
  // "particle file unreadable: NAME" and gives an empty, finished system.
  static std::shared_ptr<ParticleSystem> create(const std::string& plistFile);
  // Where the randomness of the systems created from now on starts: each takes its own
  // generator, seeded `seed`, `seed` + 1, ... in creation order, so one start and one input
  // give the same effects.
  static void seedRandom(uint32_t seed);
  ParticleSystem();
  ~ParticleSystem() override;
  void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }
  void resetSystem();     // restart emission from zero
  void stopSystem();      // stop emitting; live particles finish
  bool isActive() const;  // still emitting
  int getParticleCount() const;
  float getDuration() const;  // -1 for endless
  void update(float dt) override;
  void onEnter() override;
  void draw(Renderer& renderer, const AffineTransform& world) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool autoRemove_ = false;
};

}  // namespace eng
