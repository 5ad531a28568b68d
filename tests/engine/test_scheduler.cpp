// One-shot timers, per-frame updates, and pausing the main loop.
#include "engine/action.h"
#include "support/case_name.h"
#include "tests/engine/core_fixture.h"

namespace {
using coretest::CoreTest;

// Runs the main loop a set number of frames, 1/60 second each, and counts what fires. Scheduling
// puts a Counter into a running scene; its update() counts the frames it gets and can unschedule
// itself from inside the call. Timers are set on that node, and the tests read the frame number
// from framesUntil() or from counters changed by the callbacks.
class Counter : public eng::Node {
 public:
  void update(float dt) override {
    ++updates;
    lastDt = dt;
    if (stopAfter > 0 && updates == stopAfter) unscheduleUpdate();
  }
  int updates = 0;
  int stopAfter = 0;
  float lastDt = 0;
};

class Scheduling : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    scene = runScene();
    node = scene->addChild(std::make_shared<Counter>());
  }
  eng::Scene* scene = nullptr;
  // Owned by the scene: once a test removes the node, this pointer must not be used again.
  Counter* node = nullptr;
};

struct TimerCase {
  float delay;
  // Counted from 1, the first frame after scheduling.
  int frame;
};

class TimerFrames : public Scheduling, public ::testing::WithParamInterface<TimerCase> {};

// The frame is the delay times 60, rounded up: 0.02 s is 1.2 frames and fires on the 2nd. A delay
// of 0 still waits for the first frame instead of firing inside scheduleOnce().
TEST_P(TimerFrames, FireOnTheFirstFrameWhereTheDelayHasPassed) {
  const TimerCase c = GetParam();
  int fired = 0;
  node->scheduleOnce([&](float) { ++fired; }, c.delay, "key");
  EXPECT_EQ(framesUntil([&] { return fired > 0; }), c.frame);
  // Far more frames than the longest delay, to show that the timer doesn't repeat.
  frames(200);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(node->isScheduled("key"));
}

INSTANTIATE_TEST_SUITE_P(Table, TimerFrames,
                         ::testing::Values(TimerCase{2.0f, 120}, TimerCase{0.5f, 30},
                                           TimerCase{0.3f, 18}, TimerCase{0.01f, 1},
                                           TimerCase{0.0f, 1}, TimerCase{0.02f, 2},
                                           TimerCase{1.5f, 90}),
                         [](const auto& info) {
                           return std::string(
                               "Delay" +
                               std::to_string(static_cast<int>(info.param.delay * 1000 + 0.5f)) +
                               "ms_" + std::to_string(info.index));
                         });

TEST_F(Scheduling, TimerAndDelayActionStartedTogetherFireOnTheSameFrame) {
  int timerFrame = 0, actionFrame = 0, frame = 0;
  node->scheduleOnce([&](float) { timerFrame = frame; }, 0.4f, "t");
  node->runAction(eng::seq(eng::delayTime(0.4f), eng::callFunc([&] { actionFrame = frame; })));
  // The loop variable is the one the callbacks capture, so each stores the number of the frame
  // being run; 0.4 s is 24 frames.
  for (frame = 1; frame <= 40; ++frame) frames(1);
  EXPECT_EQ(timerFrame, 24);
  EXPECT_EQ(actionFrame, 24);
}

TEST_F(Scheduling, SameKeyReplacesOtherKeysStay) {
  std::vector<std::string> fired;
  node->scheduleOnce([&](float) { fired.push_back("first"); }, 0.1f, "a");
  // The new delay replaces the old one as well: "second" fires on frame 12, after "other" on frame
  // 6.
  node->scheduleOnce([&](float) { fired.push_back("second"); }, 0.2f, "a");
  node->scheduleOnce([&](float) { fired.push_back("other"); }, 0.1f, "b");
  node->scheduleOnce([&](float) { fired.push_back("dropped"); }, 0.1f, "c");
  node->unschedule("c");
  EXPECT_TRUE(node->isScheduled("a"));
  EXPECT_FALSE(node->isScheduled("c"));
  frames(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"other", "second"}));
}

