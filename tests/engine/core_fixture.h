// Logic-only engine tests: no platform and no GL. The frame is a chosen window size, the
// design size is 640x1136 with the exact fit, and time advances by the fixed 1/60 s step.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"

namespace coretest {

constexpr double kFrame = 1.0 / 60.0;

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::director().reset();
    eng::director().setFrameSizeForTests({640, 1136});
    eng::director().setDesignResolution({640, 1136});
    eng::setLogSink([this](eng::LogLevel, const std::string&, const std::string& line) {
      logs.push_back(line);
    });
  }
  void TearDown() override {
    eng::director().reset();
    eng::setLogSink(nullptr);
  }

  // A running scene (it starts on the next frame, which this runs).
  eng::Scene* runScene() {
    auto scene = eng::Scene::create();
    eng::Scene* raw = scene.get();
    eng::director().runWithScene(scene);
    frames(1);
    return raw;
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) eng::director().mainLoopStep(kFrame, false);
  }
  // Frames until `done` holds (at most `limit`); returns how many were run.
  template <class F>
  static int framesUntil(F done, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (done()) return n;
    }
    return -1;
  }
  static void touch(eng::TouchPhase phase, float x, float y, int id = 0) {
    eng::director().getEventDispatcher().dispatchTouch(phase, id, {x, y});
  }
  bool logged(const std::string& part) const {
    for (const auto& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> logs;
};

}  // namespace coretest
