// Broken content: every picture (atlas pages among them, their stored twins too), sound, particle
// file and the font removed, then cut short, then filled with garbage; and the stored twins alone
// garbled, which the game names and reads the PNGs instead. Each scene must still build, name
// each broken file it reaches in a clear line, draw, and play on under touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

namespace fs = std::filesystem;

enum class Damage { Removed, Truncated, Garbage, TwinsGarbage };

bool isContent(const fs::path& p, Damage damage) {
  static const std::set<std::string> kinds = {".png", ".jpg", ".mp3", ".plist", ".ttf", ".pix"};
  if (damage == Damage::TwinsGarbage) return p.extension() == ".pix";
  return kinds.count(p.extension().string()) != 0;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the built content with every content file damaged; returns the root and fills
// `damaged` with the bare names.
std::string BrokenContent(Damage damage, const fs::path& where, std::set<std::string>& damaged) {
  const fs::path root = where / "broken-content";
  std::mt19937 random(7);
  for (const auto& entry : fs::recursive_directory_iterator(WEDDING_ASSET_DIR)) {
    const fs::path relative = fs::relative(entry.path(), WEDDING_ASSET_DIR);
    if (entry.is_directory()) {
      fs::create_directories(root / relative);
      continue;
    }
    fs::create_directories((root / relative).parent_path());
    if (!isContent(entry.path(), damage)) {
      fs::create_symlink(entry.path(), root / relative);
      continue;
    }
    damaged.insert(entry.path().filename().string());
    if (damage == Damage::Removed) continue;
    std::string bytes = readFile(entry.path());
    if (damage == Damage::Truncated) {
      bytes.resize(bytes.size() * 2 / 5);
    } else {
      bytes.resize(std::min<size_t>(bytes.size(), 64 << 10));
      for (char& c : bytes) c = static_cast<char>(random());
    }
    std::ofstream(root / relative, std::ios::binary) << bytes;
  }
  return root.string();
}

const std::map<int, std::string> kSceneNames = {{kMainScreen, "MainScreen"},
                                                {kLevelScreen, "LevelScreen"},
                                                {kHandClean, "HandCleanView"},
                                                {kLegClean, "HandCleanView"},
                                                {kSpa, "SpaView"},
                                                {kHandMehndi, "MehndiView"},
                                                {kHandDecoration, "HandDecoration"},
                                                {kLegMehndi, "MehndiView"},
                                                {kLegDecoration, "HandDecoration"},
                                                {kMakeup, "Makeup"},
                                                {kDressup, "GirlDressup"},
                                                {kPhotoShoot, "PhotoShootView"}};

// The file that holds a picture: its atlas page when the content index packs it, else itself.
std::string FileHolding(const std::string& picture) {
  const nlohmann::json index =
      nlohmann::json::parse(readFile(fs::path(WEDDING_ASSET_DIR) / "content.json"), nullptr, false);
  if (index.is_object() && index.contains("frames") && index["frames"].contains(picture))
    return index["frames"][picture]["atlas"].get<std::string>();
  return picture;
}

// The forms a line about a broken file takes.
bool clearLineAbout(const std::string& line, const std::string& name) {
  for (const char* form : {"picture unreadable: ", "picture not found: ", "sound unreadable: ",
                           "particle file unreadable: ", "font unreadable: ", "particle file "})
    if (line.rfind(form + name, 0) == 0) return true;
  return false;
}

class BrokenContentTest : public GameFixture, public ::testing::WithParamInterface<Damage> {
 protected:
  // Touches all over the window for a few seconds, answering any alert with "No".
  void playOn() {
    const eng::Vec2 centre = toWindow({320, 568});
    for (int i = 0; i < 24; ++i) {
      const eng::Vec2 from = toWindow({80.0f + 160 * (i % 4), 140.0f + 140 * (i / 4 % 6)});
      if (i % 3 == 0) {
        driver().tap(from.x, from.y);
      } else {
        driver().drag(from.x, from.y, centre.x, centre.y, 0.2);
      }
      driver().wait(0.1);
      while (host().dismissLastAlert(-2)) driver().step(1);
    }
  }
};

TEST_P(BrokenContentTest, EverySceneBuildsNamesItsBrokenFilesAndPlaysOn) {
  launch();
  std::set<std::string> damaged;
  const std::string root = BrokenContent(GetParam(), writablePath(), damaged);
  eng::director().getFileSystem().setAssetRoot(root);
  eng::director().getTextureCache().removeAllTextures();
  std::set<std::string> named;
  for (const auto& [sceneNo, name] : kSceneNames) {
    const size_t firstLine = logLines().size();
    showScene(sceneNo);
    ASSERT_EQ(sceneName(), name) << "scene " << sceneNo;
    eng::director().screenshot();  // draws every node, broken pictures included
    playOn();
    // Each broken file this scene reached is named in clear lines (a picture once per round of
    // the texture cache: a purge starts a new round).
    for (size_t i = firstLine; i < logLines().size(); ++i) {
      const std::string& line = logLines()[i];
      for (const std::string& file : damaged) {
        if (line.find(file) == std::string::npos) continue;
        EXPECT_TRUE(clearLineAbout(line, file)) << line;
        named.insert(file);
      }
    }
  }
  // Every scene reached some of its content; the title's own pictures among them.
  const std::string mainPlay = FileHolding("MainPlay.png");
  if (GetParam() == Damage::TwinsGarbage) {
    EXPECT_TRUE(named.count(mainPlay + ".pix")) << named.size() << " of " << damaged.size();
    EXPECT_FALSE(std::any_of(logLines().begin(), logLines().end(), [](const std::string& line) {
      return line.rfind("picture", 0) == 0 && line.find(".png.pix") == std::string::npos;
    })) << "a PNG behind a broken twin was not read";
  } else {
    EXPECT_TRUE(named.count(mainPlay)) << named.size() << " of " << damaged.size();
  }
  EXPECT_GT(named.size(), 45u) << named.size() << " of " << damaged.size();
  std::printf("%zu of %zu broken files named\n", named.size(), damaged.size());
}

std::string damageName(const ::testing::TestParamInfo<Damage>& info) {
  static const char* const kNames[] = {"Removed", "Truncated", "Garbage", "TwinsGarbage"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenContentTest,
                         ::testing::Values(Damage::Removed, Damage::Truncated, Damage::Garbage,
                                           Damage::TwinsGarbage),
                         damageName);

}  // namespace
