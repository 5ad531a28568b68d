// Every level reached by touch alone, through the game binary, whatever one content file holds:
// the content index removed, cut short or garbled (the pictures are then looked for under their
// plain names, and the packed ones are missing), or every level-screen picture removed, emptied,
// cut short, garbled or with garbled stored twins. Each case starts with every level open and
// plays title, level screen, each level and back, checking the scenes it went through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/reliability/game_process.h"

namespace {

namespace fs = std::filesystem;
using reliability::GameProcess;

enum class Damage { Removed, Emptied, Truncated, Garbage };

struct Case {
  const char* name;
  std::function<bool(const fs::path& relative)> damaged;
  Damage damage;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

bool isIndex(const fs::path& p) {
  return p == "content.json";
}
bool isLevelScreenPicture(const fs::path& p) {
  return p.parent_path() == "LevelScreen" &&
         (p.extension() == ".png" || p.extension() == ".jpg" || p.extension() == ".pix");
}
bool isLevelScreenTwin(const fs::path& p) {
  return p.parent_path() == "LevelScreen" && p.extension() == ".pix";
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Links to the built content, with the files `c` names damaged its way.
void makeContent(const Case& c, const fs::path& root) {
  std::mt19937 random(11);
  for (const auto& entry : fs::recursive_directory_iterator(WEDDING_ASSET_DIR)) {
    const fs::path relative = fs::relative(entry.path(), WEDDING_ASSET_DIR);
    if (entry.is_directory()) {
      fs::create_directories(root / relative);
      continue;
    }
    fs::create_directories((root / relative).parent_path());
    if (!c.damaged(relative)) {
      fs::create_symlink(entry.path(), root / relative);
      continue;
    }
    std::string bytes = readFile(entry.path());
    switch (c.damage) {
      case Damage::Removed:
        continue;
      case Damage::Emptied:
        bytes.clear();
        break;
      case Damage::Truncated:
        bytes.resize(bytes.size() * 2 / 5);
        break;
      case Damage::Garbage:
        for (char& ch : bytes) ch = static_cast<char>(random());
        break;
    }
    std::ofstream(root / relative, std::ios::binary) << bytes;
  }
}

// At 640x1136 a design point (x, y) is the window pixel (x, 1136 - y).
std::string everyLevelScript() {
  std::ostringstream s;
  s << "wait 2.5\ntap 566 446\n"  // the title's play button, off its centre
    << "wait 3.5\n";              // the first visit's sweep has ended on level 1
  auto playAndLeave = [&s] {
    s << "tap 380 656\nwait 2.5\n"  // the card on show (off its centre), then the activity settles
      << "back\nwait 0.3\nhost dismiss -1\n"  // "Do you want to go back?" "Yes"
      << "wait 1.0\n";                        // the level screen, on the last page
  };
  playAndLeave();
  for (int level = 2; level <= 10; ++level) {
    for (int page = 9; page > level - 1; --page) s << "drag 80 601 560 601 0.3\nwait 0.6\n";
    playAndLeave();
  }
  return s.str();
}

// The scenes of levels 1 to 10, each entered from the level screen.
const std::vector<std::string> kLevelScenes = {
    "HandCleanView", "HandCleanView",  "SpaView", "MehndiView",  "HandDecoration",
    "MehndiView",    "HandDecoration", "Makeup",  "GirlDressup", "PhotoShootView"};

std::vector<std::string> scenesIn(const std::string& output) {
  std::vector<std::string> scenes;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("scene ", 0) == 0) scenes.push_back(line.substr(6));
  return scenes;
}

class ReachableLevels : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("wedding-reach-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "store.json") << R"({"UnlockLevel": 11, "isFirstTime": true})";
    std::ofstream(dir / "every-level.script") << everyLevelScript();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_P(ReachableLevels, EveryLevelByTouchAlone) {
  makeContent(GetParam(), dir / "content");
  GameProcess game({"--headless", "--trace", "--seed", "5", "--script", "every-level.script",
                    "--data", "data", "--assets", "content"},
                   dir);
  ASSERT_EQ(game.wait(), 0) << game.output();
  std::vector<std::string> expected = {"MainScreen", "LevelScreen"};
  for (const std::string& scene : kLevelScenes)
    expected.insert(expected.end(), {scene, "LevelScreen"});
  EXPECT_EQ(scenesIn(game.output()), expected) << game.output().substr(0, 4000);
  const std::string name = GetParam().name;
  // Without an index the pictures keep the scale they were drawn at, not twice their size.
  if (name.rfind("Index", 0) == 0) {
    EXPECT_NE(game.output().find("pictures are read under their own names at scale 2"),
              std::string::npos);
  }
  // A card without a picture is a plain card of its size (a cut-short one keeps its size).
  if (name == "LevelPicturesRemoved" || name == "LevelPicturesEmptied" ||
      name == "LevelPicturesGarbage") {
    EXPECT_NE(game.output().find("level card 1 has no picture; a plain card stands in for it"),
              std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReachableLevels,
    ::testing::Values(Case{"Intact", [](const fs::path&) { return false; }, Damage::Removed},
                      Case{"IndexRemoved", isIndex, Damage::Removed},
                      Case{"IndexTruncated", isIndex, Damage::Truncated},
                      Case{"IndexGarbage", isIndex, Damage::Garbage},
                      Case{"LevelPicturesRemoved", isLevelScreenPicture, Damage::Removed},
                      Case{"LevelPicturesEmptied", isLevelScreenPicture, Damage::Emptied},
                      Case{"LevelPicturesTruncated", isLevelScreenPicture, Damage::Truncated},
                      Case{"LevelPicturesGarbage", isLevelScreenPicture, Damage::Garbage},
                      Case{"LevelTwinsGarbage", isLevelScreenTwin, Damage::Garbage}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
