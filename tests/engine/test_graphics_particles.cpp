// Particle systems from plist files: emission over the duration, removal when finished, one
// draw call per system, and files that can't be read.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "graphics/particle_config.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using graphics_test::GraphicsTest;

// A burst of `max` particles over `duration` seconds, living `life` seconds, falling with
// gravity; every other key of the format at 0.
std::string burstPlist(int max, double duration, double life) {
  // No emissionRate key is written, so the rate follows from the pool and the lifespan: 30
  // particles over 0.5 s give 60 a second. A duration of -1 makes the system endless.
  std::ostringstream s;
  s << R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>textureFileName</key><string>dot.png</string>
<key>maxParticles</key><integer>)"
    << max << R"(</integer>
<key>duration</key><real>)"
    << duration << R"(</real>
<key>particleLifespan</key><real>)"
    << life << R"(</real>
<key>particleLifespanVariance</key><real>0</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>30</real>
<key>speed</key><real>40</real><key>speedVariance</key><real>10</real>
<key>gravityx</key><real>0</real><key>gravityy</key><real>-50</real>
<key>startParticleSize</key><real>6</real><key>finishParticleSize</key><real>-1</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
<key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>0</real>
<key>blendFuncSource</key><integer>770</integer>
<key>blendFuncDestination</key><integer>771</integer>
<key>positionType</key><integer>0</integer>
</dict></plist>
)";
  return s.str();
}

class ParticleTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // burstPlist names this picture as its texture, so it has to be there before a test creates a
    // system.
    writePicture("dot.png", graphics_test::solid(8, 8, {255, 255, 255, 255}));
  }
};

TEST_F(ParticleTest, BurstEmitsForItsDurationThenRemovesItselfWhenTheLastParticleDies) {
  writeFile("burst.plist", burstPlist(30, 0.25, 0.5));
  // The scene lets go of the system when it removes itself. This pointer keeps it alive, so the
  // parent and the particle count can still be read afterwards.
  auto keep = eng::ParticleSystem::create("burst.plist");  // watch it leave the scene
  auto* burst = scene_->addChild(keep);
  burst->setAutoRemoveOnFinish(true);
  burst->setPosition(50, 50);
  EXPECT_FLOAT_EQ(burst->getDuration(), 0.25f);
  driver_->step(6);  // 0.1 s at 60 particles per second (30 particles / 0.5 s life)
  EXPECT_TRUE(burst->isActive());
  EXPECT_NEAR(burst->getParticleCount(), 6, 1);
  driver_->step(12);  // 0.3 s: emission over
  EXPECT_FALSE(burst->isActive());
  // Emission has ended, but the first particles are about 0.3 s old and live 0.5 s. The system has
  // to stay in the scene until its last particle is gone, even with auto removal on.
  EXPECT_GT(burst->getParticleCount(), 0);
  EXPECT_EQ(keep->getParent(), scene_.get());
  // That makes 48 steps, or 0.8 s, just past the latest possible death at 0.25 + 0.5 = 0.75 s.
  driver_->step(30);  // the last particle was born before 0.25 s and lives 0.5 s
  EXPECT_EQ(keep->getParent(), nullptr);
  EXPECT_EQ(keep->getParticleCount(), 0);
}

TEST_F(ParticleTest, EndlessSystemKeepsItsPoolFullAndDrawsInOneCall) {
  writeFile("endless.plist", burstPlist(40, -1, 1.0));
  auto system = eng::ParticleSystem::create("endless.plist");
  scene_->addChild(system);
  system->setAutoRemoveOnFinish(true);
  system->setPosition(50, 50);
  // 2.5 s is well past the first second, in which the pool fills at 40 particles a second and none
  // dies yet.
  driver_->step(150);
  EXPECT_TRUE(system->isActive());
  EXPECT_NEAR(system->getParticleCount(), 40, 1);  // as many are born as die each frame
  // Auto removal is on, yet an endless system never counts as finished by itself.
  EXPECT_EQ(system->getParent(), scene_.get());
  frame();
  EXPECT_EQ(eng::director().getRenderer().stats().drawCalls, 1);
  EXPECT_EQ(eng::director().getRenderer().stats().quads, system->getParticleCount());
  // Stopping ends the births and lets the living particles play out. 62 steps are 1.03 s, just
  // over their life of 1 s.
  system->stopSystem();
  driver_->step(62);
  EXPECT_EQ(system->getParticleCount(), 0);
  EXPECT_EQ(system->getParent(), nullptr);  // stopped and empty: finished
}

