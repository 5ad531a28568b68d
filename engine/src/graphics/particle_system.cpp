// Gravity-mode particle emitter: spawns particles at its emission rate while active, moves them
// by speed, gravity, radial and tangential acceleration, fades colour, size and spin over their
// life, and draws them as one batch of quads (one draw call per system).
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "graphics/particle_config.h"
#include "graphics/quad.h"

namespace eng {
namespace {

struct Particle {
  Vec2 pos;    // node space, relative to the emitter
  Vec2 start;  // where the emitter was when it was born (space depends on the position type)
  Vec2 dir;    // velocity
  float radialAccel = 0, tangentialAccel = 0;
  Color4F color, deltaColor;
  float size = 0, deltaSize = 0;
  float rotation = 0, deltaRotation = 0;
  float life = 0;
};

constexpr float kPi = 3.14159265358979f;

// Systems draw their randomness from their own generator, seeded in creation order from a
// start the application may set (ParticleSystem::seedRandom), so a run with one start replays
// the same bursts.
uint32_t& seedCounter() {
  static uint32_t seed = 20240601;
  return seed;
}

uint32_t nextSeed() {
  return seedCounter()++;
}

float clamp01(float x) {
  return std::clamp(x, 0.0f, 1.0f);
}

// The linear part of `t` undone (for moving a displacement into node space).
Vec2 unapplyLinear(const AffineTransform& t, Vec2 d) {
  AffineTransform linear = t;
  linear.tx = linear.ty = 0;
  return linear.inverse().apply(d);
}

}  // namespace

struct ParticleSystem::Impl {
  bool loaded = false;
  particles::Config config;
  SpriteFrame frame;
  std::vector<Particle> live;
  bool active = false;
  double elapsed = 0;
  double emitCounter = 0;
  std::mt19937 rng{nextSeed()};

  float random11() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng); }
  float vary(const particles::Range& r) { return r.base + r.variance * random11(); }
  Color4F varyColor(const particles::ColorRange& c) {
    return {clamp01(c.base.r + c.variance.r * random11()),
            clamp01(c.base.g + c.variance.g * random11()),
            clamp01(c.base.b + c.variance.b * random11()),
            clamp01(c.base.a + c.variance.a * random11())};
  }
  Particle spawn(Vec2 origin);
  void move(Particle& p, float dt) const;
};

Particle ParticleSystem::Impl::spawn(Vec2 origin) {
  const particles::Config& c = config;
  Particle p;
  p.life = std::max(0.0001f, vary(c.life));
  p.start = origin;
  p.pos = {c.sourceVariance.x * random11(), c.sourceVariance.y * random11()};
  const float angle = vary(c.angle) * kPi / 180.0f;
  const float speed = vary(c.speed);
  p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
  p.radialAccel = vary(c.radialAccel);
  p.tangentialAccel = vary(c.tangentialAccel);
  const Color4F from = varyColor(c.startColor), to = varyColor(c.finishColor);
  p.color = from;
  p.deltaColor = {(to.r - from.r) / p.life, (to.g - from.g) / p.life, (to.b - from.b) / p.life,
                  (to.a - from.a) / p.life};
  const float startSize = std::max(0.0f, vary(c.startSize));
  const float endSize = c.finishSize.base == -1 ? startSize : std::max(0.0f, vary(c.finishSize));
  p.size = startSize;
  p.deltaSize = (endSize - startSize) / p.life;
  const float spinFrom = vary(c.startSpin), spinTo = vary(c.endSpin);
  p.rotation = spinFrom;
  p.deltaRotation = (spinTo - spinFrom) / p.life;
  return p;
}

void ParticleSystem::Impl::move(Particle& p, float dt) const {
  const Vec2 radial = p.pos.normalized();
  const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAccel;
  const Vec2 accel = radial * p.radialAccel + tangential + config.gravity;
  p.dir += accel * dt;
  p.pos += p.dir * dt;
  p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
             p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
  p.size = std::max(0.0f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
}

ParticleSystem::ParticleSystem() : impl_(std::make_unique<Impl>()) {}

void ParticleSystem::seedRandom(uint32_t seed) {
  seedCounter() = seed;
}
ParticleSystem::~ParticleSystem() = default;

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
  auto system = std::make_shared<ParticleSystem>();
  std::optional<std::string> text =
      plistFile.empty() ? std::nullopt : director().getFileSystem().readText(plistFile);
  std::optional<particles::Config> config =
      text ? particles::parsePlist(*text, plistFile) : std::nullopt;
  if (!config) {
    log("particle file unreadable: %s", plistFile.c_str());
    return system;  // inactive with no particles: finished from the start
  }
  Impl& m = *system->impl_;
  m.config = *config;
  m.loaded = true;
  m.frame = director().getTextureCache().getFrame(m.config.textureFileName);
  system->resetSystem();
  return system;
}

