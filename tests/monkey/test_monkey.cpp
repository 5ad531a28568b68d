// The short monkey: random events over every scene with the progress and the running scene
// checked after each one (the long run under the asan preset is tools/monkey-long.sh).
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/monkey/monkey.h"
#include "tests/monkey/monkey_trip.h"

namespace {

// A sanitizer build runs several times slower: fewer events keep the test within its minute.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr long kShortRun = 800;
#else
constexpr long kShortRun = 1500;
#endif

long eventsToRun() {
  const char* asked = std::getenv("WEDDING_MONKEY_EVENTS");
  return asked ? std::atol(asked) : kShortRun;
}

TEST(Monkey, RandomEventsNeverCrashOrLowerTheProgressInAnyScene) {
  wedding::MonkeyOptions options;
  options.seed = 20261224;
  options.events = eventsToRun();
  options.segment = options.events / 11 + 1;    // every saved progress from 1 to 11 once
  options.tripEvery = options.events / 40 + 1;  // every level a few times over
  const wedding::MonkeyReport report = wedding::RunMonkey(options);
  EXPECT_EQ(report.events, options.events);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
  for (const auto& [scene, n] : report.scenes)
    std::printf("  scene %-28s %6ld  %5.1f %%\n", scene.c_str(), n, 100.0 * n / report.events);
  for (const auto& [kind, n] : report.kinds) std::printf("  event %-26s %ld\n", kind.c_str(), n);
  std::printf("%ld events, %.0f per second, a frame drawn after each, peak RSS %ld MiB\n",
              report.events, report.events / report.seconds, report.peakRssKiB / 1024);
  EXPECT_TRUE(report.scenes.count("LevelScreen"));
  EXPECT_TRUE(report.scenes.count("MainScreen"));
  // Every activity gets at least 5 % of the events.
  for (int level = 1; level <= 10; ++level) {
    const auto it = report.scenes.find(wedding::monkey::LevelSceneName(level) + " level " +
                                       std::to_string(level));
    ASSERT_NE(it, report.scenes.end()) << "no event in level " << level;
    EXPECT_GE(it->second * 20, report.events) << "level " << level << ": " << it->second;
  }
}

}  // namespace
