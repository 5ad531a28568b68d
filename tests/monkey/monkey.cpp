#include "tests/monkey/monkey.h"

#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "app/app_delegate.h"
#include "core/globals.h"
#include "core/random.h"
#include "engine/director.h"
#include "engine/log.h"
#include "headless/headless.h"
#include "host/host_bridge.h"
#include "host/host_channel.h"
#include "host/recording_channel.h"
#include "overlay/activity_overlay.h"
#include "tests/monkey/monkey_trip.h"

namespace wedding {
namespace {

namespace fs = std::filesystem;

// Window points of what the running scene shows: visible nodes with a picture-sized box.
void collectTargets(const eng::Node* node, eng::Vec2 window, std::vector<eng::Vec2>& out) {
  if (!node->isVisible() || node->getOpacity() == 0) return;
  const eng::Size size = node->getContentSize();
  if (size.width > 4 && size.height > 4 && size.width < window.x && size.height < window.y) {
    const eng::Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
    if (centre.x > 0 && centre.y > 0 && centre.x < window.x && centre.y < window.y)
      out.push_back(centre);
  }
  for (const auto& child : node->getChildren()) collectTargets(child.get(), window, out);
}

class Game {
 public:
  Game(const MonkeyOptions& o, long segment) : options(o) {
    char pattern[] = "/tmp/wedding-monkey-XXXXXX";
    dataDir = mkdtemp(pattern) ? pattern : "/tmp/wedding-monkey";
    // A player with a saved game: the progress runs through 1..11 from segment to segment.
    const int progress = 1 + static_cast<int>((o.seed + segment) % 11);
    std::ofstream(dataDir + "/store.json")
        << "{\"isFirstTime\": true, \"UnlockLevel\": " << progress << "}\n";
    start(segment);
  }
  // A new process start on the same folder: after a quit, or where touches lead nowhere.
  void start(long segment) {
    driver.reset();
    resetGlobals();
    HostBridge::clearAlerts();
    host = std::make_shared<RecordingChannel>();
    host->setInterstitialReady(segment % 2 == 1);  // every other game shows the loading scene
    setHostChannel(host);
    eng::headless::Options ho;
    ho.width = options.width;
    ho.height = options.height;
    ho.writablePath = dataDir;
    ho.drawEveryFrame = options.drawEveryFrame;
    driver = std::make_unique<eng::headless::Driver>(ho);
    seedRandom(options.seed * 7919u + static_cast<uint32_t>(segment) + starts++);
    gameStartEntry();
    driver->launch(*currentApp());
    driver->step(1);
  }
  ~Game() {
    driver.reset();
    setHostChannel(nullptr);
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const MonkeyOptions& options;
  std::string dataDir;
  std::shared_ptr<RecordingChannel> host;
  std::unique_ptr<eng::headless::Driver> driver;
  uint32_t starts = 0;
};

std::string sceneName();

class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& o) : options(o), random(o.seed), trips(o.seed % 10) {}

  void event(Game& game, MonkeyReport& report) {
    eng::headless::Driver& d = *game.driver;
    const int roll = static_cast<int>(random() % 100);
    const bool alertOpen = !game.host->openAlertIds().empty();
    // Time outside the activities is short: the menus are a few taps of a player's session,
    // and every activity gets its share of the events.
    outside = inActivity() ? 0 : outside + 1;
    if ((options.tripEvery > 0 && report.events % options.tripEvery == options.tripEvery - 1) ||
        outside > kMostEventsOutside) {
      outside = 0;
      trip(game, report);
    } else if (alertOpen && roll < 60) {
      const bool yes = random() % 2 == 0;
      game.host->dismissLastAlert(yes ? -1 : -2);
      count(report, yes ? "alert yes" : "alert no");
    } else if (roll < 40) {
      const eng::Vec2 p = point(game);
      d.tap(p.x, p.y);
      count(report, "tap");
    } else if (roll < 65) {
      const eng::Vec2 a = point(game), b = point(game);
      d.drag(a.x, a.y, b.x, b.y, 0.05 + (random() % 50) / 100.0);
      count(report, "drag");
    } else if (roll < 78) {
      d.step(1 + static_cast<int>(random() % 90));
      count(report, "wait");
    } else if (roll < 85) {
      d.back();
      count(report, "back");
    } else if (roll < 88) {
      d.enterBackground();
      d.step(static_cast<int>(random() % 20));
      d.enterForeground();
      d.step(1);
      count(report, "pause and resume");
    } else if (roll < 94) {
      const bool reward = random() % 3 != 0;
      if (reward && game.host->grantLastReward("video")) count(report, "reward");
      if (!reward) count(report, "no reward");
      d.step(1);
    } else {
      // Host answers out of turn: a dismissal of nothing, a reward nobody asked for.
      game.host->dismissLastAlert(random() % 2 ? -1 : 7);
      game.host->grantLastReward(random() % 2 ? "video" : "UnlockLevel");
      d.step(1);
      count(report, "stray host answer");
    }
  }