void ParticleSystem::resetSystem() {
  Impl& m = *impl_;
  m.live.clear();
  m.elapsed = 0;
  m.emitCounter = 0;
  m.active = m.loaded;
}

void ParticleSystem::stopSystem() {
  impl_->active = false;
}
bool ParticleSystem::isActive() const {
  return impl_->active;
}
int ParticleSystem::getParticleCount() const {
  return static_cast<int>(impl_->live.size());
}
float ParticleSystem::getDuration() const {
  return impl_->loaded ? impl_->config.duration : 0.0f;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::update(float dt) {
  Impl& m = *impl_;
  if (m.active) {
    const particles::Config& c = m.config;
    const Vec2 origin = c.positionType == particles::PositionType::Free
                            ? getNodeToWorldTransform().apply(Vec2{})
                        : c.positionType == particles::PositionType::Relative ? getPosition()
                                                                              : Vec2{};
    // Whole particles due this frame, never more than the pool has room for (a long frame
    // must not turn into a count past any integer).
    m.emitCounter += static_cast<double>(dt) * c.emissionRate;
    const double due = std::floor(m.emitCounter);
    m.emitCounter -= due;
    const double room = static_cast<double>(c.maxParticles) - static_cast<double>(m.live.size());
    const int spawns = static_cast<int>(std::clamp(due, 0.0, std::max(room, 0.0)));
    for (int i = 0; i < spawns; ++i) m.live.push_back(m.spawn(origin));
    m.elapsed += dt;
    if (c.duration >= 0 && m.elapsed >= c.duration) m.active = false;
  }
  for (size_t i = 0; i < m.live.size();) {
    Particle& p = m.live[i];
    p.life -= dt;
    if (p.life <= 0) {
      p = m.live.back();
      m.live.pop_back();
      continue;
    }
    m.move(p, dt);
    ++i;
  }
  // Last thing in the call: removing may drop the parent's reference to this system.
  if (autoRemove_ && !m.active && m.live.empty() && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world) {
  Impl& m = *impl_;
  if (!m.frame.valid() || m.live.empty() || getOpacity() == 0) return;
  const Size ts = m.frame.texture->contentSize();
  const Rect& r = m.frame.rect;
  const float u0 = r.getMinX() / ts.width, u1 = r.getMaxX() / ts.width;
  const float vTop = r.getMinY() / ts.height, vBottom = r.getMaxY() / ts.height;
  const Rect shown = quad::trimmedShare(m.frame);
  const Vec2 here =
      m.config.positionType == particles::PositionType::Free ? world.apply(Vec2{}) : getPosition();
  const AffineTransform& moved =
      m.config.positionType == particles::PositionType::Free ? world : getNodeToParentTransform();
  for (const Particle& p : m.live) {
    // Free and relative particles stay where they were born while the emitter moves on.
    Vec2 at = p.pos;
    if (m.config.positionType != particles::PositionType::Grouped)
      at -= unapplyLinear(moved, here - p.start);
    const float half = p.size * 0.5f, rad = p.rotation * kPi / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    auto corner = [&](float x, float y) {  // clockwise spin, y up
      return world.apply(at + Vec2{x * cs + y * sn, -x * sn + y * cs});
    };
    const Color4B c = quad::tint(getColor(), getOpacity(),
                                 {static_cast<uint8_t>(std::lround(clamp01(p.color.r) * 255)),
                                  static_cast<uint8_t>(std::lround(clamp01(p.color.g) * 255)),
                                  static_cast<uint8_t>(std::lround(clamp01(p.color.b) * 255)),
                                  static_cast<uint8_t>(std::lround(clamp01(p.color.a) * 255))});
    // The particle's square is the picture's original box; its trimmed rect covers `shown` of it.
    const float x0 = -half + shown.getMinX() * p.size, x1 = -half + shown.getMaxX() * p.size;
    const float y0 = -half + shown.getMinY() * p.size, y1 = -half + shown.getMaxY() * p.size;
    const Vec2 bl = corner(x0, y0), br = corner(x1, y0);
    const Vec2 tl = corner(x0, y1), tr = corner(x1, y1);
    const Vertex quad[4] = {{bl.x, bl.y, u0, vBottom, c.r, c.g, c.b, c.a},
                            {br.x, br.y, u1, vBottom, c.r, c.g, c.b, c.a},
                            {tl.x, tl.y, u0, vTop, c.r, c.g, c.b, c.a},
                            {tr.x, tr.y, u1, vTop, c.r, c.g, c.b, c.a}};
    renderer.drawQuad(m.frame.texture.get(), quad, m.config.blend);
  }
}

}  // namespace eng
