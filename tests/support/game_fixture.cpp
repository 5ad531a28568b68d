/*
 * Starts the game in a headless driver with a recording host and a writable folder, and drives it
 * in design coordinates. The launch variants all go through start(), which differs only in whether
 * the folder is kept. Scene changes are followed by one frame, so a test can look at the new scene
 * at once. TearDown takes the driver down first, then detaches the host and the log sink.
 */
#include "support/game_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/app_delegate.h"
#include "core/globals.h"
#include "engine/log.h"
#include "host/host_bridge.h"
#include "host/host_channel.h"

namespace wedding {

namespace {

// mkdtemp writes the chosen name over the X's, so the template has to be a writable array.
std::string freshDataDir() {
  char tmpl[] = "/tmp/wedding-test-XXXXXX";
  const char* dir = mkdtemp(tmpl);
  return dir ? std::string(dir) : std::string("/tmp/wedding-test");
}

}  // namespace

void GameFixture::TearDown() {
  driver_.reset();
  setHostChannel(nullptr);
  // The sink captures this fixture, so it must be gone before the fixture is.
  eng::setLogSink(nullptr);
  if (ownsDataDir_ && !dataDir_.empty() && !std::getenv("WEDDING_KEEP_TEST_DATA")) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

void GameFixture::launch(int width, int height, bool keepData) {
  width_ = width;
  height_ = height;
  start(keepData);
}

void GameFixture::launchOn(const std::string& dataDir, int width, int height) {
  dataDir_ = dataDir;
  // Cleared so that TearDown leaves the caller's folder in place.
  ownsDataDir_ = false;
  launch(width, height, true);
}

void GameFixture::relaunch() {
  driver_.reset();
  start(true);
}

void GameFixture::start(bool keepData) {
  driver_.reset();  // one driver per process at a time: the old one goes before the new one
  resetGlobals();
  HostBridge::clearAlerts();
  // A kept folder needs an earlier start or launchOn; with none set, a fresh one is made even when
  // `keepData` is true.
  if (!keepData || dataDir_.empty()) dataDir_ = freshDataDir();
  logs_.clear();
  bool echo = std::getenv("WEDDING_TEST_LOG") != nullptr;
  // Installed before the driver and the game start, so lines logged during launch are collected
  // too.
  eng::setLogSink([this, echo](eng::LogLevel, const std::string& tag, const std::string& line) {
    std::lock_guard lock(logMutex_);  // host callbacks may log from their own threads
    logs_.push_back(line);
    if (echo) std::fprintf(stderr, "%s: %s\n", tag.c_str(), line.c_str());
  });
  host_ = std::make_shared<RecordingChannel>();
  setHostChannel(host_);
  eng::headless::Options options;
  options.width = width_;
  options.height = height_;
  options.writablePath = dataDir_;
  options.drawEveryFrame = drawEveryFrame;
  driver_ = std::make_unique<eng::headless::Driver>(options);
  gameStartEntry();
  // The application is reached only after gameStartEntry, and its options are set before launch so
  // that the launch can read them.
  currentApp()->setLaunchOptions(launchOptions);
  driver_->launch(*currentApp());
  driver_->step(1);
}

void GameFixture::showScene(int sceneNo) {
  changeView(sceneNo);
  driver_->step(1);
}

void GameFixture::showScene(int sceneNo, int level) {
  changeView(sceneNo, level);
  driver_->step(1);
}

ScreenFit GameFixture::fit() const {
  return screenFitOf(eng::Size(static_cast<float>(width_), static_cast<float>(height_)),
                     designSize);
}

std::string GameFixture::sceneName() const {
  eng::Scene* scene = eng::director().getRunningScene();
  return scene ? scene->getName() : std::string();
}

bool GameFixture::logged(const std::string& text) const {
  // The sink may be adding a line from another thread while this search runs.
  std::lock_guard lock(logMutex_);
  return std::any_of(logs_.begin(), logs_.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

eng::Vec2 GameFixture::toWindow(eng::Vec2 design) const {
  // Both axes scale to the window and y is flipped: design y 0 lands on height_, and
  // designSize.height lands on 0.
  return {design.x * width_ / designSize.width,
          (designSize.height - design.y) * height_ / designSize.height};
}

void GameFixture::tapDesign(eng::Vec2 design) {
  eng::Vec2 w = toWindow(design);
  driver_->tap(w.x, w.y);
}

void GameFixture::dragDesign(eng::Vec2 from, eng::Vec2 to, double seconds) {
  eng::Vec2 a = toWindow(from), b = toWindow(to);
  driver_->drag(a.x, a.y, b.x, b.y, seconds);
}

std::string GameFixture::screenshotPath(const std::string& name) const {
  std::filesystem::path dir = std::filesystem::path(WEDDING_BINARY_DIR) / "screenshots";
  // Makes the screenshots folder only, not folders inside `name`; this overload throws if it
  // fails.
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

}  // namespace wedding
