// Touch and key dispatch: scene-graph priority, claiming, swallowing, enabling, listeners
// that change during dispatch, and the window-to-design conversion.
#include <string>
#include <vector>

#include "tests/engine/core_fixture.h"

namespace {
using coretest::CoreTest;
using eng::TouchPhase;
using eng::Vec2;

// Feeds made-up touches and keys to the event dispatcher and compares the exact order of the
// callbacks. The fixture starts a scene before each test; listen() hooks a logging listener to a
// node, and touch() sends one phase at a window position. The log is one shared list of strings,
// so a test that dispatches in two rounds clears it in between. Where a callback has to change the
// tree, change the listeners or look at the touch itself, the test builds its listener by hand.
class Input : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    scene = runScene();
  }
  // A listener on `node` that logs "name:phase" and claims when `claims` is set.
  eng::TouchListener* listen(eng::Node* node, const std::string& name, bool claims = true,
                             bool swallows = false) {
    auto l = eng::TouchListener::create();
    l->setSwallowTouches(swallows);
    // The name and the claim flag are copied into the callbacks, which run long after this
    // function has returned; references to the parameters would dangle.
    l->onTouchBegan = [this, name, claims](eng::Touch*) {
      heard.push_back(name + ":began");
      return claims;
    };
    l->onTouchMoved = [this, name](eng::Touch*) { heard.push_back(name + ":moved"); };
    l->onTouchEnded = [this, name](eng::Touch*) { heard.push_back(name + ":ended"); };
    l->onTouchCancelled = [this, name](eng::Touch*) { heard.push_back(name + ":cancelled"); };
    eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(l, node);
    // The local shared pointer ends here, so the raw pointer is good only while the dispatcher
    // keeps the listener registered.
    return l.get();
  }
  // One whole touch: a claimer normally adds three entries to the log, a decliner just its
  // "began".
  void tap() {
    touch(TouchPhase::Began, 10, 10);
    touch(TouchPhase::Moved, 12, 12);
    touch(TouchPhase::Ended, 12, 12);
  }
  eng::Scene* scene = nullptr;
  std::vector<std::string> heard;
  using Heard = std::vector<std::string>;
};

// Touch order is draw order reversed. The tree draws scene, under, a, over, b and then the
// notification node, so the touch visits them from the last to the first. Listeners are registered
// in another order, so registration order can't produce the expected list.
TEST_F(Input, TopmostNodeHearsFirstAndEveryClaimerHearsItsTouch) {
  auto* a = scene->addChild(eng::Node::create(), 0);
  auto* b = scene->addChild(eng::Node::create(), 1);
  auto* under = a->addChild(eng::Node::create(), -1);  // drawn before its parent
  auto* over = a->addChild(eng::Node::create(), 0);
  auto top = eng::Node::create();
  eng::director().setNotificationNode(top);
  listen(scene, "scene");
  listen(a, "a");
  listen(b, "b");
  listen(under, "under");
  listen(over, "over");
  listen(top.get(), "top");
  touch(TouchPhase::Began, 10, 10);
  EXPECT_EQ(heard,
            (Heard{"top:began", "b:began", "over:began", "a:began", "under:began", "scene:began"}));
  heard.clear();
  // Nobody swallowed the touch, so all six claimed it and hear its end in the same order.
  touch(TouchPhase::Ended, 10, 10);
  EXPECT_EQ(heard,
            (Heard{"top:ended", "b:ended", "over:ended", "a:ended", "under:ended", "scene:ended"}));
}

TEST_F(Input, OnlyClaimersHearMovesAndEnds) {
  listen(scene->addChild(eng::Node::create(), 2), "declines", false);
  listen(scene->addChild(eng::Node::create(), 1), "claims");
  tap();
  EXPECT_EQ(heard, (Heard{"declines:began", "claims:began", "claims:moved", "claims:ended"}));
}