  // Now and then the monkey goes to a level the way a player does, so that every
  // level gets its share of events whatever the taps happen to open.
  void trip(Game& game, MonkeyReport& report) {
    // The level that has had the fewest events so far (the first of them in turn from the
    // seed), so every activity keeps its share whatever the taps did in between.
    int level = 0;
    long fewest = -1;
    for (int k = 0; k < 10; ++k) {
      const int candidate = 1 + static_cast<int>((trips + k) % 10);
      const auto it = report.scenes.find(monkey::LevelSceneName(candidate) + " level " +
                                         std::to_string(candidate));
      const long events = it == report.scenes.end() ? 0 : it->second;
      if (fewest < 0 || events < fewest) {
        fewest = events;
        level = candidate;
      }
    }
    ++trips;
    switch (monkey::TravelToLevel(*game.driver, *game.host, level)) {
      case monkey::TripEnd::Arrived:
        return count(report, "trip");
      case monkey::TripEnd::Stuck:
        // Touches lead nowhere from here: a player would start the game again.
        ++report.stuckIn[sceneName()];
        if (options.verbose) std::fprintf(stderr, "monkey: stuck in %s\n", sceneName().c_str());
        game.start(report.events);
        return count(report, "trip stuck, game started again");
      case monkey::TripEnd::LevelScreenOnly:
        if (options.verbose)
          std::fprintf(stderr, "monkey: the trip to level %d ended in %s\n", level,
                       sceneName().c_str());
        return count(report, "trip short of the level");
    }
  }

  // Where the things to touch are: on a node the scene shows, on the lower panel of tools and
  // items, in the middle where the bride is, or anywhere at all.
  eng::Vec2 point(Game& game) {
    const float w = static_cast<float>(options.width), h = static_cast<float>(options.height);
    const int where = static_cast<int>(random() % 100);
    if (where < 35) {
      std::vector<eng::Vec2> targets;
      if (eng::Scene* scene = eng::director().getRunningScene())
        collectTargets(scene, {designSize.width, designSize.height}, targets);
      if (!targets.empty()) {
        const eng::Vec2 t = targets[random() % targets.size()];
        return {t.x * w / designSize.width, (designSize.height - t.y) * h / designSize.height};
      }
    }
    (void)game;
    if (where < 60) return {uniform(0, w), uniform(h * 0.72f, h)};
    if (where < 80) return {uniform(w * 0.2f, w * 0.8f), uniform(h * 0.25f, h * 0.75f)};
    return {uniform(0, w), uniform(0, h)};
  }

  static bool inActivity();

  float uniform(float from, float to) {
    return std::uniform_real_distribution<float>(from, to - 1)(random);
  }

  void count(MonkeyReport& report, const char* kind) {
    ++report.kinds[kind];
    if (options.verbose) std::fprintf(stderr, "monkey: event %ld %s\n", report.events, kind);
  }

