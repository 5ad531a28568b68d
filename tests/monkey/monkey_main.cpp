// The long monkey: `monkey --events N --seed S [--seconds S] [--size WxH] [--verbose]`. Prints the
// events per second as it goes and at the end, the events spent in each scene and of each kind,
// and every problem; exits 1 on one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/monkey/monkey.h"

int main(int argc, char** argv) {
  wedding::MonkeyOptions options;
  options.events = 1000000;
  options.tripEvery = 100;  // each level in turn every thousand events: every one gets its share
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--events" && value) {
      options.events = std::atol(argv[++i]);
    } else if (arg == "--seed" && value) {
      options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--segment" && value) {
      options.segment = std::atol(argv[++i]);
    } else if (arg == "--seconds" && value) {
      options.seconds = std::atof(argv[++i]);
    } else if (arg == "--trip-every" && value) {
      options.tripEvery = std::atol(argv[++i]);
    } else if (arg == "--size" && value &&
               std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) == 2) {
    } else if (arg == "--draw-every-frame") {
      options.drawEveryFrame = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else {
      std::fprintf(
          stderr,
          "usage: monkey [--events N] [--seed S] [--segment N] [--trip-every N] [--seconds S]\n"
          "              [--size WxH] [--draw-every-frame] [--verbose]\n");
      return 2;
    }
  }
  options.progressEvery = 2000;
  options.onProgress = [&options](const wedding::MonkeyReport& so_far) {
    std::printf("monkey so far: %ld events in %.0f s, %.1f events per second, seed %u\n",
                so_far.events, so_far.seconds, so_far.events / so_far.seconds, options.seed);
    std::fflush(stdout);
  };
  const wedding::MonkeyReport report = wedding::RunMonkey(options);
  std::printf("monkey: %ld events in %.0f s, %.1f events per second, seed %u\n", report.events,
              report.seconds, report.events / (report.seconds > 0 ? report.seconds : 1),
              options.seed);
  for (const auto& [scene, n] : report.scenes)
    std::printf("  scene %-28s %8ld  %5.1f %%\n", scene.c_str(), n,
                100.0 * n / (report.events > 0 ? report.events : 1));
  for (const auto& [kind, n] : report.kinds) std::printf("  event %-16s %ld\n", kind.c_str(), n);
  for (const auto& [scene, n] : report.stuckIn)
    std::printf("  stuck in %s %ld\n", scene.c_str(), n);
  std::printf("  peak RSS %ld MiB\n", report.peakRssKiB / 1024);
  for (const auto& problem : report.problems) std::printf("PROBLEM %s\n", problem.c_str());
  return report.problems.empty() ? 0 : 1;
}
