// The director: scene changes, the notification node, the frame's order of work, main-thread
// tasks, the view sizes and reset.
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/action.h"
#include "tests/engine/core_fixture.h"

namespace {
using coretest::CoreTest;

// A scene that records its life cycle.
class Recorder : public eng::Scene {
 public:
  // The list is borrowed and must outlive the scene, which still writes to it when it exits.
  explicit Recorder(std::vector<std::string>* out) : out_(out) {}
  // The entry is recorded after the base class has entered and, in onExit, before it leaves, so
  // both are written while the scene is in its running state.
  void onEnter() override {
    eng::Scene::onEnter();
    out_->push_back("enter " + getName());
  }
  void onExit() override {
    out_->push_back("exit " + getName());
    eng::Scene::onExit();
  }

 private:
  std::vector<std::string>* out_;
};

class Directing : public CoreTest {
 protected:
  // The name is set before the scene is handed to the director, so the enter and exit entries can
  // carry it.
  std::shared_ptr<Recorder> makeScene(const std::string& name) {
    auto s = std::make_shared<Recorder>(&events);
    s->setName(name);
    return s;
  }
  // Lives in the fixture so that it is still there when TearDown() resets the director and a
  // running scene writes its exit entry.
  std::vector<std::string> events;
};

TEST_F(Directing, ReplacementHappensAtTheStartOfTheNextFrameAndEndsTheOldScene) {
  std::vector<std::string> changes;
  eng::director().onSceneChanged = [&](eng::Scene* s) { changes.push_back(s->getName()); };
  auto first = makeScene("first");
  eng::director().runWithScene(first);
  // runWithScene() merely notes the request; the scene becomes the running one when the next frame
  // begins.
  EXPECT_EQ(eng::director().getRunningScene(), nullptr);
  frames(1);
  ASSERT_EQ(eng::director().getRunningScene(), first.get());

  // The old scene's actions, timers and listeners all end with it.
  int leftovers = 0;
  auto* layer = first->addChild(eng::Layer::create());
  // The action and the timer are due after 0.2 s, or 12 frames, and the listener counts any touch.
  // The old scene is gone before any of them is due, so one that outlived it would raise
  // `leftovers`.
  layer->runAction(eng::seq(eng::delayTime(0.2f), eng::callFunc([&] { ++leftovers; })));
  layer->scheduleOnce([&](float) { ++leftovers; }, 0.2f, "t");
  auto listener = eng::TouchListener::create();
  listener->onTouchBegan = [&](eng::Touch*) { return ++leftovers > 0; };
  eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(listener, layer);
  std::weak_ptr<eng::Scene> oldScene = first;
  // Gives up the test's own reference; otherwise the scene could not expire and the check below
  // would say nothing about what the director keeps. `layer` is a raw pointer that dies with the
  // scene.
  first.reset();

  eng::director().replaceScene(makeScene("second"), 0);
  EXPECT_EQ(eng::director().getRunningScene()->getName(), "first");  // not before the next frame
  frames(1);
  EXPECT_EQ(eng::director().getRunningScene()->getName(), "second");
  EXPECT_TRUE(oldScene.expired());
  touch(eng::TouchPhase::Began, 1, 1);
  // 30 frames are 0.5 s, well beyond the 0.2 s at which the old action and timer were due.
  frames(30);
  EXPECT_EQ(leftovers, 0);
  // The old scene leaves before the new one enters. There is no exit for the second scene, which
  // is still running.
  EXPECT_EQ(events, (std::vector<std::string>{"enter first", "exit first", "enter second"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"first", "second"}));
}

// A later request takes the place of the pending one. Scene b is dropped without ever being
// entered, so it leaves no entry at all.
TEST_F(Directing, OnlyTheLastOfSeveralReplacementsRuns) {
  eng::director().runWithScene(makeScene("a"));
  frames(1);
  eng::director().replaceScene(makeScene("b"));
  eng::director().replaceScene(makeScene("c"));
  frames(1);
  EXPECT_EQ(eng::director().getRunningScene()->getName(), "c");
  EXPECT_EQ(events, (std::vector<std::string>{"enter a", "exit a", "enter c"}));
}

TEST_F(Directing, FrameRunsTasksThenSceneChangeThenTimersThenActions) {
  auto scene = makeScene("s");
  auto* node = scene->addChild(eng::Node::create());
  // The timer and the action are set while the scene is not yet running. With no delay, both are
  // due in the very first frame, so the order of the entries is the order of the frame's stages.
  node->scheduleOnce([&](float) { events.push_back("timer"); }, 0, "t");
  node->runAction(eng::callFunc([&] { events.push_back("action"); }));
  eng::director().runOnMainThread([&] {
    events.push_back("task");
    eng::director().runWithScene(scene);  // asked for by the task: the switch is this frame
  });
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"task", "enter s", "timer", "action"}));
}

