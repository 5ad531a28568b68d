// The director runs the main loop: one running scene, the clock, the view's fit policy and the
// engine services. Everything runs on the main thread.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/math.h"
#include "engine/store.h"
#include "engine/texture.h"

namespace eng {

class Platform;
class Renderer;

class Director {
 public:
  static Director& get();

  // --- scenes -----------------------------------------------------------------------------
  void runWithScene(std::shared_ptr<Scene> scene);
  // The switch happens at the start of the next frame; the old scene's actions, timers and
  // listeners end with it. A 0 s fade is an immediate change.
  void replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds = 0.0f);
  Scene* getRunningScene() const;
  // The scene the next frame draws: a replacement made without a fade shows from the frame it
  // was made in, before it takes over as the running scene.
  Scene* getSceneOnScreen() const { return sceneOnScreen(); }
  // Observer called whenever a new scene starts running (trace output).
  std::function<void(Scene*)> onSceneChanged;
  // A node drawn above every scene and offered every touch and key first; it outlives scene
  // changes (the desktop host's dialogs and toasts live here).
  void setNotificationNode(std::shared_ptr<Node> node);
  Node* getNotificationNode() const;

  // --- view -------------------------------------------------------------------------------
  Size getFrameSize() const;  // window pixels
  // The frame size used while no platform is attached (logic-only tests); 640x1136 by default.
  void setFrameSizeForTests(Size frame);
  void setDesignResolution(Size design);         // exact fit: x by W/dw, y by H/dh
  Size getWinSize() const;                       // design size once set, else the frame size
  Vec2 convertToGL(Vec2 viewPoint) const;        // design units y down -> design units y up
  Vec2 windowToDesign(Vec2 windowPixels) const;  // window pixels y down -> design, y up
  void setDisplayStats(bool) {}
  void setProjection2D() {}
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return interval_; }

  // --- loop -------------------------------------------------------------------------------
  // Pausing stops scene updates, actions, timers and the main loop's drawing; input still
  // arrives, and a backend with a real window may still redraw the picture (drawCurrentFrame).
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  // Asks the application to end after the current frame.
  void end();
  bool isEnding() const { return ending_; }
  // One frame: queued main-thread tasks, scene switch, input already dispatched by the
  // platform, timers/updates, actions, then drawing when `draw` is true.
  void mainLoopStep(double dt, bool draw);
  // Draws the current picture into the window and presents it, paused or not, and runs no
  // logic: the running scene as it stands, a fade in progress and the notification node on
  // top. While the loop is paused the desktop backend calls it when the window has lost its
  // picture (uncovered, resized, restored) and each frame the notification node shows
  // something (a host card above a paused game still answers the player's touches). The
  // headless backend never needs it: its window is only looked at through screenshot().
  // A scene that replaces the running one without a fade is drawn in its place from the frame
  // it was made in, though it takes over only at the start of the next: the outgoing scene may
  // have given its pictures up for it, and drawing it would read them all back.
  void drawCurrentFrame();
  // Runs a task on the main thread at the start of the next frame (safe from any thread).
  void runOnMainThread(std::function<void()> task);
  double getTotalTime() const { return totalTime_; }  // running (unpaused) time in seconds
  uint64_t getFrameCount() const { return frames_; }

  // --- services ---------------------------------------------------------------------------
  EventDispatcher& getEventDispatcher() { return dispatcher_; }
  TextureCache& getTextureCache() { return textures_; }
  FileSystem& getFileSystem() { return files_; }
  AudioEngine& getAudio();
  KeyValueStore& getStore();
  Renderer& getRenderer();
  Platform& getPlatform();
  void openURL(const std::string& url);
  // Offers a file to the player to keep, where the platform can (a download in the browser).
  bool offerFile(const std::string& path, const std::string& downloadName);

  // Set up by the platform before launch.
  void attachPlatform(Platform* platform);
  // Opens the store in the writable folder. Without one (set it first) the store is kept in
  // memory only, and a log line says so; getStore() opens it that way when asked first.
  void openStore(const std::string& fileName = "store.json");
  // The trace's store observer, kept by the director: applied to the store open now and to
  // every store opened later, so it can be set before the platform opens the real store
  // (asking getStore() that early would open a store with no folder). reset() drops it.
  void setStoreObserver(KeyValueStore::Observer observer);
  // The trace's audio observer, kept the same way: applied to the attached platform's audio
  // and to that of every platform attached later. reset() drops it.
  void setAudioTraceObserver(AudioEngine::TraceObserver observer);
  // Draws the running scene into the window framebuffer now and returns its pixels.
  Image screenshot();
  // Tears the scene down (tests use this between cases).
  void reset();

 private:
  Director() = default;
  struct Impl;
  std::shared_ptr<Impl> impl_;
  Impl& impl();
  void runQueuedTasks();
  void startPendingScene();
  void returnMemoryBetweenChanges();
  static constexpr uint64_t kTrimAfterChange = 40;  // frames after a scene takes over
  void swapInScene(std::shared_ptr<Scene> scene);
  void advanceFade(double dt);
  void finishFade();
  void finishFadeWithoutSwap();
  float fadeCover() const;  // 0..1 black over the scene during a fade
  void drawScenes(Scene* scene);
  Scene* sceneOnScreen() const;
  EventDispatcher dispatcher_;
  TextureCache textures_;
  FileSystem files_;
  double interval_ = 1.0 / 60.0;
  double totalTime_ = 0;
  uint64_t frames_ = 0;
  bool paused_ = false;
  bool ending_ = false;
};

inline Director& director() {
  return Director::get();
}

}  // namespace eng