 private:
  const MonkeyOptions& options;
  static constexpr int kMostEventsOutside = 12;
  std::mt19937 random;
  uint32_t trips = 0;
  int outside = 0;  // events in a row outside the activities
};

bool IsActivity(const std::string& scene) {
  for (int level = 1; level <= 10; ++level)
    if (monkey::LevelSceneName(level) == scene) return true;
  return false;
}

bool Monkey::inActivity() {
  eng::Scene* scene = eng::director().getRunningScene();
  return scene && IsActivity(scene->getName());
}

// The running scene, with the level an activity plays ("MehndiView level 6").
std::string sceneName() {
  eng::Scene* scene = eng::director().getRunningScene();
  if (!scene) return "(none)";
  const std::string name = scene->getName();
  return IsActivity(name) ? name + " level " + std::to_string(monkey::RunningLevel(scene)) : name;
}

// What a player could see go wrong after an event (empty when nothing did): the progress fell
// or left 1..11, no scene runs, or an activity runs without its overlay or for another level.
std::string checkAfterEvent(int& highest) {
  const int progress = eng::director().getStore().getIntegerForKey("UnlockLevel");
  if (progress < highest || progress < 1 || progress > 11)
    return "UnlockLevel " + std::to_string(highest) + " became " + std::to_string(progress);
  highest = progress;
  eng::Scene* scene = eng::director().getRunningScene();
  if (!scene) return "no scene runs";
  const std::string name = scene->getName();
  if (!IsActivity(name)) return "";
  const ActivityOverlay* overlay = monkey::FindOverlay(scene);
  if (!overlay || !overlay->menuButton() || !overlay->nextButton())
    return name + " runs without its overlay";
  const int level = monkey::RunningLevel(scene);
  if (monkey::LevelSceneName(level) != name)
    return name + " runs for level " + std::to_string(level);
  return "";
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The run goes on while events, time and patience for problems last.
bool GoesOn(const MonkeyOptions& options, const MonkeyReport& report, Clock::time_point start) {
  return report.events < options.events && report.problems.size() < 20 &&
         (options.seconds <= 0 || SecondsSince(start) < options.seconds);
}

void runSegment(const MonkeyOptions& options, long segment, Monkey& monkey, MonkeyReport& report,
                Clock::time_point start) {
  Game game(options, segment);
  int highest = eng::director().getStore().getIntegerForKey("UnlockLevel");
  std::string lastProblem;
  const long end = std::min(options.events, report.events + options.segment);
  for (; report.events < end && GoesOn(options, report, start); ++report.events) {
    if (options.onProgress && options.progressEvery > 0 && report.events > 0 &&
        report.events % options.progressEvery == 0) {
      report.seconds = SecondsSince(start);
      options.onProgress(report);
    }
    monkey.event(game, report);
    if (options.drawEachEvent && !options.drawEveryFrame) eng::director().drawCurrentFrame();
    if (eng::director().isEnding()) {  // quit answered "Yes": the player starts it again
      game.start(report.events);
      ++report.kinds["quit, game started again"];
    }
    ++report.scenes[sceneName()];
    const std::string problem = checkAfterEvent(highest);
    // A state that stays wrong is one problem, not one an event.
    if (!problem.empty() && problem != lastProblem)
      report.problems.push_back("seed " + std::to_string(options.seed) + " event " +
                                std::to_string(report.events) + " in " + sceneName() + ": " +
                                problem);
    lastProblem = problem;
  }
}

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
  MonkeyReport report;
  const Clock::time_point start = Clock::now();
  Monkey monkey(options);
  const bool verbose = options.verbose;
  eng::setLogSink([verbose](eng::LogLevel, const std::string& tag, const std::string& line) {
    if (verbose) std::fprintf(stderr, "%s: %s\n", tag.c_str(), line.c_str());
  });
  for (long segment = 0; GoesOn(options, report, start); ++segment)
    runSegment(options, segment, monkey, report, start);
  eng::setLogSink(nullptr);
  report.seconds = SecondsSince(start);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  report.peakRssKiB = usage.ru_maxrss;
  return report;
}

}  // namespace wedding