TEST_F(Directing, TasksFromOtherThreadsRunInOrderOnTheNextFrame) {
  std::vector<int> order;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i)
      eng::director().runOnMainThread([&order, i] { order.push_back(i); });
  });
  // Joining first makes sure that all 100 tasks are queued before the frame runs, and it shows
  // that queueing alone runs none of them.
  worker.join();
  EXPECT_TRUE(order.empty());
  // A task queued by a running task must not join the current batch: the list has to hold exactly
  // 100 numbers after this frame, and -1 comes with the next. Otherwise a task that queues itself
  // again could keep a frame from ending.
  eng::director().runOnMainThread([&] {
    eng::director().runOnMainThread([&] { order.push_back(-1); });  // waits for the next frame
  });
  frames(1);
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
  frames(1);
  EXPECT_EQ(order.back(), -1);
}

TEST_F(Directing, NotificationNodeLivesAcrossScenesAndRunsItsActions) {
  auto top = eng::Node::create();
  eng::director().setNotificationNode(top);
  EXPECT_TRUE(top->isRunning());
  int ticks = 0;
  // A tick is due every 6 frames. Six frames run under each scene, so two ticks mean that the
  // change of scene neither stopped nor restarted the action.
  top->runAction(
      eng::repeatForever(eng::seq(eng::delayTime(0.1f), eng::callFunc([&] { ++ticks; }))));
  eng::director().runWithScene(makeScene("a"));
  frames(6);
  eng::director().replaceScene(makeScene("b"));
  frames(6);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(eng::director().getNotificationNode(), top.get());
  // Taking the node away ends its running state and drops its actions. The node itself stays valid
  // because the test still holds `top`.
  eng::director().setNotificationNode(nullptr);
  EXPECT_FALSE(top->isRunning());
  EXPECT_EQ(top->getNumberOfRunningActions(), 0);
}

