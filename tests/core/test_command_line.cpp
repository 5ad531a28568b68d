// The game binary's command line: options that are not exactly what they say are refused, and
// a seed makes a scripted run repeatable to the byte (trace and screenshot).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the pipe can't be opened or the command doesn't exit normally, so
// neither case can match an exit code a test expects.
struct GameRun {
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs the built game through the shell and waits for it to end. The shell splits args at spaces
// and nothing is quoted here, so paths put into args must hold no spaces or shell characters.
// popen reads standard output only, which is why error output is redirected into it.
GameRun runGame(const std::string& args) {
  const std::string command = std::string(WEDDING_BINARY_DIR) + "/wedding " + args + " 2>&1";
  GameRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  // The pipe is read to its end before pclose, or a game with much output could block on a full
  // pipe or lose its reader. Each block is appended by its length n, as fread adds no terminating
  // zero.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  // pclose returns a wait status, not the exit code, so the code has to be taken out with the
  // macros. A failed pclose gives -1, which doesn't count as a normal exit and stays -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Returns the raw bytes of a file. One that can't be opened gives an empty string, so two absent
// pictures would compare equal; callers therefore also check that a picture isn't empty.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder, and the
    // removal clears what an earlier process with the same id left. The data folder inside is not
    // created here, which the help test relies on.
    dir = fs::temp_directory_path() / ("wedding-cli-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before a game reads it.
    std::ofstream(dir / "quick.script") << "wait 0.1\n";
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// The name becomes part of the gtest case name, so it may hold only letters, digits and
// underscores. The text in says has to appear word for word in the output.
struct BadOption {
  const char* name;
  const char* args;
  const char* says;
};

class CommandLineRefuses : public CommandLine, public ::testing::WithParamInterface<BadOption> {};

TEST_P(CommandLineRefuses, WithUsage) {
  // Everything after the tested option forms a valid headless run, so a refusal can come only from
  // that option. For --record the added --headless is itself the reason for the refusal.
  const GameRun run =
      runGame(std::string(GetParam().args) + " --headless --script " +
              (dir / "quick.script").string() + " --data " + (dir / "data").string());
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("usage: wedding"), std::string::npos);
}

// 4294967296 is 2 to the power 32, one more than a 32-bit seed can hold; the largest that fits,
// 4294967295, is accepted in AGoodSizeAndSeedRun.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefuses,
    ::testing::Values(BadOption{"SizeWithJunk", "--size 640x1136junk", "bad --size 640x1136junk"},
                      BadOption{"SizeWithoutHeight", "--size 640x", "bad --size 640x"},
                      BadOption{"SizeWithSign", "--size +640x1136", "bad --size +640x1136"},
                      BadOption{"SeedNotANumber", "--seed 12abc", "bad --seed 12abc"},
                      BadOption{"SeedNegative", "--seed -3", "bad --seed -3"},
                      BadOption{"SeedPast32Bits", "--seed 4294967296", "bad --seed 4294967296"},
                      BadOption{"RecordWithoutWindow", "--record x.script",
                                "--record is for the desktop window"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandLine, HelpNamesEveryOptionAndStartsNoGame) {
  // The data folder is passed along so that a game started by mistake would leave a trace of
  // itself there.
  const GameRun run = runGame("--help --data " + (dir / "data").string());
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* option :
       {"--headless", "--script", "--size", "--trace", "--data", "--assets", "--ads",
        "--draw-every-frame", "--rate-url", "--privacy-url", "--seed", "--record"})
    EXPECT_NE(run.output.find(option), std::string::npos) << option << " missing:\n" << run.output;
  EXPECT_FALSE(fs::exists(dir / "data")) << "--help must not start the game";
}

TEST_F(CommandLine, AGoodSizeAndSeedRun) {
  // Takes both options at an edge of what is accepted: a capital X between width and height, and
  // the largest 32-bit seed.
  const GameRun run =
      runGame("--size 320X568 --seed 4294967295 --headless --script " +
              (dir / "quick.script").string() + " --data " + (dir / "data").string());
  EXPECT_EQ(run.status, 0) << run.output;
}

// The example the README shows plays through the title and the level screen into the first
// level, rubs the foam in, and writes its picture where it is run.
TEST_F(CommandLine, TheShippedExampleScriptReachesTheFirstLevel) {
  const fs::path before = fs::current_path();
  // The game inherits this working directory, and the script's picture lands in it. The old
  // directory is restored before the checks, so TearDown doesn't remove the folder the process is
  // standing in.
  fs::current_path(dir);
  const GameRun run =
      runGame("--headless --trace --script " + std::string(WEDDING_SOURCE_DIR) +
              "/docs/examples/first-level.script --data " + (dir / "data").string());
  fs::current_path(before);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("scene LevelScreen"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("scene HandCleanView"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("effect Spa_shampoo rub.mp3"), std::string::npos)
      << "the foam was not rubbed in:\n"
      << run.output;
  EXPECT_TRUE(fs::exists(dir / "first-level.png"));
}

// A script's own seed and size (what --record writes at its top) run it as --seed and --size do.
TEST_F(CommandLine, AScriptsHeaderGivesItsSeedAndSize) {
  // Both scripts share this body, so the two runs differ only in where the seed and size come
  // from.
  const std::string body = "wait 1.5\nshot " + (dir / "shot.png").string() + "\n";
  std::ofstream(dir / "header.script") << "# recorded\nseed 9\nsize 320x568\n" << body;
  std::ofstream(dir / "plain.script") << body;
  auto play = [&](const std::string& args) {
    // Saved progress from the first run would change the second. Both also write the same
    // shot.png, so each picture is read into memory before the next run replaces it.
    fs::remove_all(dir / "data");
    const GameRun run =
        runGame("--headless --trace " + args + " --data " + (dir / "data").string());
    EXPECT_EQ(run.status, 0) << run.output;
    return std::pair{run.output, readFile(dir / "shot.png")};
  };
  const auto header = play("--script " + (dir / "header.script").string());
  const auto plain = play("--seed 9 --size 320x568 --script " + (dir / "plain.script").string());
  EXPECT_EQ(header.first, plain.first);
  EXPECT_FALSE(header.second.empty());
  // The pictures are compared inside EXPECT_TRUE so that a mismatch doesn't print their bytes, as
  // EXPECT_EQ would.
  EXPECT_TRUE(header.second == plain.second) << "the two screenshots differ";
}

struct BadHeader {
  const char* name;
  const char* script;
  int status;
  const char* says;
};

class ScriptHeaderRefused : public CommandLine, public ::testing::WithParamInterface<BadHeader> {};

TEST_P(ScriptHeaderRefused, WithItsReason) {
  std::ofstream(dir / "bad.script") << GetParam().script;
  const GameRun run = runGame("--headless --script " + (dir / "bad.script").string() + " --data " +
                              (dir / "data").string());
  EXPECT_EQ(run.status, GetParam().status) << run.output;
  EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
}

// A bad value in the header ends with status 2, like a bad option. Once a command has run, seed is
// no longer a setting but an unknown command, reported with its line number and status 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptHeaderRefused,
    ::testing::Values(BadHeader{"SeedNotANumber", "seed 12abc\nwait 0\n", 2, "bad seed 12abc"},
                      BadHeader{"SizeTooSmall", "size 8x8\nwait 0\n", 2, "bad size 8x8"},
                      BadHeader{"SettingAfterACommand", "wait 0\nseed 3\n", 1,
                                "script line 2: unknown command: seed 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Title (its drifting sparkles are a particle effect), level screen, the first level and two
// strokes: the sparkle of the play button and the water drops' timings come from the random
// source, the title's sparkles from the particles' start, which the seed gives too.
TEST_F(CommandLine, OneSeedGivesTheSameTraceAndScreenshotsEveryRun) {
  // Script heights count down from the top: 601 is 1136 less 535, the centre of the level card.
  // The title is shot before the first tap, while its sparkles are on show.
  std::ofstream(dir / "play.script") << "wait 1\nshot " << (dir / "title.png").string()
                                     << "\ntap 526 476\nwait 4.5\ntap 320 601\nwait 2\n"
                                        "drag 200 600 400 700 0.5\ndrag 400 700 200 500 0.5\n"
                                        "wait 1\nshot "
                                     << (dir / "shot.png").string() << "\n";
  struct Run {
    std::string trace, title, shot;
  };
  auto play = [&](const std::string& seed) {
    fs::remove_all(dir / "data");  // a fresh install each time, in the same folder
    const GameRun run =
        runGame("--headless --trace --seed " + seed + " --script " +
                (dir / "play.script").string() + " --data " + (dir / "data").string());
    EXPECT_EQ(run.status, 0) << run.output;
    return Run{run.output, readFile(dir / "title.png"), readFile(dir / "shot.png")};
  };
  // The three runs follow one another in the order written, which they must, as they share one
  // data folder and the same picture files.
  const Run first = play("1"), second = play("1"), other = play("2");
  // Without this, two runs stuck on the title would also give equal traces and pass.
  EXPECT_NE(first.trace.find("scene HandCleanView"), std::string::npos) << first.trace;
  EXPECT_EQ(first.trace, second.trace);
  EXPECT_FALSE(first.title.empty());
  EXPECT_FALSE(first.shot.empty());
  EXPECT_TRUE(first.title == second.title) << "the two title screenshots differ";
  EXPECT_TRUE(first.shot == second.shot) << "the two screenshots differ";
  // the seed is what made them equal: the title differs by its particles alone
  EXPECT_NE(first.trace, other.trace);
  EXPECT_FALSE(first.title == other.title) << "another seed, the same sparkles";
}

}  // namespace
