// The game binary itself killed at random moments of a scripted play: from the title through
// the level screen (a rewarded unlock of a closed level) into each level in turn, which raises
// the saved progress at every entry, and the makeup played to its end (an item put on, Done,
// the next button back to the level screen). After each kill the game is started again on the
// same folder and must read what was saved last or the save in flight, never less and never
// garbage. Every tenth run starts from a fresh install, so kills land in the first-run save too.
//   WEDDING_GAME_KILLS=N sets the number of kills, WEDDING_GAME_KILL_SEED their moments
//   (tools/kill-long.sh runs 1,000 over parallel processes).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "tests/reliability/game_process.h"

namespace {

namespace fs = std::filesystem;
using reliability::GameProcess;

// At 640x1136 a design point (x, y) is the window pixel (x, 1136 - y).
std::string playScript() {
  std::ostringstream s;
  s << "wait 2.5\ntap 566 446\nwait 3.5\n"  // title, play; the first sweep ends on level 1
                                            // Level 2 is closed on a fresh install: "Yes" to the
                                            // offer, the video, the reward.
    << "drag 560 601 80 601 0.3\nwait 0.6\ntap 380 656\nwait 0.3\nhost dismiss -1\n"
    << "wait 0.3\nhost reward video\nwait 0.5\ndrag 80 601 560 601 0.3\nwait 0.6\n";
  // Each return shows the highest open level's page: the next level in turn. The makeup (level
  // 8) is finished: hair, its third (free) style, Done, and the next button where Done was.
  for (int level = 1; level <= 10; ++level) {
    s << "tap 380 656\nwait 2.5\n";
    if (level == 8)
      s << "tap 130 930\nwait 1.0\ntap 430 930\nwait 1.0\ntap 582 55\nwait 1.0\ntap 582 55\n"
        << "wait 1.0\n";
    else
      s << "back\nwait 0.3\nhost dismiss -1\nwait 1.0\n";
  }
  return s.str();
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The values of "UnlockLevel" a run set, in order, from its trace ("store UnlockLevel=N").
std::vector<int> progressSet(const std::string& output) {
  std::vector<int> values;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("store UnlockLevel=", 0) == 0) values.push_back(std::atoi(line.c_str() + 18));
  return values;
}

// The makeup ran to its end: its next button led back to the level screen, with the item's
// sparkle on the way and no "Back" alert (the way the other levels are left).
bool makeupFinished(const std::string& output) {
  const size_t begin = output.find("scene Makeup\n");
  if (begin == std::string::npos) return false;
  const size_t end = output.find("scene ", begin + 1);
  const std::string played = output.substr(begin, end - begin);
  return end != std::string::npos && output.compare(end, 17, "scene LevelScreen") == 0 &&
         played.find("Sparcle") != std::string::npos &&
         played.find("showNativeAlert Back") == std::string::npos;
}

// The scene the game was in when it was killed (its last "scene" line).
std::string lastScene(const std::string& output) {
  const size_t at = output.rfind("\nscene ");
  if (at == std::string::npos) return "(start-up)";
  const size_t end = output.find('\n', at + 1);
  return output.substr(at + 7, end == std::string::npos ? std::string::npos : end - at - 7);
}

size_t lineCount(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Until the game has written `lines` lines of its trace (or ended).
void waitForLines(GameProcess& game, size_t lines) {
  while (lineCount(game.output()) < lines && game.running())
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

int savedProgress(const fs::path& data) {
  const auto store = nlohmann::json::parse(readFile(data / "store.json"), nullptr, false);
  if (!store.is_object() || !store.contains("UnlockLevel") || !store["UnlockLevel"].is_number())
    return 0;
  return store["UnlockLevel"].get<int>();
}

// Parallel long runs each take their own moments (WEDDING_GAME_KILL_SEED).
uint32_t killSeed() {
  const char* asked = std::getenv("WEDDING_GAME_KILL_SEED");
  return asked ? static_cast<uint32_t>(std::strtoul(asked, nullptr, 10)) : 20270104u;
}

int killsToRun() {
  const char* asked = std::getenv("WEDDING_GAME_KILLS");
  return asked ? std::atoi(asked) : 40;
}

class GameKills : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("wedding-kills-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "play.script") << playScript();
    std::ofstream(dir / "restart.script") << "wait 0.5\n";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> args(const std::string& script) {
    return {"--headless", "--trace", "--seed", "9", "--script", script, "--data", "data"};
  }
  fs::path dir;
};

TEST_F(GameKills, ARestartReadsTheLastSaveOrTheOneInFlight) {
  // One whole run first: it must reach level 10, and its length spreads the kills.
  const auto start = std::chrono::steady_clock::now();
  {
    GameProcess whole(args("play.script"), dir, "whole.log");
    ASSERT_EQ(whole.wait(), 0) << whole.output();
    ASSERT_EQ(savedProgress(dir / "data"), 11) << whole.output();
    ASSERT_NE(whole.output().find("RewardPurchased video"), std::string::npos);
    ASSERT_TRUE(makeupFinished(whole.output())) << whole.output();
  }
  double runSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  size_t runLines = lineCount(readFile(dir / "whole.log"));
  std::mt19937 random(killSeed());  // the same kill moments every run on the same machine
  const int kills = killsToRun();
  int fresh = 0, inFlight = 0, raised = 0, ended = 0;
  bool wasKilled = false;
  std::map<std::string, int> killedIn;
  // Only a run the kill ended counts; one that ended first is restarted and checked all the
  // same, and the kill is tried again.
  int k = 0;
  for (int tries = 0; k < kills && tries < 4 * kills; ++tries) {
    if (k % 10 == 0 && (tries == 0 || wasKilled)) {
      fs::remove_all(dir / "data");
      ++fresh;
    }
    const int before = fs::exists(dir / "data" / "store.json") ? savedProgress(dir / "data") : 0;
    const auto started = std::chrono::steady_clock::now();
    GameProcess game(args("play.script"), dir);
    if (k % 2 == 0) {
      // A moment of the clock: where the run spends its time.
      const double at = std::uniform_real_distribution<double>(0, runSeconds * 1.1)(random);
      std::this_thread::sleep_for(std::chrono::duration<double>(at));
    } else {
      // Just after a step of the play: the steps in strata, so the kills reach a quick one (a
      // save, the reward, the makeup's Done) as surely as a long wait on the level screen.
      const size_t strata = static_cast<size_t>(kills + 1) / 2,
                   stratum = static_cast<size_t>(k) / 2;
      const size_t step = 1 + (stratum * runLines +
                               std::uniform_int_distribution<size_t>(0, runLines - 1)(random)) /
                                  strata;
      waitForLines(game, step);
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    }
    // A run on a saved game writes fewer lines (no first-run save, no raise already made), and
    // the machine's speed changes, so a late step or moment may come after the run's end.
    wasKilled = game.running();
    if (!wasKilled) {  // the next tries take the length of this run
      ++ended;
      runLines = std::max<size_t>(lineCount(game.output()), 1);
      runSeconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    game.kill();
    const std::vector<int> set = progressSet(game.output());
    if (wasKilled) ++killedIn[lastScene(game.output())];
    GameProcess restart(args("restart.script"), dir, "restart.log");
    ASSERT_EQ(restart.wait(), 0) << "kill " << k << ": " << restart.output();
    ASSERT_EQ(restart.output().find("store unreadable"), std::string::npos)
        << "kill " << k << ": " << restart.output();
    const int after = savedProgress(dir / "data");
    // The last value set may not have reached the disk; the one before it has.
    const int last = set.empty() ? before : set.back();
    const int previous = set.size() >= 2 ? set[set.size() - 2] : before;
    ASSERT_GE(after, 1) << "kill " << k;
    ASSERT_GE(after, before) << "kill " << k << ": progress went back";
    ASSERT_TRUE(after == last || after == previous || (set.empty() && before == 0))
        << "kill " << k << ": read " << after << ", last set " << last << ", before it "
        << previous;
    if (!wasKilled) continue;
    inFlight += after != last;
    raised += after > before;
    if (++k % 50 == 0) {  // a long run shows how far it has come
      std::printf("%d kills restarted clean so far\n", k);
      std::fflush(stdout);
    }
  }
  EXPECT_EQ(k, kills) << "too many runs ended before their kill";
  RecordProperty("kills", kills);
  std::printf(
      "%d kills of the game over a %.2f s run (%d on a fresh install, %d raised the "
      "progress, %d left the last save in flight; %d more runs ended before their kill)\n",
      kills, runSeconds, fresh, raised, inFlight, ended);
  std::printf("kills by scene:");
  for (const auto& [scene, n] : killedIn) std::printf(" %s %d", scene.c_str(), n);
  std::printf("\n");
}

}  // namespace