TEST_F(Directing, FadeSwapsTheScenesHalfWay) {
  eng::director().runWithScene(makeScene("a"));
  frames(1);
  // A fade of 0.5 s lasts 30 frames, with the swap around frame 15. The checks at frames 14 and 16
  // leave one frame of room on either side.
  eng::director().replaceScene(makeScene("b"), 0.5f);
  frames(14);
  EXPECT_EQ(eng::director().getRunningScene()->getName(), "a");
  frames(2);
  EXPECT_EQ(eng::director().getRunningScene()->getName(), "b");
  EXPECT_EQ(events, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
}

TEST_F(Directing, ViewSizesAndTheLoopsSettings) {
  // The fixture has already set a design size, so the director is reset to see what it reports
  // without one.
  eng::director().reset();
  eng::director().setFrameSizeForTests({1080, 2340});
  EXPECT_EQ(eng::director().getFrameSize(), eng::Size(1080, 2340));
  EXPECT_EQ(eng::director().getWinSize(), eng::Size(1080, 2340));  // no design size yet
  eng::director().setDesignResolution({640, 1136});
  EXPECT_EQ(eng::director().getWinSize(), eng::Size(640, 1136));
  EXPECT_EQ(eng::Layer::create()->getContentSize(), eng::Size(640, 1136));
  eng::director().setAnimationInterval(1.0 / 30);
  EXPECT_DOUBLE_EQ(eng::director().getAnimationInterval(), 1.0 / 30);
  EXPECT_FALSE(eng::director().isEnding());
  eng::director().end();
  EXPECT_TRUE(eng::director().isEnding());
  eng::director().getAudio().setEffectsVolume(0.5f);  // silent without a platform, but answers
  // 0 is the answer for a sound that did not start.
  EXPECT_EQ(eng::director().getAudio().playEffect("x.mp3"), 0u);
}

TEST_F(Directing, ResetDropsScenesTimersListenersAndTheStore) {
  auto top = eng::Node::create();
  eng::director().setNotificationNode(top);
  eng::director().runWithScene(makeScene("a"));
  frames(3);
  auto* node = eng::director().getRunningScene()->addChild(eng::Node::create());
  node->scheduleOnce([](float) {}, 1, "t");
  // Pausing first lets the test see that reset() also clears the pause, along with the frame count
  // and the total time.
  eng::director().pause();
  eng::director().reset();
  EXPECT_EQ(eng::director().getRunningScene(), nullptr);
  EXPECT_EQ(eng::director().getNotificationNode(), nullptr);
  EXPECT_EQ(eng::director().getFrameCount(), 0u);
  EXPECT_EQ(eng::director().getTotalTime(), 0);
  EXPECT_FALSE(eng::director().isPaused());
  // The exit entry shows that reset() takes the running scene through onExit() and does not merely
  // let go of it.
  EXPECT_EQ(events, (std::vector<std::string>{"enter a", "exit a"}));
}

// The trace's store observer may be set before any store is open: it asks for no store, so
// nothing opens one without the writable folder, and it hears the store opened later.
TEST_F(Directing, StoreObserverWaitsForTheStoreThePlatformOpens) {
  // mkdtemp() replaces the X characters in place, so this has to be a writable array. Afterwards
  // it holds the folder's real path, used below.
  char pattern[] = "/tmp/wedding-director-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  // Starts from a blank file system, so no writable folder set earlier can hide a store being
  // opened too soon.
  eng::director().getFileSystem() = eng::FileSystem{};
  std::vector<std::string> seen;
  eng::director().setStoreObserver(
      [&](const std::string& k, const std::string& v) { seen.push_back(k + "=" + v); });
  eng::director().getFileSystem().setWritablePath(pattern);
  eng::director().openStore();
  eng::director().getStore().setIntegerForKey("UnlockLevel", 2);
  EXPECT_TRUE(eng::director().getStore().flush());
  EXPECT_FALSE(logged("no writable folder"));
  eng::director().openStore();  // a store opened again is heard too
  eng::director().getStore().setBoolForKey("isFirstTime", true);
  // The observer gets values as text, a number as 2 and a flag as true. Writes from both openings
  // appear once each and in order.
  EXPECT_EQ(seen, (std::vector<std::string>{"UnlockLevel=2", "isFirstTime=true"}));

  eng::director().reset();  // drops the observer with the store
  // With no store open after the reset, this write goes to a new one. The list staying at two
  // entries shows that the old observer was not carried over.
  eng::director().getStore().setBoolForKey("later", true);
  EXPECT_EQ(seen.size(), 2u);
  // Forgets the path before the folder is deleted, so nothing later writes to a folder that is
  // gone.
  eng::director().getFileSystem() = eng::FileSystem{};
  std::filesystem::remove_all(pattern);
}

TEST_F(Directing, StoreWithoutAWritableFolderSaysItIsKeptInMemory) {
  eng::director().getFileSystem() = eng::FileSystem{};
  std::vector<std::string> seen;
  eng::director().setStoreObserver(
      [&](const std::string& k, const std::string& v) { seen.push_back(k + "=" + v); });
  // Setting the observer opens nothing, so the message is not there yet. It appears with the first
  // getStore() below, and the write still reaches the observer although no file backs the store.
  EXPECT_FALSE(logged("no writable folder"));
  eng::director().getStore().setIntegerForKey("UnlockLevel", 3);  // opened on first use
  EXPECT_TRUE(logged("no writable folder: the store is kept in memory only"));
  EXPECT_EQ(seen, (std::vector<std::string>{"UnlockLevel=3"}));
}

}  // namespace

// Drawing through the real renderer on a small headless window.
#include "engine/texture.h"
#include "headless/headless.h"