// Visited by falling z: 4 declines, so its swallow flag has no effect; 3 claims without
// swallowing; 2 claims and swallows; 1 never hears the start and so gets no move or end either.
TEST_F(Input, SwallowingClaimerKeepsTheTouchFromThoseAfterIt) {
  listen(scene->addChild(eng::Node::create(), 3), "above");
  listen(scene->addChild(eng::Node::create(), 2), "swallower", true, true);
  listen(scene->addChild(eng::Node::create(), 1), "below");
  // A swallowing listener that declines lets the touch through.
  listen(scene->addChild(eng::Node::create(), 4), "declining swallower", false, true);
  tap();
  EXPECT_EQ(heard, (Heard{"declining swallower:began", "above:began", "swallower:began",
                          "above:moved", "swallower:moved", "above:ended", "swallower:ended"}));
}

TEST_F(Input, DisabledListenerHearsNothing) {
  auto* l = listen(scene->addChild(eng::Node::create()), "x");
  l->setEnabled(false);
  tap();
  EXPECT_TRUE(heard.empty());
  l->setEnabled(true);
  touch(TouchPhase::Began, 1, 1);
  l->setEnabled(false);  // disabled in the middle of its touch
  // The enabled flag counts at each event, not just at the start: x claimed this touch and still
  // doesn't hear it end.
  touch(TouchPhase::Ended, 1, 1);
  EXPECT_EQ(heard, (Heard{"x:began"}));
}

TEST_F(Input, ListenersChangedDuringDispatchAreRespected) {
  auto* first = scene->addChild(eng::Node::create(), 2);
  auto* second = scene->addChild(eng::Node::create(), 1);
  auto* victim = listen(second, "second");
  auto l = eng::TouchListener::create();
  l->onTouchBegan = [&](eng::Touch*) {
    heard.push_back("first:began");
    // The victim sits on a lower node, so it is removed before its turn in the same dispatch and
    // must be skipped.
    eng::director().getEventDispatcher().removeListener(victim);
    listen(first, "added");  // hears the next touch, not this one
    return false;
  };
  eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(l, first);
  touch(TouchPhase::Began, 5, 5);
  touch(TouchPhase::Ended, 5, 5);
  // The end of this touch reaches nobody: "first" declined it, "second" is gone and "added" came
  // too late to claim it.
  EXPECT_EQ(heard, (Heard{"first:began"}));
  heard.clear();
  // Switched off so that its callback can't run again; a second run would hand the removed victim
  // to the dispatcher and add another listener.
  l->setEnabled(false);
  tap();
  EXPECT_EQ(heard, (Heard{"added:began", "added:moved", "added:ended"}));
}

TEST_F(Input, ListenersDieWithTheirNode) {
  auto* removed = scene->addChild(eng::Node::create());
  listen(removed, "removed");
  auto* parent = scene->addChild(eng::Node::create());
  listen(parent->addChild(eng::Node::create()), "grandchild");
  auto loose = eng::Node::create();  // never in the running scene
  // This node lives to the end of the test, so its silence comes from being outside the running
  // scene, not from being destroyed.
  listen(loose.get(), "loose");
  {
    auto temp = eng::Node::create();
    listen(temp.get(), "destroyed");
  }
  // The scene held the lasting references, so neither raw pointer may be used after its node is
  // removed.
  removed->removeFromParent();
  parent->removeFromParent();
  tap();
  EXPECT_TRUE(heard.empty());
}

TEST_F(Input, HandlerMayRemoveItsOwnNodeMidTouch) {
  auto* node = scene->addChild(eng::Node::create());
  auto l = eng::TouchListener::create();
  // A weak pointer watches the node without keeping it alive, which the last check depends on.
  std::weak_ptr<eng::Node> watch = node->self();
  l->onTouchBegan = [&](eng::Touch*) { return true; };
  l->onTouchMoved = [&, node](eng::Touch*) {
    // This drops the tree's reference in the middle of the node's own callback, so something in
    // the dispatch must hold the node until the callback returns.
    node->removeFromParent();
    heard.push_back(node->isRunning() ? "running" : "left");  // the node is still alive here
  };
  l->onTouchEnded = [&](eng::Touch*) { heard.push_back("ended"); };
  eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(l, node);
  tap();
  // The touch was claimed, but its end isn't delivered because the listener left with the node.
  EXPECT_EQ(heard, (Heard{"left"}));
  EXPECT_TRUE(watch.expired());
}

