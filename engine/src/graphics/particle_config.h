// What a particle plist describes: a gravity-mode emitter.
#pragma once
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/sprite.h"

namespace eng::particles {

struct Range {
  float base = 0, variance = 0;  // a value is base + variance * (random in -1..1)
};

struct ColorRange {
  Color4F base{0, 0, 0, 0}, variance{0, 0, 0, 0};
};

enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

struct Config {
  std::string textureFileName;
  int maxParticles = 0;
  float duration = -1;     // seconds, -1 endless
  float emissionRate = 0;  // particles per second
  Range life, angle, speed;
  Vec2 gravity;
  Range radialAccel, tangentialAccel;
  Vec2 sourceVariance;
  Range startSize, finishSize;  // finishSize.base -1: same as the start size
  Range startSpin, endSpin;
  ColorRange startColor, finishColor;
  BlendFunc blend;
  PositionType positionType = PositionType::Free;
};

// Reads an Apple XML plist (a <dict> of <key>/<real|integer|string|true|false> pairs).
// Nothing when the bytes are not such a plist or lack the emitter's essentials (a particle
// count of at least 1 and a life span above 0). Numbers outside their range are clamped with
// a log line naming `file`.
std::optional<Config> parsePlist(const std::string& xml, const std::string& file = "");

}  // namespace eng::particles