TEST_F(Scheduling, TimerMayScheduleItsOwnKeyAgain) {
  int fired = 0;
  std::function<void(float)> again = [&](float) {
    // The key is taken again while its own timer is firing, so clearing up the fired timer must
    // not remove the new one. Each round takes 6 frames, hence 18 for three.
    if (++fired < 3) node->scheduleOnce(again, 0.1f, "loop");
  };
  node->scheduleOnce(again, 0.1f, "loop");
  EXPECT_EQ(framesUntil([&] { return fired == 3; }), 18);
}

TEST_F(Scheduling, UpdateRunsEveryFrameFromTheNextOne) {
  node->scheduleUpdate();
  EXPECT_TRUE(node->isUpdateScheduled());
  frames(10);
  EXPECT_EQ(node->updates, 10);
  EXPECT_FLOAT_EQ(node->lastDt, 1.0f / 60);
  node->stopAfter = 15;  // unschedules itself from inside update
  // Only 5 of these 10 frames bring an update, since the count reaches 15 and the node unschedules
  // itself.
  frames(10);
  EXPECT_EQ(node->updates, 15);
  EXPECT_FALSE(node->isUpdateScheduled());
  // Scheduled from a timer during a frame: its first update is in the next frame.
  node->scheduleOnce([this](float) { node->stopAfter = 0, node->scheduleUpdate(); }, 0, "later");
  frames(1);
  EXPECT_EQ(node->updates, 15);
  frames(1);
  EXPECT_EQ(node->updates, 16);
}

TEST_F(Scheduling, TimersDieWithTheirNode) {
  int fired = 0;
  auto* child = node->addChild(eng::Node::create());
  // Both nodes use the key "t"; keys belong to a node, so neither timer replaces the other.
  child->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
  node->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
  node->scheduleUpdate();
  node->removeFromParent();  // the scene held the only reference
  frames(30);
  EXPECT_EQ(fired, 0);
}

TEST_F(Scheduling, TimerThatRemovesItsOwnNodeIsSafe) {
  std::weak_ptr<eng::Node> watch = node->self();
  int fired = 0;
  node->scheduleOnce(
      [&](float) {
        node->removeFromParent();
        ++fired;  // still inside the callback of a node that was just released by its parent
      },
      0.1f, "bye");
  // Also puts the node on the update list, which has to cope with it vanishing during the timer's
  // frame.
  node->scheduleUpdate();
  frames(10);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(watch.expired());
}

TEST_F(Scheduling, TimersOffTheRunningSceneWait) {
  auto loose = eng::Node::create();
  int fired = 0;
  loose->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
  frames(30);
  EXPECT_EQ(fired, 0);
  scene->addChild(loose);
  // The 30 frames spent outside the scene don't count, so the full 0.1 s is still to run.
  EXPECT_EQ(framesUntil([&] { return fired > 0; }), 6);
}

TEST_F(Scheduling, PauseStopsTimeAndResumeGoesOnWhereItWas) {
  int fired = 0, tasks = 0;
  node->scheduleOnce([&](float) { ++fired; }, 0.5f, "t");
  node->scheduleUpdate();
  node->runAction(eng::moveBy(0.5f, {30, 0}));
  // A quarter of a second, half of both the timer and the move, so the node stands at 15 of 30.
  frames(15);
  const double before = eng::director().getTotalTime();
  eng::director().pause();
  EXPECT_TRUE(eng::director().isPaused());
  eng::director().runOnMainThread([&] { ++tasks; });
  frames(120);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(node->updates, 15);
  EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
  EXPECT_EQ(eng::director().getTotalTime(), before);
  EXPECT_EQ(tasks, 1);  // main-thread tasks still run (a resume arrives that way)
  eng::director().resume();
  // Just the remaining 15 frames: the 120 paused ones added nothing to the timer.
  EXPECT_EQ(framesUntil([&] { return fired > 0; }), 15);
  EXPECT_EQ(node->getPositionX(), 30);
}

}  // namespace
