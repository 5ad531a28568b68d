// The headless clock: every frame is exactly 1/60 s, and waits are whole frames.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/layer.h"
#include "headless/headless.h"

namespace {

using eng::headless::Driver;

// Steps a small headless window and holds simulated time against frame counts. The recorder node
// collects the dt of its updates, and the first test compares those with the director's total time
// and frame count. The parameterised test looks only at how far the frame count moves during a
// wait. Both create the driver first, then run a scene and step once before they take their
// starting values.
class UpdateRecorder : public eng::Node {
 public:
  std::vector<float> steps;
  void update(float dt) override { steps.push_back(dt); }
};

TEST(HeadlessClock, EveryFrameAdvancesTimeBySixtiethOfASecond) {
  Driver driver({.width = 64, .height = 64});
  auto scene = eng::Scene::create();
  auto recorder = std::make_shared<UpdateRecorder>();
  UpdateRecorder* node = scene->addChild(recorder);
  node->scheduleUpdate();
  eng::director().runWithScene(scene);
  driver.step();
  // Drops what the opening step recorded, so the 120 expected entries come from the loop alone.
  node->steps.clear();

  const double start = eng::director().getTotalTime();
  const uint64_t startFrame = eng::director().getFrameCount();
  for (int i = 1; i <= 120; ++i) {
    driver.step();
    // Measured from the start, not from the frame before, so rounding that builds up would show.
    ASSERT_NEAR(eng::director().getTotalTime() - start, i / 60.0, 1e-9) << "frame " << i;
  }
  EXPECT_EQ(eng::director().getFrameCount(), startFrame + 120);
  ASSERT_EQ(node->steps.size(), 120u);
  for (float dt : node->steps) EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
}

struct WaitCase {
  double seconds;
  uint64_t frames;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << c.seconds << " s";
}

class HeadlessWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(HeadlessWait, WaitsTheNearestWholeNumberOfFrames) {
  Driver driver({.width = 64, .height = 64});
  eng::director().runWithScene(eng::Scene::create());
  driver.step();
  const uint64_t before = eng::director().getFrameCount();
  driver.wait(GetParam().seconds);
  EXPECT_EQ(eng::director().getFrameCount() - before, GetParam().frames);
}

// 0.26 s is 15.6 frames and rounds to 16, where truncation would give 15.
INSTANTIATE_TEST_SUITE_P(Durations, HeadlessWait,
                         ::testing::Values(WaitCase{0, 0}, WaitCase{0.5, 30}, WaitCase{0.26, 16},
                                           WaitCase{0.3, 18}, WaitCase{2.0, 120}),
                         [](const auto& info) {
                           return std::to_string(info.param.frames) + "_frames";
                         });

}  // namespace
