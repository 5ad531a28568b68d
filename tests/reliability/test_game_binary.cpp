// The game binary as a player runs it: a second game on the same data folder is refused at
// start while the first plays on; a quit answered "Yes" ends a scripted run; a relative content
// folder shows the game's pictures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/reliability/game_process.h"

namespace {

namespace fs = std::filesystem;
using reliability::GameProcess;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// At 640x1136 a design point (x, y) is the window pixel (x, 1136 - y).
constexpr const char* kTapPlay = "tap 526 476\n";      // the title's play button
constexpr const char* kTapPageCard = "tap 320 601\n";  // the level card on show

class GameBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("wedding-binary-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> args(const std::string& script, const std::string& data = "data") {
    return {"--headless", "--trace", "--seed", "3", "--script", script, "--data", data};
  }
  void writeScript(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  }
  fs::path dir;
};

TEST_F(GameBinary, ASecondGameOnTheDataFolderIsRefusedAndTheFirstPlaysOn) {
  // The first game reads its script from a FIFO, so it runs for as long as the test feeds it.
  ASSERT_EQ(::mkfifo((dir / "first.script").c_str(), 0644), 0);
  const int feed = ::open((dir / "first.script").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(feed, 0);
  auto say = [feed](const std::string& lines) {
    ASSERT_EQ(::write(feed, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  };
  GameProcess first(args("first.script"), dir, "first.log");
  say(std::string("wait 2.5\n") + kTapPlay + "wait 3.5\n");
  ASSERT_TRUE(first.waitForOutput("scene LevelScreen")) << first.output();
  const std::string saved = readFile(dir / "data" / "store.json");
  ASSERT_NE(saved.find("\"UnlockLevel\": 1"), std::string::npos) << saved;

  writeScript("second.script",
              std::string("wait 2.5\n") + kTapPlay + "wait 3.5\n" + kTapPageCard + "wait 1.5\n");
  GameProcess second(args("second.script"), dir, "second.log");
  EXPECT_EQ(second.wait(), 3) << second.output();
  EXPECT_NE(second.output().find("another game is already using the data folder data"),
            std::string::npos)
      << second.output();
  EXPECT_EQ(second.output().find("store "), std::string::npos) << "the second game wrote";
  EXPECT_EQ(readFile(dir / "data" / "store.json"), saved);

  // The first game is still playing: it opens level 1, which raises the progress to 2.
  say(std::string(kTapPageCard) + "wait 1.5\n");
  ::close(feed);
  EXPECT_EQ(first.wait(), 0) << first.output();
  EXPECT_NE(first.output().find("scene HandCleanView"), std::string::npos) << first.output();
  EXPECT_NE(readFile(dir / "data" / "store.json").find("\"UnlockLevel\": 2"), std::string::npos);

  GameProcess after(args("second.script"), dir, "after.log");  // the folder is free again
  EXPECT_EQ(after.wait(), 0) << after.output();
}

// Back on the title asks "Quit"; "Yes" ends the run there: no later line is played.
TEST_F(GameBinary, AQuitAnsweredYesEndsTheScriptedRun) {
  writeScript("quit.script", "wait 2.5\nback\nwait 0.5\nhost dismiss -1\nwait 1\n" +
                                 std::string(kTapPlay) + "wait 2\nshot after-quit.png\n");
  GameProcess game(args("quit.script"), dir);
  EXPECT_EQ(game.wait(), 0) << game.output();
  EXPECT_NE(game.output().find("the game has ended; the rest of the script is not run"),
            std::string::npos)
      << game.output();
  EXPECT_EQ(game.output().find("scene LevelScreen"), std::string::npos) << game.output();
  EXPECT_FALSE(fs::exists(dir / "after-quit.png"));
}

// Content given as a relative folder draws the title as the built folder does.
TEST_F(GameBinary, ARelativeContentFolderShowsThePictures) {
  fs::create_directory_symlink(WEDDING_ASSET_DIR, dir / "content");
  writeScript("shot.script", "wait 2.5\nshot relative.png\n");
  std::vector<std::string> relative = args("shot.script");
  relative.insert(relative.end(), {"--assets", "content"});
  GameProcess game(relative, dir);
  EXPECT_EQ(game.wait(), 0) << game.output();
  EXPECT_EQ(game.output().find("picture unreadable"), std::string::npos) << game.output();
  EXPECT_EQ(game.output().find("picture not found"), std::string::npos) << game.output();
  std::vector<std::string> absolute = args("shot.script");
  absolute.insert(absolute.end(), {"--assets", WEDDING_ASSET_DIR});
  fs::rename(dir / "relative.png", dir / "relative-kept.png");
  fs::remove_all(dir / "data");
  GameProcess reference(absolute, dir, "reference.log");
  EXPECT_EQ(reference.wait(), 0) << reference.output();
  EXPECT_EQ(readFile(dir / "relative-kept.png"), readFile(dir / "relative.png"))
      << "the title drawn from a relative content folder differs";
}

}  // namespace
