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
// Unknown keys are ignored; numeric keys that are absent read as 0.
#include "graphics/particle_config.h"

#include <cstdlib>
#include <map>
#include <pugixml.hpp>

namespace eng::particles {
namespace {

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

struct Reader {
  const Values& v;
  float num(const char* key, float fallback = 0) const {
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    char* end = nullptr;
    float x = std::strtof(it->second.c_str(), &end);
    return end == it->second.c_str() ? fallback : x;
  }
  Range range(const char* key, const char* variance) const { return {num(key), num(variance)}; }
  Color4F color(const std::string& prefix) const {
    return {num((prefix + "Red").c_str()), num((prefix + "Green").c_str()),
            num((prefix + "Blue").c_str()), num((prefix + "Alpha").c_str())};
  }
  bool has(const char* key) const { return v.count(key) != 0; }
};

BlendFactor factor(float glEnum, BlendFactor fallback) {
  int e = static_cast<int>(glEnum);
  if (e == 0 || e == 1 || (e >= 0x0300 && e <= 0x0307)) return static_cast<BlendFactor>(e);
  return fallback;
}

// The plist speaks of straight-alpha colours; our pictures and vertex colours are
// premultiplied, so a source factor of SRC_ALPHA would apply the alpha twice.
BlendFunc premultipliedBlend(const Reader& r) {
  BlendFunc b{factor(r.num("blendFuncSource", 1), BlendFactor::One),
              factor(r.num("blendFuncDestination", 0x0303), BlendFactor::OneMinusSrcAlpha)};
  if (b.src == BlendFactor::SrcAlpha) b.src = BlendFactor::One;
  return b;
}

}  // namespace

std::optional<Config> parsePlist(const std::string& xml) {
  std::optional<Values> values = readDict(xml);
  if (!values) return std::nullopt;
  const Reader r{*values};
  Config c;
  c.textureFileName = values->count("textureFileName") ? (*values)["textureFileName"] : "";
  c.maxParticles = static_cast<int>(r.num("maxParticles"));
  c.life = r.range("particleLifespan", "particleLifespanVariance");
  if (c.maxParticles <= 0 || c.life.base <= 0) return std::nullopt;
  c.duration = r.num("duration", -1);
  c.emissionRate = r.has("emissionRate") ? r.num("emissionRate") : c.maxParticles / c.life.base;
  c.angle = r.range("angle", "angleVariance");
  c.speed = r.range("speed", "speedVariance");
  c.gravity = {r.num("gravityx"), r.num("gravityy")};
  c.radialAccel = r.range("radialAcceleration", "radialAccelVariance");
  c.tangentialAccel = r.range("tangentialAcceleration", "tangentialAccelVariance");
  c.sourceVariance = {r.num("sourcePositionVariancex"), r.num("sourcePositionVariancey")};
  c.startSize = r.range("startParticleSize", "startParticleSizeVariance");
  c.finishSize = {r.num("finishParticleSize", -1), r.num("finishParticleSizeVariance")};
  c.startSpin = r.range("rotationStart", "rotationStartVariance");
  c.endSpin = r.range("rotationEnd", "rotationEndVariance");
  c.startColor = {r.color("startColor"), r.color("startColorVariance")};
  c.finishColor = {r.color("finishColor"), r.color("finishColorVariance")};
  c.blend = premultipliedBlend(r);
  int type = static_cast<int>(r.num("positionType"));
  c.positionType = type == 1   ? PositionType::Relative
                   : type == 2 ? PositionType::Grouped
                               : PositionType::Free;
  return c;
}

}  // namespace eng::particles
