// The backend a Java host drives: the host owns the window, the frame clock and the threads,
// and calls in through the exported functions of com.tavelune.wedding.NativeGame
// (android_jni.cpp), which forward here.
//
// Threads: create(), the input calls (touch, back, pause, resume) may come from any thread,
// the host's UI thread as a rule; they are queued and reach the game just before the next
// frame, in the order they were made. The surface calls,
// frame(), screenshot() and destroy() run on the host's render thread, which is the engine's
// main thread.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/application.h"

namespace eng::android {

struct HostConfig {
  int width = 0, height = 0;  // window pixels
  std::string writablePath;   // the app's own files folder
  std::string contentPath;    // where the built content lies (the search folders' root)
  std::map<std::string, std::string> launchOptions;  // handed to the application
};

// The touch phases as the host numbers them.
enum HostTouchPhase : int {
  kTouchBegan = 0,
  kTouchMoved = 1,
  kTouchEnded = 2,
  kTouchCancelled = 3
};

class HostedGame {
 public:
  HostedGame();
  ~HostedGame();

  // Any thread. Keeps the configuration for the first surface; false (with a log line) when
  // the size is not positive or a game was created already.
  bool create(const HostConfig& config);
  void touch(int phase, int pointerId, float x, float y);
  void back();
  void pause();
  void resume();

  // Render thread. The first surface launches the application; with no GL context current
  // on the calling thread the backend makes its own, drawing into an offscreen window.
  bool surfaceCreated();
  void surfaceChanged(int width, int height);
  void surfaceLost();
  // One 1/60 s frame: queued input and host answers, logic, then drawing while a surface is
  // there. False when no game runs.
  bool frame();
  // Draws the current frame and writes it as PNG.
  bool screenshot(const std::string& pngPath);
  // Ends the game; the application object itself belongs to whoever created it.
  void destroy();

  bool isRunning() const;
  uint64_t frames() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

// The process's one hosted game.
HostedGame& hostedGame();

}  // namespace eng::android
