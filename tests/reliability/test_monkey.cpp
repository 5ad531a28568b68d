// The short monkey: a few thousand random events over every scene, with the progress checked
// after each one (the long run under the asan preset is tools/monkey-long.sh).
#include <gtest/gtest.h>

#include <cstdlib>

#include "reliability/monkey/monkey.h"

namespace {

long eventsToRun() {
  const char* asked = std::getenv("WEDDING_MONKEY_EVENTS");
  return asked ? std::atol(asked) : 10000;
}

TEST(Monkey, RandomEventsNeverCrashOrLowerTheProgress) {
  wedding::MonkeyOptions options;
  options.seed = 20261224;
  options.events = eventsToRun();
  options.segment = options.events / 11 + 1;  // every saved progress from 1 to 11 once
  const wedding::MonkeyReport report = wedding::RunMonkey(options);
  EXPECT_EQ(report.events, options.events);
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  for (const auto& [scene, n] : report.scenes) std::printf("  scene %-16s %ld\n", scene.c_str(), n);
  std::printf("%ld events, %.0f per second\n", report.events, report.events / report.seconds);
  EXPECT_GT(report.scenes.count("LevelScreen"), 0u);
}

}  // namespace