TEST_F(ParticleTest, ParticlesRiseThenFallUnderGravityAroundTheEmitter) {
  // The rate is 200 / 2.0 = 100 a second, so 0.05 s of emission gives about five particles, all of
  // nearly the same age.
  writeFile("burst.plist", burstPlist(200, 0.05, 2.0));
  auto* burst = scene_->addChild(eng::ParticleSystem::create("burst.plist"));
  burst->setPosition(50, 20);
  driver_->step(30);  // 0.5 s: still rising (40 up, -50 gravity)
  auto brightRows = [&](const eng::Image& shot, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 100; ++x) n += at(shot, x, y).r > 60;
    return n;
  };
  // A particle sent straight up at 40 is near 20 + 40 * 0.5 - 25 * 0.25 = 33.75 after 0.5 s, and
  // the fastest, at 50, near 38.75. Rows 25 to 50 must therefore show some and rows from 60 up
  // none.
  eng::Image early = frame();
  EXPECT_GT(brightRows(early, 25, 50), 0);
  EXPECT_EQ(brightRows(early, 60, 100), 0);
}

TEST_F(ParticleTest, TheSeedDecidesTheBurstsOfTheSystemsCreatedAfterIt) {
  writeFile("burst.plist", burstPlist(200, 0.05, 2.0));
  auto shoot = [&](uint32_t seed) {
    // The seed has to be set before the system is created, as it governs the systems created after
    // it.
    eng::ParticleSystem::seedRandom(seed);
    auto* burst = scene_->addChild(eng::ParticleSystem::create("burst.plist"));
    burst->setPosition(50, 20);
    driver_->step(20);
    eng::Image shot = frame();
    // Left in the scene, this burst would show in the next shot too, and two shots of one seed
    // would differ.
    burst->removeFromParent();
    return shot.pixels;
  };
  // The three shots run from left to right, so the repeat of seed 7 follows a burst that has
  // already used random numbers. Equal pixels show that seeding starts the sequence afresh.
  const auto first = shoot(7), again = shoot(7), other = shoot(8);
  EXPECT_TRUE(first == again) << "one seed, two different bursts";
  EXPECT_FALSE(first == other) << "another seed, the same burst";
}

struct BadPlist {
  const char* name;
  const char* bytes;  // nullptr: no file
};

class BadPlists : public ParticleTest, public ::testing::WithParamInterface<BadPlist> {};

// An unreadable file still yields a system that can be used, not a null pointer, so callers may
// add it to a scene without a check. It is inactive and empty, which counts as finished. A
// well-formed plist without keys is refused in the same way as a missing file.
TEST_P(BadPlists, LogAndGiveAFinishedSystemThatRemovesItself) {
  if (GetParam().bytes) writeFile(GetParam().name, GetParam().bytes);
  auto system = eng::ParticleSystem::create(GetParam().name);
  EXPECT_EQ(countLogged(std::string("particle file unreadable: ") + GetParam().name), 1);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 0);
  system->setAutoRemoveOnFinish(true);
  scene_->addChild(system);
  driver_->step(2);
  EXPECT_EQ(system->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPlists,
                         ::testing::Values(BadPlist{"missing.plist", nullptr},
                                           BadPlist{"garbage.plist", "<plist><dict><key>maxPart"},
                                           BadPlist{"empty.plist", "<plist><dict></dict></plist>"}),
                         [](const auto& info) {
                           // The dot of the file name is not allowed in a test name; the first
                           // three letters, mis, gar and emp, stay distinct.
                           return std::string(info.param.name).substr(0, 3);
                         });

}  // namespace

