// Headless scripts: commands run frame by frame; a bad line stops the script and is named.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/director.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "headless/headless.h"

namespace {

using eng::headless::Driver;

// Runs script text against a headless driver with a small scene and checks what comes out:
// touches, host commands, log lines and frames used. The fixture's layer notes where each touch
// begins, and run() passes the script to runScript with a handler for words it doesn't know
// itself. Tests compare the frame count before and after a run, as the fixture has already stepped
// once. The parameterized cases feed one faulty line each and check the report.
class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<Driver>(eng::headless::Options{.width = 1080, .height = 2340});
    eng::director().setDesignResolution({640, 1136});
    auto scene = eng::Scene::create();
    auto* layer = scene->addChild(eng::Layer::create());
    auto listener = eng::TouchListener::create();
    listener->onTouchBegan = [this](eng::Touch* t) {
      touches_.push_back(t->getLocation());
      return true;
    };
    eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(listener, layer);
    eng::director().runWithScene(scene);
    driver_->step();
    // Set after the first step, so lines logged while the scene starts stay out of logs_, which
    // some tests expect to be empty.
    eng::setLogSink(
        [this](eng::LogLevel, const std::string&, const std::string& l) { logs_.push_back(l); });
  }
  // The sink writes to logs_, which is destroyed before driver_ (members go in reverse order), so
  // it must be gone before either.
  void TearDown() override { eng::setLogSink(nullptr); }

  // Returns runScript's result. The handler accepts only lines whose first word is "host" and
  // keeps all their words; returning false for the rest leads to the "unknown command" report.
  bool run(const std::string& text) {
    std::istringstream in(text);
    return eng::headless::runScript(*driver_, in, [this](const std::vector<std::string>& words) {
      if (words[0] != "host") return false;
      extra_.push_back(words);
      return true;
    });
  }
  uint64_t frames() const { return eng::director().getFrameCount(); }

  std::unique_ptr<Driver> driver_;
  std::vector<eng::Vec2> touches_;
  std::vector<std::vector<std::string>> extra_;
  std::vector<std::string> logs_;
};

// A lost touch (the window went away under the finger) reaches the game as a cancel, and takes
// its frame as the other touch lines do.
TEST_F(ScriptTest, CancelEndsTheTouchAsLost) {
  std::vector<eng::TouchPhase> phases;
  // The observer sees each phase the driver sends, whereas touches_ holds beginnings only and
  // would miss the cancel.
  driver_->setInputObserver([&](const Driver::InputRecord& r) { phases.push_back(r.phase); });
  const uint64_t before = frames();
  ASSERT_TRUE(run("down 540 1170\ncancel 600 1200\n"));
  EXPECT_EQ(frames() - before, 2u);
  EXPECT_EQ(phases, (std::vector{eng::TouchPhase::Began, eng::TouchPhase::Cancelled}));
  EXPECT_TRUE(logs_.empty());
}

TEST_F(ScriptTest, CommandsRunInOrderFrameByFrame) {
  const uint64_t before = frames();
  ASSERT_TRUE(
      run("# a comment\n"
          "\n"
          "wait 0.5\n"
          "  tap 540 1170\n"
          "host dismiss 1\n"
          "drag 0 0 1080 2340 0.25\n"
          "back\n"
          "pause\n"
          "resume\n"));
  // 30 waiting, 2 for the tap, 1 + 15 + 1 for the drag, 1 for the back key.
  EXPECT_EQ(frames() - before, 30u + 2u + 17u + 1u);
  // One touch from the tap, one from the drag. The window's centre (540, 1170) lands on the design
  // centre (320, 568), and the drag's start at y 0 becomes 1136: script y runs down from the top,
  // the game's runs up.
  ASSERT_EQ(touches_.size(), 2u);
  EXPECT_NEAR(touches_[0].x, 320, 1e-3);
  EXPECT_NEAR(touches_[0].y, 568, 1e-3);
  EXPECT_NEAR(touches_[1].y, 1136, 1e-3);
  ASSERT_EQ(extra_.size(), 1u);
  EXPECT_EQ(extra_[0], (std::vector<std::string>{"host", "dismiss", "1"}));
  EXPECT_TRUE(logs_.empty());
}

struct BadLine {
  const char* name;
  const char* script;
  const char* log;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
  *os << c.name;
}

class ScriptBadLine : public ScriptTest, public ::testing::WithParamInterface<BadLine> {};

// The first bad line stops the script: nothing after it runs.
TEST_P(ScriptBadLine, IsReportedWithItsNumber) {
  // The added tap is valid, so a touch would show that the script ran on past the bad line.
  EXPECT_FALSE(run(std::string(GetParam().script) + "\ntap 540 1170\n"));
  EXPECT_TRUE(touches_.empty());
  ASSERT_FALSE(logs_.empty());
  EXPECT_EQ(logs_.back().rfind(GetParam().log, 0), 0u) << logs_.back();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptBadLine,
    ::testing::Values(
        BadLine{"MissingNumber", "wait 0\n# fine\ntap 10", "script line 3: "},
        BadLine{"NotANumber", "wait x", "script line 1: "},
        BadLine{"NegativeWait", "wait -1", "script line 1: "},
        BadLine{"WaitPastADay", "wait 3.7e7", "script line 1: expected wait SECONDS (0 to 86400)"},
        BadLine{"DragPastADay", "drag 1 2 3 4 1e300",
                "script line 1: expected drag X1 Y1 X2 Y2 SECONDS (0 to 86400)"},
        BadLine{"ShortDrag", "\n\ndrag 1 2 3 4", "script line 3: "},
        BadLine{"ExtraNumber", "tap 1 2 3", "script line 1: "},
        BadLine{"ArgumentToBack", "back now", "script line 1: "},
        BadLine{"CancelWithoutPoint", "cancel 5", "script line 1: expected X Y"},
        BadLine{"ShotWithoutFile", "shot", "script line 1: "},
        BadLine{"UnknownCommand", "wait 0\njump 3", "script line 2: unknown command: jump 3"},
        BadLine{"ShotThatCannotBeWritten", "shot /nonexistent-folder/a.png", "script line 1: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
