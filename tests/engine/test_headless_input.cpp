// Scripted input at window pixels reaches scenes in design coordinates, a frame at a time.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "headless/headless.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;
using eng::headless::Driver;

// Sends taps, drags and the back key through the driver and checks what a listening scene
// receives. The driver takes window pixels with y growing downwards; the listener hears design
// points in a 640 by 1136 space with y growing upwards. Touches are stored with the frame in which
// they arrived, so the tests can check spacing in time as well as place. Each test creates the
// driver first, then the scene, then sends input.
struct Heard {
  TouchPhase phase;
  Vec2 location;
  uint64_t frame;
};

// A scene whose one layer claims every touch and notes what it hears.
class InputScene {
 public:
  // Needs a live driver, because it works on the director and ends by stepping a frame. The
  // callbacks capture this, so the object must stay where it is while input is being sent.
  explicit InputScene(Driver& driver) {
    eng::director().setDesignResolution({640, 1136});
    auto scene = eng::Scene::create();
    layer_ = scene->addChild(eng::Layer::create());
    auto listener = eng::TouchListener::create();
    listener->onTouchBegan = [this](eng::Touch* t) {
      note(TouchPhase::Began, t);
      return true;
    };
    listener->onTouchMoved = [this](eng::Touch* t) { note(TouchPhase::Moved, t); };
    listener->onTouchEnded = [this](eng::Touch* t) { note(TouchPhase::Ended, t); };
    auto keys = eng::KeyListener::create();
    keys->onKeyPressed = [this](eng::KeyCode k) {
      if (k == eng::KeyCode::Back) ++backPressed;
    };
    keys->onKeyReleased = [this](eng::KeyCode k) {
      if (k == eng::KeyCode::Back) ++backReleased;
    };
    eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(listener, layer_);
    eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(keys, layer_);
    eng::director().runWithScene(scene);
    driver.step();
  }
  std::vector<Heard> heard;
  int backPressed = 0, backReleased = 0;

 private:
  eng::Layer* layer_ = nullptr;
  // Stamps the touch with the current frame count, which lets tests tell a press and release in
  // one frame from a pair a frame apart.
  void note(TouchPhase phase, eng::Touch* t) {
    heard.push_back({phase, t->getLocation(), eng::director().getFrameCount()});
  }
};

struct TapCase {
  int width, height;
  Vec2 window;
  Vec2 design;
};

void PrintTo(const TapCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " at (" << c.window.x << ", " << c.window.y << ")";
}

class TapLandsInDesignSpace : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapLandsInDesignSpace, BeganAndEndedAtTheDesignPoint) {
  const TapCase c = GetParam();
  Driver driver({.width = c.width, .height = c.height});
  InputScene scene(driver);
  driver.tap(c.window.x, c.window.y);
  ASSERT_EQ(scene.heard.size(), 2u);
  EXPECT_EQ(scene.heard[0].phase, TouchPhase::Began);
  EXPECT_EQ(scene.heard[1].phase, TouchPhase::Ended);
  // Press and release must both land on the expected point, since a tap has no movement.
  for (const Heard& h : scene.heard) {
    EXPECT_NEAR(h.location.x, c.design.x, 1e-3);
    EXPECT_NEAR(h.location.y, c.design.y, 1e-3);
  }
  // A frame passes between the press and the release.
  EXPECT_EQ(scene.heard[1].frame, scene.heard[0].frame + 1);
}

// The axes scale separately and y is flipped. In a 1080x2340 window, (108, 234) gives x = 108 *
// 640 / 1080 = 64 and y = 1136 - 234 * 1136 / 2340 = 1022.4. The 1536x2048 case has other
// proportions, so one shared scale for both axes would fail it.
INSTANTIATE_TEST_SUITE_P(Windows, TapLandsInDesignSpace,
                         ::testing::Values(TapCase{1080, 2340, {540, 1170}, {320, 568}},
                                           TapCase{1080, 2340, {108, 234}, {64, 1022.4f}},
                                           TapCase{640, 1136, {0, 0}, {0, 1136}},
                                           TapCase{640, 1136, {640, 1136}, {640, 0}},
                                           TapCase{1536, 2048, {384, 1536}, {160, 284}}),
                         [](const auto& info) {
                           // The point is part of the name because window sizes repeat in the
                           // table and test names must be unique.
                           const TapCase& c = info.param;
                           return std::to_string(c.width) + "x" + std::to_string(c.height) +
                                  "_at_" + std::to_string(int(c.window.x)) + "_" +
                                  std::to_string(int(c.window.y));
                         });

TEST(HeadlessInput, DragSendsOneMovePerFrameAlongTheLine) {
  Driver driver({.width = 1080, .height = 2340});
  InputScene scene(driver);
  driver.drag(0, 2340, 1080, 0, 0.5);  // lower-left corner to upper-right corner

  // One press, 0.5 s * 60 = 30 moves, and one release.
  ASSERT_EQ(scene.heard.size(), 1u + 30u + 1u);
  EXPECT_EQ(scene.heard.front().phase, TouchPhase::Began);
  EXPECT_EQ(scene.heard.back().phase, TouchPhase::Ended);
  for (size_t i = 1; i <= 30; ++i) {
    const Heard& h = scene.heard[i];
    ASSERT_EQ(h.phase, TouchPhase::Moved);
    // For i = 1 the entry before is the press, so the first move must also come a frame later and
    // not in the same frame.
    EXPECT_EQ(h.frame, scene.heard[i - 1].frame + 1);
    // Move 15 lies halfway, at (320, 568), and move 30 is already at the end point, where the
    // release follows.
    EXPECT_NEAR(h.location.x, 640.0f * i / 30, 1e-2);
    EXPECT_NEAR(h.location.y, 1136.0f * i / 30, 1e-2);
  }
  EXPECT_NEAR(scene.heard.back().location.x, 640, 1e-3);
  EXPECT_NEAR(scene.heard.back().location.y, 1136, 1e-3);
}

TEST(HeadlessInput, BackIsAPressAndARelease) {
  Driver driver({.width = 640, .height = 1136});
  InputScene scene(driver);
  const uint64_t before = eng::director().getFrameCount();
  driver.back();
  EXPECT_EQ(scene.backPressed, 1);
  EXPECT_EQ(scene.backReleased, 1);
  // The whole key press costs a single frame.
  EXPECT_EQ(eng::director().getFrameCount(), before + 1);
}

}  // namespace