// Each axis is stretched on its own: x by 640/1080 and y by 1136/2340. The window's middle (540,
// 1170) therefore becomes (320, 568), and y is flipped because window y runs down.
TEST_F(Input, WindowPixelsBecomeDesignCoordinatesByExactFit) {
  eng::director().setFrameSizeForTests({1080, 2340});
  std::vector<eng::Touch> seen;
  auto l = eng::TouchListener::create();
  l->onTouchBegan = [&](eng::Touch* t) {
    // Stored by value, so each entry keeps the touch as it was at that event, whatever the
    // dispatcher does with it later.
    seen.push_back(*t);
    return true;
  };
  l->onTouchMoved = [&](eng::Touch* t) { seen.push_back(*t); };
  eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(l, scene);
  touch(TouchPhase::Began, 540, 1170);
  touch(TouchPhase::Moved, 1080, 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].getLocation(), Vec2(320, 568));
  EXPECT_EQ(seen[0].getLocationInView(), Vec2(320, 568));
  EXPECT_EQ(seen[1].getLocation(), Vec2(640, 1136));     // the window's top-right corner
  EXPECT_EQ(seen[1].getLocationInView(), Vec2(640, 0));  // design units, y down
  EXPECT_EQ(seen[1].getPreviousLocation(), Vec2(320, 568));
  EXPECT_EQ(seen[1].getStartLocation(), Vec2(320, 568));
  // Location minus previous location, y up: 640 - 320 and 1136 - 568.
  EXPECT_EQ(seen[1].getDelta(), Vec2(320, 568));
  EXPECT_EQ(eng::director().windowToDesign({0, 2340}), Vec2(0, 0));
  // The input is already in design units, so only y is flipped: 1136 - 100 = 1036.
  EXPECT_EQ(eng::director().convertToGL({10, 100}), Vec2(10, 1036));
}

TEST_F(Input, TouchesAreTrackedByIdAndARepeatedDownCancelsTheOld) {
  listen(scene, "s");
  touch(TouchPhase::Began, 1, 1, 1);
  touch(TouchPhase::Began, 1, 1, 2);
  touch(TouchPhase::Ended, 1, 1, 1);
  // Id 2 is still down, so its old touch is cancelled before the new one begins; id 1 ended
  // properly and gets no cancel.
  touch(TouchPhase::Began, 1, 1, 2);
  touch(TouchPhase::Moved, 1, 1, 7);  // never began: nobody hears it
  EXPECT_EQ(heard, (Heard{"s:began", "s:began", "s:ended", "s:cancelled", "s:began"}));
}

TEST_F(Input, BackKeyReachesEveryEnabledKeyListenerTopmostFirst) {
  std::vector<std::string> keys;
  auto add = [&](eng::Node* node, const std::string& name) {
    auto k = eng::KeyListener::create();
    k->onKeyReleased = [&keys, name](eng::KeyCode code) {
      if (code == eng::KeyCode::Back) keys.push_back(name);
    };
    eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(k, node);
    // The shared pointer is returned so that callers can still change the listener after it has
    // been registered.
    return k;
  };
  auto low = add(scene->addChild(eng::Node::create(), 0), "low");
  auto high = add(scene->addChild(eng::Node::create(), 5), "high");
  auto off = add(scene->addChild(eng::Node::create(), 9), "off");
  // At z 9 this one would answer first if it were enabled.
  off->setEnabled(false);
  eng::director().getEventDispatcher().dispatchKey(eng::KeyCode::Back, true);
  EXPECT_TRUE(keys.empty());  // only the release was listened to
  eng::director().getEventDispatcher().dispatchKey(eng::KeyCode::Back, false);
  EXPECT_EQ(keys, (std::vector<std::string>{"high", "low"}));
  // A swallowing listener (a modal dialog above the scene) answers the key alone.
  keys.clear();
  auto dialog = eng::Node::create();
  eng::director().setNotificationNode(dialog);
  // Swallowing is switched on after registration and still counts, and the notification node puts
  // the dialog ahead of "high" although it was added last.
  add(dialog.get(), "dialog")->setSwallowKeys(true);
  eng::director().getEventDispatcher().dispatchKey(eng::KeyCode::Back, false);
  EXPECT_EQ(keys, (std::vector<std::string>{"dialog"}));
}

}  // namespace