namespace {

// One key of the burst replaced by a hostile value.
std::string burstWith(const std::string& key, const std::string& value) {
  std::string plist = burstPlist(30, 0.25, 0.5);
  // The closing tag is part of the search, so particleLifespan does not match
  // particleLifespanVariance.
  const std::string tag = "<key>" + key + "</key>";
  const size_t at = plist.find(tag);
  if (at == std::string::npos) {
    // A key that burstPlist leaves out, such as emissionRate, goes in just before the end of the
    // dictionary.
    plist.insert(plist.find("</dict>"), tag + "<real>" + value + "</real>\n");
  } else {
    // The value's own tag is kept and just its text replaced. In
    // <key>maxParticles</key><integer>30</integer>, open is the index of the 3 and the next < lies
    // two further on, so 30 makes way for the new value.
    const size_t open = plist.find('>', at + tag.size()) + 1;
    plist.replace(open, plist.find('<', open) - open, value);
  }
  return plist;
}

struct HostileKey {
  const char* name;
  const char* key;
  const char* value;
  const char* line;  // the clamp line ("" when the file is refused as a whole)
};

class HostileParticleKeys : public ParticleTest,
                            public ::testing::WithParamInterface<HostileKey> {};

// Whatever the numbers, the pool stays bounded, nothing overflows a cast and a line names the
// file and the key.
TEST_P(HostileParticleKeys, AreClampedWithALineAndThePoolStaysBounded) {
  const HostileKey& c = GetParam();
  writeFile("hostile.plist", burstWith(c.key, c.value));
  auto keep = eng::ParticleSystem::create("hostile.plist");
  scene_->addChild(keep);
  driver_->step(30);
  EXPECT_LE(keep->getParticleCount(), 5000);
  // An empty line in the table marks a file that is refused, which logs the general message
  // instead of one naming the key.
  if (*c.line) {
    EXPECT_TRUE(logged(std::string("particle file hostile.plist: ") + c.line)) << c.line;
  } else {
    EXPECT_TRUE(logged("particle file unreadable: hostile.plist"));
  }
}

// A lifespan that is not a number refuses the whole file, while the same value as its variance is
// just clamped. Some entries give only the start of the message, enough to name the key and the
// value as printed.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileParticleKeys,
    ::testing::Values(
        HostileKey{"HugePool", "maxParticles", "2000000000",
                   "maxParticles 2e+09 is outside 1..5000; using 5000"},
        HostileKey{"PoolPastAnyInt", "maxParticles", "1e20", "maxParticles 1e+20 is outside"},
        HostileKey{"HugeRate", "emissionRate", "1e30", "emissionRate 1e+30 is outside 0..10000"},
        HostileKey{"NanLife", "particleLifespan", "nan", ""},
        HostileKey{"NanVariance", "particleLifespanVariance", "nan",
                   "particleLifespanVariance nan is outside"},
        HostileKey{"EndlessSize", "startParticleSize", "1e38", "startParticleSize 1e+38"},
        HostileKey{"FarPositionType", "positionType", "-1e30", "positionType -1e+30"},
        HostileKey{"LongDuration", "duration", "1e12", "duration 1e+12 is outside -1..3600"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, HugePoolAndRateStayWithinTheCap) {
  std::string plist = burstWith("maxParticles", "2000000000");
  const size_t rate = plist.find("</dict>");
  // Both limits are tried in one file: a pool far beyond 5000 together with a rate far beyond
  // 10000.
  plist.insert(rate, "<key>emissionRate</key><real>1e9</real>\n");
  writeFile("flood.plist", plist);
  auto flood = eng::ParticleSystem::create("flood.plist");
  scene_->addChild(flood);
  driver_->step(60);
  EXPECT_LE(flood->getParticleCount(), 5000);
}

// Thousands of particles as large as the window living an hour would cost seconds a frame in
// fill: the pool is held to what covers four design frames, with a line; the game's own effects
// are far inside that and keep their pools.
TEST_F(ParticleTest, APoolThatWouldCoverTheWindowManyTimesIsHeldToTheCoverageCap) {
  std::string plist = burstPlist(5000, -1, 3600);
  // The first value of 6 is startParticleSize, and 14 is the length of the text replaced. Another
  // value of 6 written earlier by burstPlist would be hit instead.
  plist.replace(plist.find("<real>6</real>"), 14, "<real>4096</real>");
  writeFile("huge.plist", plist);
  auto huge = eng::ParticleSystem::create("huge.plist");
  scene_->addChild(huge);
  driver_->step(120);
  EXPECT_LE(huge->getParticleCount(), 2);  // 1136-unit particles: two fit four frames
  // The message speaks of 1136 units though the file says 4096: the size is clamped first, and the
  // coverage is worked out from the clamped size.
  EXPECT_TRUE(logged("particle file huge.plist: 5000 particles of up to 1136 units would cover"));
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(WEDDING_ASSET_DIR) + "/Particles")) {
    if (entry.path().extension() != ".plist") continue;
    std::ifstream in(entry.path());
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Parsing alone is enough to bring out the messages about a file, so no system is created. The
    // file's name is passed along because the check below looks for it in the log.
    const auto config = eng::particles::parsePlist(xml, entry.path().filename().string());
    ASSERT_TRUE(config.has_value()) << entry.path();
    EXPECT_FALSE(logged("particle file " + entry.path().filename().string())) << entry.path();
  }
}

}  // namespace
