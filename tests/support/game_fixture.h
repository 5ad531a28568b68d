// A game under test: the headless driver, the recording host and the real launch.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/scene_flow.h"
#include "core/screen_fit.h"
#include "engine/director.h"
#include "engine/math.h"
#include "headless/headless.h"
#include "host/recording_channel.h"

namespace wedding {

class GameFixture : public ::testing::Test {
 protected:
  void TearDown() override;

  // Fresh globals, a fresh writable folder (unless `keepData`), a recording host, a driver of
  // the window size, and the game's launch (the main screen runs after one frame).
  void launch(int width = 640, int height = 1136, bool keepData = false);
  // A second process start on the same writable folder.
  void relaunch();
  // A process start on a writable folder of the caller's, as it was left (a bot's run of many
  // starts keeps its progress there).
  void launchOn(const std::string& dataDir, int width = 640, int height = 1136);
  // Shows a scene the way the game does: ChangeView(n), one frame.
  void showScene(int sceneNo);
  // The same with the scene played as `level` (its rules that read the level are tried there).
  void showScene(int sceneNo, int level);
  // The fit the launch computed for this window.
  ScreenFit fit() const;

  eng::headless::Driver& driver() { return *driver_; }
  RecordingChannel& host() { return *host_; }
  eng::headless::RecordingAudio& audio() { return driver_->audio(); }
  std::string sceneName() const;  // name of the running scene ("MainScreen", ...)
  std::vector<std::string> effects() const { return driver_->audio().effectsPlayed(); }
  const std::vector<std::string>& logLines() const { return logs_; }
  bool logged(const std::string& text) const;

  // Design coordinates (y up) to window pixels (y down) for this window.
  eng::Vec2 toWindow(eng::Vec2 design) const;
  void tapDesign(eng::Vec2 design);
  void dragDesign(eng::Vec2 from, eng::Vec2 to, double seconds);

  std::string writablePath() const { return dataDir_; }
  // Handed to the application at every launch, as a host or the command line does ("seed").
  std::map<std::string, std::string> launchOptions;
  // Every frame drawn, as on a device (set before launch); by default frames are drawn only
  // when a screenshot asks.
  bool drawEveryFrame = false;
  std::string screenshotPath(const std::string& name) const;  // under <build>/screenshots/

 private:
  std::unique_ptr<eng::headless::Driver> driver_;
  std::shared_ptr<RecordingChannel> host_;
  std::vector<std::string> logs_;
  mutable std::mutex logMutex_;
  std::string dataDir_;
  bool ownsDataDir_ = true;  // a folder the caller lent is left where it is
  int width_ = 640, height_ = 1136;
  void start(bool keepData);
};

}  // namespace wedding