namespace {

// Draws a 640x1136 design into a 64x114 window, so one pixel stands for about ten design units.
// That keeps the tests quick and is fine enough to sample the middle of large flat areas.
class DirectorDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::headless::Options options;
    options.width = 64;
    options.height = 114;
    driver = std::make_unique<eng::headless::Driver>(options);
    eng::director().setDesignResolution({640, 1136});
  }
  void TearDown() override { driver.reset(); }
  // Design y grows upwards while image rows count from the top, hence the flip. (500, 900) becomes
  // column 50 and row 236 / 10 = 23 after cutting off; (100, 100) becomes column 10, row 103. The
  // scale is rounded, so points should lie well inside an area.
  static eng::Color4B pixel(const eng::Image& image, float designX, float designY) {
    const int x = static_cast<int>(designX / 10), y = static_cast<int>((1136 - designY) / 10);
    return image.at(x, y);
  }
  std::unique_ptr<eng::headless::Driver> driver;
};

TEST_F(DirectorDrawing, NotificationNodeDrawsAboveTheSceneAndAFadeDarkensIt) {
  auto scene = eng::Scene::create();
  scene->addChild(eng::LayerColor::create({200, 0, 0, 255}));
  eng::director().runWithScene(scene);
  auto top = eng::Node::create();
  auto panel = eng::LayerColor::create({0, 0, 200, 255}, 320, 568);  // lower-left quarter
  top->addChild(panel);
  eng::director().setNotificationNode(top);
  driver->step(1);
  eng::Image shot = eng::director().screenshot();
  // The sizes are asserted before sampling, because pixel() relies on a 64x114 picture for its
  // arithmetic.
  ASSERT_EQ(shot.width, 64);
  ASSERT_EQ(shot.height, 114);
  EXPECT_EQ(pixel(shot, 500, 900), (eng::Color4B{200, 0, 0, 255}));
  EXPECT_EQ(pixel(shot, 100, 100), (eng::Color4B{0, 0, 200, 255}));
  // Saves the picture for a person to look at if the variable names a folder. The result of the
  // test does not depend on it.
  if (const char* dir = std::getenv("WEDDING_SHOTS"))
    shot.savePng(std::string(dir) + "/director_layers.png");

  // Half-way through a fade the scene is black; the notification node stays on top.
  auto next = eng::Scene::create();
  next->addChild(eng::LayerColor::create({0, 200, 0, 255}));
  eng::director().replaceScene(next, 1.0f);
  // A fade of 1 s takes 60 frames, so 30 frames reach the darkest point and 30 more finish it with
  // the new scene in full colour.
  driver->step(30);
  shot = eng::director().screenshot();
  EXPECT_EQ(pixel(shot, 500, 900), (eng::Color4B{0, 0, 0, 255}));
  EXPECT_EQ(pixel(shot, 100, 100), (eng::Color4B{0, 0, 200, 255}));
  driver->step(30);
  shot = eng::director().screenshot();
  EXPECT_EQ(pixel(shot, 500, 900), (eng::Color4B{0, 200, 0, 255}));
}

