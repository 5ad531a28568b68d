// The particle plist loader.
//
// Keys read (the content pipeline writes exactly these; sizes, speeds and distances in design
// units, angles in degrees with 0 = +x and 90 = up, times in seconds, colours 0..1):
//   textureFileName            string, bare picture name through the search folders
//   maxParticles               int, > 0
//   duration                   seconds of emission, -1 endless
//   emissionRate               particles per second (optional: maxParticles / particleLifespan)
//   particleLifespan, particleLifespanVariance          (lifespan > 0)
//   angle, angleVariance
//   speed, speedVariance
//   gravityx, gravityy
//   radialAcceleration, radialAccelVariance
//   tangentialAcceleration, tangentialAccelVariance
//   sourcePositionVariancex, sourcePositionVariancey
//   startParticleSize, startParticleSizeVariance
//   finishParticleSize (-1 = same as start), finishParticleSizeVariance
//   rotationStart, rotationStartVariance, rotationEnd, rotationEndVariance  (degrees clockwise)
//   startColorRed/Green/Blue/Alpha, startColorVarianceRed/Green/Blue/Alpha
//   finishColorRed/Green/Blue/Alpha, finishColorVarianceRed/Green/Blue/Alpha
//   blendFuncSource, blendFuncDestination   GL blend factor enums (0, 1, 768..775)
//   positionType               0 free (particles stay where they were emitted in the world),
//                              1 relative (they follow the emitter's parent), 2 grouped
//                              (they move with the emitter)
// Unknown keys are ignored; numeric keys that are absent read as 0. Every number is held to a
// sane range (at most 5000 particles, 10000 per second, an hour of duration or life).
#include "graphics/particle_config.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <pugixml.hpp>

#include "engine/log.h"

namespace eng::particles {
namespace {

// Bounds for the keys without a tighter one: far past any effect, far inside a float.
constexpr double kLarge = 1e5;
constexpr double kMaxParticles = 5000;
constexpr double kMaxEmissionRate = 10000;
constexpr double kMaxSeconds = 3600;
// A particle larger than the design frame's height covers the window whatever its place.
constexpr double kMaxSize = 1136;
// What all of one effect's particles may cover at once: four design frames (640 x 1136). The
// game's largest burst covers about one and a half; a hostile file with thousands of huge
// particles would otherwise cost seconds a frame in fill alone.
constexpr double kMaxCoverage = 4.0 * 640 * 1136;

// Holds the particle count to what the coverage budget allows at the largest size a particle
// of this effect can reach, with a line naming the file.
int withinCoverage(const Config& c, const std::string& file) {
  const double start = c.startSize.base + std::fabs(c.startSize.variance);
  const double finish =
      c.finishSize.base < 0 ? start : c.finishSize.base + std::fabs(c.finishSize.variance);
  const double side = std::max({start, finish, 1.0});
  const int allowed = static_cast<int>(std::max(1.0, std::floor(kMaxCoverage / (side * side))));
  if (c.maxParticles <= allowed) return c.maxParticles;
  log("particle file %s: %d particles of up to %g units would cover more than %g; using %d",
      file.c_str(), c.maxParticles, side, kMaxCoverage, allowed);
  return allowed;
}

using Values = std::map<std::string, std::string>;

std::optional<Values> readDict(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
  pugi::xml_node dict = doc.child("plist").child("dict");
  if (!dict) return std::nullopt;
  Values values;
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    pugi::xml_node value = key.next_sibling();
    if (!value) break;
    std::string kind = value.name();
    values[key.text().get()] = kind == "true" ? "1" : kind == "false" ? "0" : value.text().get();
  }
  return values;
}

// Every number is read as a double and held to a range a particle effect can use: a value
// outside it is clamped (NaN takes the key's default) with one line naming the file and key,
// so no cast overflows and no pool grows without bound.
struct Reader {
  const Values& v;
  const std::string& file;
  double raw(const char* key, double fallback) const {
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    char* end = nullptr;
    const double x = std::strtod(it->second.c_str(), &end);
    return end == it->second.c_str() ? fallback : x;
  }
  double held(const char* key, double fallback, double lo, double hi) const {
    const double x = raw(key, fallback);
    const double kept = std::isnan(x) ? fallback : std::clamp(x, lo, hi);
    if (kept != x)
      log("particle file %s: %s %g is outside %g..%g; using %g", file.c_str(), key, x, lo, hi,
          kept);
    return kept;
  }
  float num(const char* key, double fallback = 0, double lo = -kLarge, double hi = kLarge) const {
    return static_cast<float>(held(key, fallback, lo, hi));
  }
  Range range(const char* key, const char* variance, double lo = -kLarge,
              double hi = kLarge) const {
    return {num(key, 0, lo, hi), num(variance, 0, -kLarge, kLarge)};
  }
  Color4F color(const std::string& prefix, double lo) const {
    return {num((prefix + "Red").c_str(), 0, lo, 1), num((prefix + "Green").c_str(), 0, lo, 1),
            num((prefix + "Blue").c_str(), 0, lo, 1), num((prefix + "Alpha").c_str(), 0, lo, 1)};
  }
  bool has(const char* key) const { return v.count(key) != 0; }
};

BlendFactor factor(double glEnum, BlendFactor fallback) {
  if (glEnum == 0 || glEnum == 1 ||
      (glEnum >= 0x0300 && glEnum <= 0x0307 && glEnum == std::floor(glEnum)))
    return static_cast<BlendFactor>(static_cast<int>(glEnum));
  return fallback;
}

// The plist speaks of straight-alpha colours; our pictures and vertex colours are
// premultiplied, so a source factor of SRC_ALPHA would apply the alpha twice.
BlendFunc premultipliedBlend(const Reader& r) {
  BlendFunc b{factor(r.raw("blendFuncSource", 1), BlendFactor::One),
              factor(r.raw("blendFuncDestination", 0x0303), BlendFactor::OneMinusSrcAlpha)};
  if (b.src == BlendFactor::SrcAlpha) b.src = BlendFactor::One;
  return b;
}

}  // namespace

