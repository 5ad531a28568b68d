// The game launched on the headless backend for a benchmark, a scene opened the way the level
// screen opens it, and a busy moment walked one frame at a time.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "bench/scene_cases.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "engine/store.h"
#include "headless/headless.h"
#include "host/host_channel.h"
#include "host/recording_channel.h"

namespace wedding::bench {

struct GameSession {
  std::unique_ptr<eng::headless::Driver> driver;
  std::string dataDir;
  std::shared_ptr<RecordingChannel> host;
};

// The game's own launch on a fresh writable folder, up to its first drawn frame (or up to the
// frame before it, for a caller that measures that frame itself).
inline GameSession launchSession(int width, int height, bool firstFrame = true) {
  GameSession game;
  char pattern[] = "/tmp/wedding-bench-XXXXXX";
  game.dataDir = mkdtemp(pattern) ? pattern : "/tmp/wedding-bench";
  resetGlobals();
  game.host = std::make_shared<RecordingChannel>();
  setHostChannel(game.host);
  eng::headless::Options options;
  options.width = width;
  options.height = height;
  options.drawEveryFrame = true;
  options.writablePath = game.dataDir;
  game.driver = std::make_unique<eng::headless::Driver>(options);
  gameStartEntry();
  game.driver->launch(*currentApp());
  if (!firstFrame) return game;
  game.driver->step(1);
  game.driver->platform().finish();
  return game;
}

inline void endSession(GameSession& game) {
  game.driver.reset();
  setHostChannel(nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(game.dataDir, ignored);
}

// Every level open, the scene opened for its level (its row's), its first frame
// drawn. False when no screen is registered for the scene number.
inline bool openScene(GameSession& game, const SceneCase& c) {
  eng::director().getStore().setIntegerForKey("UnlockLevel", 11);
  const eng::Scene* before = eng::director().getRunningScene();
  changeView(c.sceneNo, c.level);
  game.driver->step(1);
  game.driver->platform().finish();
  return eng::director().getRunningScene() != before;
}

// One frame of a busy moment: the finger's phase and window point, or no touch at all.
using BusyFrame = std::function<void(eng::TouchPhase phase, eng::Vec2 point, bool touch)>;

// Calls `frame` once per frame of the strokes; a stroke that continues a finger still down
// starts with a move, not a new touch.
inline void walkBusyMoment(const std::vector<Stroke>& strokes, const BusyFrame& frame) {
  bool down = false;
  for (const Stroke& s : strokes) {
    if (!down) frame(eng::TouchPhase::Began, s.from, true);
    for (int i = 1; i <= s.frames; ++i) {
      const float t = float(i) / float(s.frames);
      frame(eng::TouchPhase::Moved, s.from + (s.to - s.from) * t, true);
    }
    if (s.lift) frame(eng::TouchPhase::Ended, s.to, true);
    for (int i = 0; !down && i < s.waitFrames; ++i) frame(eng::TouchPhase::Moved, {}, false);
    down = !s.lift;
  }
}

}  // namespace wedding::bench