// A paused loop runs no logic and its steps draw nothing (the headless window keeps the last
// picture); drawCurrentFrame still draws the picture as it stands, notification node on top.
TEST_F(DirectorDrawing, PausedLoopRedrawsTheCurrentPictureOnlyWhenAsked) {
  auto scene = eng::Scene::create();
  eng::Node* backdrop = scene->addChild(eng::LayerColor::create({200, 0, 0, 255}));
  eng::director().runWithScene(scene);
  auto top = eng::Node::create();
  eng::Node* card = top->addChild(eng::LayerColor::create({0, 0, 200, 255}, 320, 568));
  // This move lasts longer than the test's few running frames, so it is still under way at the
  // pause and would show up at once if a paused step or a redraw advanced it.
  card->runAction(eng::moveBy(1.0f, {320, 0}));
  eng::director().setNotificationNode(top);
  driver->step(1);
  eng::director().pause();
  const eng::Vec2 cardAt = card->getPosition();
  const double timeAt = eng::director().getTotalTime();

  eng::director().drawCurrentFrame();
  // Reads what the window itself holds, so the picture left by the last draw can be told from the
  // present state of the nodes.
  eng::Image shot = driver->platform().readWindowPixels();
  EXPECT_EQ(pixel(shot, 500, 900), (eng::Color4B{200, 0, 0, 255}));
  EXPECT_EQ(pixel(shot, 100, 100), (eng::Color4B{0, 0, 200, 255}));

  // Gives the scene a new colour that is not on the screen yet. Red after the 30 steps means that
  // none of them drew, and green after drawCurrentFrame() means that the redraw used the current
  // state.
  backdrop->setColor({0, 200, 0});  // the picture changes, the loop is still paused
  for (int i = 0; i < 30; ++i) eng::director().mainLoopStep(1.0 / 60, true);
  shot = driver->platform().readWindowPixels();
  EXPECT_EQ(pixel(shot, 500, 900), (eng::Color4B{200, 0, 0, 255}));  // the steps drew nothing
  EXPECT_EQ(card->getPosition(), cardAt);
  EXPECT_EQ(eng::director().getTotalTime(), timeAt);

  eng::director().drawCurrentFrame();
  shot = driver->platform().readWindowPixels();
  EXPECT_EQ(pixel(shot, 500, 900), (eng::Color4B{0, 200, 0, 255}));
  EXPECT_EQ(pixel(shot, 100, 100), (eng::Color4B{0, 0, 200, 255}));
  EXPECT_EQ(card->getPosition(), cardAt);  // drawing ran no action

  eng::director().resume();
  driver->step(1);
  // The move goes on after resume(), so the pause held the action and did not drop it.
  EXPECT_GT(card->getPosition().x, cardAt.x);
}

}  // namespace

namespace {

// The desktop installs its trace before it opens the window and its audio: the observer the
// director keeps reaches the audio of the platform attached afterwards.
TEST(DirectorAudioTrace, ObserverSetBeforeThePlatformHearsItsAudio) {
  // Clears whatever an earlier test left in the director, since this test does not use the shared
  // fixture.
  eng::director().reset();
  std::vector<std::string> heard;
  eng::director().setAudioTraceObserver([&](eng::AudioTrace kind, const std::string& file) {
    // The kind's number is the index, so the names must stay in the order of the AudioTrace
    // values.
    const char* names[] = {"music", "effect", "effect-stop"};
    // An entry without a file gets no trailing blank, which is why a stop reads just
    // "effect-stop".
    heard.push_back(names[static_cast<int>(kind)] + (file.empty() ? "" : " " + file));
  });
  eng::headless::Driver driver;  // attaches its platform now
  std::vector<std::string> logs;
  // Installed after the driver is built, so the exact comparison of `logs` below does not include
  // lines from its start-up.
  eng::setLogSink(
      [&](eng::LogLevel, const std::string&, const std::string& l) { logs.push_back(l); });
  eng::director().getFileSystem().addSearchPath("Common");
  eng::AudioEngine& audio = eng::director().getAudio();
  audio.playBackgroundMusic("bgMusic.mp3", true);
  // playEffect() returns the id that stopEffect() needs, so this line yields one start and one
  // stop.
  audio.stopEffect(audio.playEffect("GOOD_JOB.mp3"));
  audio.pauseAllEffects();
  audio.stopAllEffects();
  EXPECT_EQ(audio.playEffect("no-such-sound.mp3"), 0u);
  // stopAllEffects() is heard even though the one effect was already stopped, while
  // pauseAllEffects() adds no entry. The unreadable sound returns 0 and appears in the log but not
  // in the trace.
  EXPECT_EQ(heard, (std::vector<std::string>{"music bgMusic.mp3", "effect GOOD_JOB.mp3",
                                             "effect-stop", "effect-stop"}));
  EXPECT_EQ(logs, (std::vector<std::string>{"sound unreadable: no-such-sound.mp3"}));

  eng::director().reset();  // drops the observer
  audio.playEffect("GOOD_JOB.mp3");
  // Still the four earlier entries: the sound played after the reset was not reported.
  EXPECT_EQ(heard.size(), 4u);
  // The sink writes to the local `logs`, which is destroyed before `driver`, so it must be removed
  // before the test returns.
  eng::setLogSink(nullptr);
}

}  // namespace
