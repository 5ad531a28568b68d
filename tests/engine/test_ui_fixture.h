// Widgets in a running scene on a 640x1136 headless window with the 640x1136 design size, so
// one design unit is one window pixel (y flipped). Touches go in through the engine's input
// path at window pixels; time advances by the fixed 1/60 s step, one frame at a time.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/ui.h"
#include "headless/headless.h"

namespace uitest {

using eng::TouchPhase;
using eng::Vec2;
using eng::ui::TouchEventType;

constexpr double kFrame = 1.0 / 60.0;

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<eng::headless::Driver>(eng::headless::Options{});
    eng::director().setDesignResolution({640, 1136});
    auto scene = eng::Scene::create();
    layer_ = scene->addChild(eng::Layer::create());
    eng::director().runWithScene(scene);
    frames(1);
  }
  void TearDown() override { driver_.reset(); }

  eng::Layer* layer() const { return layer_; }
  static Vec2 toWindow(Vec2 design) { return {design.x, 1136 - design.y}; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) eng::director().mainLoopStep(kFrame, false);
  }
  void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
  // Each input event is followed by one frame, as on a device.
  void touch(TouchPhase phase, Vec2 design, int id = 0) {
    eng::director().getEventDispatcher().dispatchTouch(phase, id, toWindow(design));
    frames(1);
  }
  void down(Vec2 p) { touch(TouchPhase::Began, p); }
  void move(Vec2 p) { touch(TouchPhase::Moved, p); }
  void up(Vec2 p) { touch(TouchPhase::Ended, p); }
  void tap(Vec2 p) {
    down(p);
    up(p);
  }
  // Down, one move per frame along the line over `seconds`, then (optionally) up.
  void drag(Vec2 from, Vec2 to, double seconds, bool release = true) {
    down(from);
    const int n = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 1; i <= n; ++i) move(from + (to - from) * (static_cast<float>(i) / n));
    if (release) up(to);
  }

 private:
  std::unique_ptr<eng::headless::Driver> driver_;
  eng::Layer* layer_ = nullptr;
};

// What a widget's handler heard, Moved left out (how many moves arrive is the driver's business).
struct Heard {
  std::vector<TouchEventType> events;
  eng::ui::Widget::TouchCallback handler() {
    return [this](eng::ui::Widget*, TouchEventType type) {
      if (type != TouchEventType::Moved) events.push_back(type);
    };
  }
};

// A button of a fixed hit size, no picture needed, centred at `centre` in `parent`.
inline eng::ui::Button* addButton(eng::Node* parent, Vec2 centre, eng::Size size, Heard* heard) {
  auto button = eng::ui::Button::create("");
  button->setContentSize(size);
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(centre);
  if (heard) button->addTouchEventListener(heard->handler());
  return parent->addChild(button);
}

}  // namespace uitest