std::optional<Config> parsePlist(const std::string& xml, const std::string& file) {
  std::optional<Values> values = readDict(xml);
  if (!values) return std::nullopt;
  const Reader r{*values, file};
  Config c;
  c.textureFileName = values->count("textureFileName") ? (*values)["textureFileName"] : "";
  const double max = r.raw("maxParticles", 0), life = r.raw("particleLifespan", 0);
  if (!(max >= 1) || !(life > 0)) return std::nullopt;  // NaN fails here too
  c.maxParticles = static_cast<int>(r.held("maxParticles", 0, 1, kMaxParticles));
  c.life = r.range("particleLifespan", "particleLifespanVariance", 1e-3, kMaxSeconds);
  c.duration = r.num("duration", -1, -1, kMaxSeconds);
  c.emissionRate = r.has("emissionRate") ? r.num("emissionRate", 0, 0, kMaxEmissionRate)
                                         : std::min(static_cast<float>(kMaxEmissionRate),
                                                    c.maxParticles / c.life.base);
  c.angle = r.range("angle", "angleVariance");
  c.speed = r.range("speed", "speedVariance");
  c.gravity = {r.num("gravityx"), r.num("gravityy")};
  c.radialAccel = r.range("radialAcceleration", "radialAccelVariance");
  c.tangentialAccel = r.range("tangentialAcceleration", "tangentialAccelVariance");
  c.sourceVariance = {r.num("sourcePositionVariancex"), r.num("sourcePositionVariancey")};
  c.startSize = r.range("startParticleSize", "startParticleSizeVariance", 0, kMaxSize);
  c.finishSize = {r.num("finishParticleSize", -1, -1, kMaxSize),
                  r.num("finishParticleSizeVariance", 0, -kMaxSize, kMaxSize)};
  c.startSize.variance =
      std::clamp(c.startSize.variance, static_cast<float>(-kMaxSize), static_cast<float>(kMaxSize));
  c.maxParticles = withinCoverage(c, file);
  c.startSpin = r.range("rotationStart", "rotationStartVariance");
  c.endSpin = r.range("rotationEnd", "rotationEndVariance");
  c.startColor = {r.color("startColor", 0), r.color("startColorVariance", -1)};
  c.finishColor = {r.color("finishColor", 0), r.color("finishColorVariance", -1)};
  c.blend = premultipliedBlend(r);
  const double type = r.held("positionType", 0, 0, 2);
  c.positionType = type == 1   ? PositionType::Relative
                   : type == 2 ? PositionType::Grouped
                               : PositionType::Free;
  return c;
}

}  // namespace eng::particles
