// Action timing under the fixed step, composition, easing end values and removal from inside
// an action.
#include <cmath>
#include <functional>

#include "engine/action.h"
#include "support/case_name.h"
#include "tests/engine/core_fixture.h"

namespace {
using coretest::CoreTest;
using eng::Vec2;

// Gives each test a running scene with one node in it. Both are raw pointers: the scene graph owns
// the objects, so a test that removes the node must not touch `node` afterwards.
class Actions : public CoreTest {
 protected:
  // The base set-up has to come first, since it resets the director that runScene() then uses.
  // runScene() also runs one frame, so the scene is already live and a test's first step is the
  // first to move its actions.
  void SetUp() override {
    CoreTest::SetUp();
    scene = runScene();
    node = scene->addChild(eng::Node::create());
  }
  static constexpr double kFrameDt = 1.0 / 60;
  // Like frames(), but with a step length of the caller's choice, for cases where one frame covers
  // much of an action or more than the whole of it.
  static void step(double dt, int n = 1) {
    for (int i = 0; i < n; ++i) eng::director().mainLoopStep(dt, false);
  }
  eng::Scene* scene = nullptr;
  eng::Node* node = nullptr;
};

// One row of the timing table. The expected frame is the duration divided by the step, rounded up:
// 0.35 s in steps of 0.1 s is 3.5, so it ends on frame 4. A zero duration still needs one frame.
struct TimingCase {
  float seconds;
  double dt;
  int frames;  // the frame on which the action ends
};

class ActionTiming : public Actions, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, EndsOnTheFrameWhereItsDurationHasPassed) {
  const TimingCase c = GetParam();
  node->runAction(eng::moveTo(c.seconds, {100, 0}));
  // Checks each frame before the last, so an action that ends too early fails here and one that
  // ends too late fails below. With frames = 1 the loop body does not run.
  for (int f = 1; f < c.frames; ++f) {
    step(c.dt);
    ASSERT_EQ(node->getNumberOfRunningActions(), 1) << "frame " << f;
    ASSERT_LT(node->getPositionX(), 100) << "frame " << f;
  }
  step(c.dt);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  EXPECT_EQ(node->getPosition(), Vec2(100, 0));  // exactly on the end value
}

// Several durations are whole multiples of the step, where rounding matters: 0.3f lies slightly
// above 0.3, while eighteen steps of 1/60 s add up to about 0.3, so a strict comparison in double
// precision would end one frame late.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionTiming,
    ::testing::Values(TimingCase{0.3f, 1.0 / 60, 18}, TimingCase{0.5f, 1.0 / 60, 30},
                      TimingCase{0.25f, 1.0 / 60, 15}, TimingCase{0.1f, 1.0 / 60, 6},
                      TimingCase{1.0f, 1.0 / 60, 60}, TimingCase{2.0f, 1.0 / 60, 120},
                      TimingCase{0.7f, 1.0 / 60, 42}, TimingCase{0.3f, 0.1, 3},
                      TimingCase{0.35f, 0.1, 4}, TimingCase{0.0f, 1.0 / 60, 1}),
    [](const auto& info) {
      // Adding 0.5 rounds to the nearest millisecond instead of cutting off. The index keeps the
      // names unique, because 0.3 s occurs twice, in rows 0 and 7, and gtest refuses duplicate
      // names.
      return std::string(
          wedding::CaseName(std::to_string(static_cast<int>(info.param.seconds * 1000 + 0.5f)) +
                            "ms_" + std::to_string(info.index)));
    });

TEST_F(Actions, ActionStartedInAFrameIsFirstSteppedInTheNext) {
  node->runAction(eng::moveBy(1.0f, {60, 0}));
  EXPECT_EQ(node->getPositionX(), 0);  // nothing happens until a frame runs
  step(kFrameDt);
  EXPECT_NEAR(node->getPositionX(), 1, 1e-4);  // with that frame's whole dt
  // Started from a call-back during a frame: it waits for the next frame.
  auto* other = scene->addChild(eng::Node::create());
  // The outer node's action adds a move to `other` while the frame's actions are being stepped.
  // `other` must still stand at 0 after that frame and gain its first 60 / 60 = 1 unit in the
  // following one.
  node->runAction(eng::callFunc([other] { other->runAction(eng::moveBy(1.0f, {60, 0})); }));
  step(kFrameDt);
  EXPECT_EQ(other->getPositionX(), 0);
  step(kFrameDt);
  EXPECT_NEAR(other->getPositionX(), 1, 1e-4);
}

TEST_F(Actions, DelayThenCallBackFiresOnceOnTheRightFrame) {
  int fired = 0;
  node->runAction(eng::seq(eng::delayTime(0.5f), eng::callFunc([&] { ++fired; })));
  // 0.5 s at 1/60 s a frame is 30 frames. The 120 further frames show that the finished sequence
  // does not fire again.
  EXPECT_EQ(framesUntil([&] { return fired > 0; }), 30);
  frames(120);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, SequenceCarriesLeftoverTimeIntoTheNextAction) {
  node->runAction(eng::seq(eng::moveBy(0.25f, {100, 0}), eng::moveBy(0.25f, {0, 100})));
  step(0.1, 3);  // 0.3 s: the first move is over and 0.05 s went into the second
  EXPECT_FLOAT_EQ(node->getPositionX(), 100);
  // The leftover 0.05 s is a fifth of the second move's 0.25 s, so y is 100 / 5 = 20. If the
  // leftover were dropped at the boundary, y would still be 0.
  EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
  step(0.1, 2);
  EXPECT_EQ(node->getPosition(), Vec2(100, 100));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, SpawnRunsTogetherAndEndsWithTheLongest) {
  node->runAction(eng::spawn({eng::moveTo(0.2f, {50, 0}), eng::scaleTo(0.5f, 2.0f)}));
  EXPECT_EQ(framesUntil([&] { return node->getPositionX() == 50; }), 12);
  EXPECT_LT(node->getScale(), 2.0f);
  // The count starts anew at each framesUntil() call: 12 frames for the 0.2 s move, then 18 more,
  // make the 30 frames of the 0.5 s scaling.
  EXPECT_EQ(framesUntil([&] { return node->getNumberOfRunningActions() == 0; }), 18);
  EXPECT_EQ(node->getScale(), 2.0f);
}

// The expected numbers are running totals after each frame, not calls per frame.
struct RepeatCase {
  double dt;
  std::vector<int> firedAfterEachFrame;
};

class RepeatCounts : public Actions, public ::testing::WithParamInterface<RepeatCase> {};

// Three cycles of 0.1 s each. A step of 0.25 s completes two cycles in its first frame and carries
// 0.05 s over. The second frame completes the third cycle, and the time left after that must not
// start a fourth.
TEST_P(RepeatCounts, RepeatsExactlyAndCarriesTimeAcrossCycles) {
  const RepeatCase c = GetParam();
  int fired = 0;
  node->runAction(eng::repeat(eng::seq(eng::delayTime(0.1f), eng::callFunc([&] { ++fired; })), 3));
  for (size_t f = 0; f < c.firedAfterEachFrame.size(); ++f) {
    step(c.dt);
    EXPECT_EQ(fired, c.firedAfterEachFrame[f]) << "frame " << f + 1;
  }
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RepeatCounts,
                         ::testing::Values(RepeatCase{0.05, {0, 1, 1, 2, 2, 3, 3}},
                                           RepeatCase{0.25, {2, 3, 3}}, RepeatCase{1.0, {3}}),
                         [](const auto& info) {
                           return std::string(
                               "Step" +
                               std::to_string(static_cast<int>(info.param.dt * 1000 + 0.5)) + "ms");
                         });

// 60 frames are 1 s, which holds five cycles of 0.2 s. The action still counts as running after
// the fifth, and stopping it freezes the count.
TEST_F(Actions, RepeatForeverNeverEndsUntilStopped) {
  int fired = 0;
  node->runAction(
      eng::repeatForever(eng::seq(eng::delayTime(0.2f), eng::callFunc([&] { ++fired; }))));
  frames(60);
  EXPECT_EQ(fired, 5);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  node->stopAllActions();
  frames(60);
  EXPECT_EQ(fired, 5);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// An action without duration uses up none of the frame's time, so repeating it until the time is
// spent would never finish. The rule is one run a frame.
TEST_F(Actions, RepeatedInstantActionRunsOncePerFrame) {
  int fired = 0;
  node->runAction(eng::repeatForever(eng::callFunc([&] { ++fired; })));
  frames(10);
  EXPECT_EQ(fired, 10);
}

// `wrap` puts the easing around an inner action, so one test body can drive each curve with the
// same move.
struct EaseCase {
  const char* name;
  std::function<eng::FiniteActionPtr(eng::FiniteActionPtr)> wrap;
  int shape;  // -1 behind linear at the middle, +1 ahead, 0 overshoots the end on the way
};

class Easing : public Actions, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(Easing, StartsAndEndsOnTheInnerActionsValues) {
  const EaseCase& c = GetParam();
  node->runAction(c.wrap(eng::moveTo(0.6f, {100, 0})));
  float highest = 0;
  for (int f = 1; f <= 36; ++f) {
    step(kFrameDt);
    // An overshoot may peak on any frame, so the largest x of the whole run is kept and compared
    // after the loop.
    highest = std::max(highest, node->getPositionX());
    // The action lasts 36 frames, so frame 9 is a quarter, where linear motion would stand at 25.
    // The in-out curves are told from linear here because they cross it at the half-way point.
    if (f == 9 && c.shape < 0) {  // a quarter of the way
      EXPECT_LT(node->getPositionX(), 25) << c.name;
    }
    if (f == 9 && c.shape > 0) {
      EXPECT_GT(node->getPositionX(), 25) << c.name;
    }
  }
  EXPECT_EQ(node->getPosition(), Vec2(100, 0)) << c.name;
  if (c.shape == 0) {
    EXPECT_GT(highest, 100) << c.name;
  }
  EXPECT_EQ(node->getNumberOfRunningActions(), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Easing,
    ::testing::Values(EaseCase{"elastic out", [](auto a) { return eng::easeElasticOut(a, 0.3f); },
                               0},
                      EaseCase{"elastic out, long period",
                               [](auto a) { return eng::easeElasticOut(a, 0.6f); }, 0},
                      EaseCase{"circle in", [](auto a) { return eng::easeCircleIn(a); }, -1},
                      EaseCase{"circle out", [](auto a) { return eng::easeCircleOut(a); }, 1},
                      EaseCase{"circle in-out", [](auto a) { return eng::easeCircleInOut(a); }, -1},
                      EaseCase{"sine in-out", [](auto a) { return eng::easeSineInOut(a); }, -1}),
    [](const auto& info) { return std::string(wedding::CaseName(info.param.name)); });

// The easing feeds altered progress to the whole sequence, so the call-back at its very end runs
// only if that progress really reaches the end. 0.3 s is 18 frames.
TEST_F(Actions, EasedSequenceStillRunsEveryStep) {
  int fired = 0;
  node->runAction(
      eng::easeCircleOut(eng::seq(eng::moveTo(0.3f, {10, 0}), eng::callFunc([&] { ++fired; }))));
  frames(18);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

// Two hops in 0.5 s take 0.25 s each, so 0.125 s is the middle of the first hop: full height 50
// and a quarter of the 100 units across. The later jumpTo has an absolute target, reached from
// (100, 0).
TEST_F(Actions, JumpHopsAndLandsOnTheEnd) {
  node->runAction(eng::jumpBy(0.5f, {100, 0}, 50, 2));
  step(0.125);  // a quarter: the top of the first hop
  EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
  step(0.125);  // between the hops
  EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
  step(0.125, 2);
  EXPECT_EQ(node->getPosition(), Vec2(100, 0));
  node->runAction(eng::jumpTo(0.2f, {0, 10}, 30, 1));
  frames(12);
  EXPECT_EQ(node->getPosition(), Vec2(0, 10));
}

TEST_F(Actions, PropertyActionsLandExactly) {
  node->setOpacity(200);
  node->runAction(
      eng::spawn({eng::scaleBy(0.3f, 2.0f, 3.0f), eng::rotateBy(0.3f, 45), eng::fadeOut(0.3f)}));
  frames(18);
  EXPECT_EQ(node->getScaleX(), 2.0f);
  EXPECT_EQ(node->getScaleY(), 3.0f);
  EXPECT_EQ(node->getRotation(), 45.0f);
  EXPECT_EQ(node->getOpacity(), 0);
  // The timed parts add up to 0.2 + 0.1 + 0.1 + 0.1 = 0.5 s, or 30 frames, while hide and place
  // take no time. The scaling comes after hide, so it also shows that an invisible node keeps
  // running its actions.
  node->runAction(eng::seq(eng::rotateTo(0.2f, 90), eng::fadeTo(0.1f, 128), eng::fadeIn(0.1f),
                           eng::hide(), eng::place({7, 8}), eng::scaleTo(0.1f, 0.5f)));
  frames(30);
  EXPECT_EQ(node->getRotation(), 90.0f);
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getPosition(), Vec2(7, 8));
  EXPECT_EQ(node->getScale(), 0.5f);
  node->runAction(eng::show());
  frames(1);
  EXPECT_TRUE(node->isVisible());
}

// Both moves change the same position at once. Each has to add its own share; if each wrote its
// start plus progress, one would wipe out the other's axis.
TEST_F(Actions, MovesStackWithOtherMoves) {
  node->runAction(eng::moveBy(0.5f, {100, 0}));
  node->runAction(eng::moveBy(0.5f, {0, 100}));
  frames(30);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
}

// Time spent outside the running scene must not count towards the action. After 20 idle frames it
// still needs its full 6 frames (0.1 s) once the node is attached.
TEST_F(Actions, NodeOffTheRunningSceneWaits) {
  auto loose = eng::Node::create();
  loose->runAction(eng::moveBy(0.1f, {10, 0}));
  frames(20);
  EXPECT_EQ(loose->getPositionX(), 0);
  scene->addChild(loose);
  frames(6);
  EXPECT_EQ(loose->getPositionX(), 10);
}

TEST_F(Actions, RemovingItselfStopsTheRestOfTheSequence) {
  // A weak pointer watches the node without keeping it alive. `node` itself dangles once the sixth
  // frame has run removeSelf().
  std::weak_ptr<eng::Node> watch = node->self();
  int after = 0;
  // The last call-back takes no time and would otherwise run in the same frame as the removal, so
  // `after` staying 0 proves that the sequence breaks off at once.
  node->runAction(
      eng::seq(eng::delayTime(0.1f), eng::removeSelf(), eng::callFunc([&] { ++after; })));
  frames(6);
  EXPECT_TRUE(watch.expired());  // removed and released on that frame, without a crash
  frames(5);
  EXPECT_EQ(after, 0);
}

TEST_F(Actions, CallBackThatStopsItsOwnNodeEndsTheSequence) {
  int after = 0;
  // The call-back clears the list its own sequence is running from. Neither the move nor the final
  // call-back may run, though the node itself stays in the scene.
  node->runAction(eng::seq(eng::callFunc([this] { node->stopAllActions(); }),
                           eng::moveBy(0.1f, {10, 0}), eng::callFunc([&] { ++after; })));
  frames(10);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(node->getPositionX(), 0);
  // Removed from the tree by its own call-back: released once the call-back is over.
  std::weak_ptr<eng::Node> watch = node->self();
  node->runAction(eng::seq(eng::callFunc([this] { node->removeFromParent(); }),
                           eng::callFunc([&] { ++after; })));
  frames(1);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(after, 0);
}

TEST_F(Actions, TagsFindAndStopOneAction) {
  eng::Action* a = node->runAction(eng::moveBy(1.0f, {10, 0}));
  a->setTag(5);
  node->runAction(eng::rotateBy(1.0f, 10));
  EXPECT_EQ(node->getActionByTag(5), a);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2);
  node->stopActionByTag(5);
  EXPECT_EQ(node->getActionByTag(5), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  // A full second passes: the stopped move would have reached x = 10, while the untagged rotation
  // completes to 10 degrees.
  frames(60);
  EXPECT_EQ(node->getPositionX(), 0);
  EXPECT_EQ(node->getRotation(), 10);
}

// The clone is taken from a sequence that has already finished. It must begin at zero time and
// measure from the node's present place, which gives (20, 20) instead of stopping at (10, 10).
TEST_F(Actions, CloneStartsFresh) {
  auto original = eng::seq(eng::moveBy(0.1f, {10, 0}), eng::moveBy(0.1f, {0, 10}));
  node->runAction(original);
  frames(12);
  node->runAction(std::static_pointer_cast<eng::FiniteTimeAction>(original->clone()));
  frames(12);
  EXPECT_EQ(node->getPosition(), Vec2(20, 20));
}

// With no picture found the duration is zero, and the action still has to finish instead of
// staying on the node.
TEST_F(Actions, AnimationOfMissingPicturesDoesNothing) {
  auto anim = eng::animate({"no-such-picture-1.png", "no-such-picture-2.png"}, 0.1f);
  EXPECT_EQ(anim->getDuration(), 0);
  node->runAction(anim);
  frames(2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

}  // namespace

// Frame animation with real pictures (needs the renderer for textures).
#include "engine/sprite.h"
#include "headless/headless.h"

namespace {

TEST(FrameAnimation, ShowsEachFoundPictureInTurnAndRestoresTheFirst) {
  eng::headless::Options options;
  options.width = 64;
  options.height = 114;
  eng::headless::Driver driver(options);
  eng::director().getFileSystem().addSearchPath("Common");
  auto& cache = eng::director().getTextureCache();
  const eng::SpriteFrame closeFrame = cache.getFrame("Btn_Close.png");
  const eng::SpriteFrame doneFrame = cache.getFrame("Btn_Done.png");
  const eng::SpriteFrame homeFrame = cache.getFrame("Btn_Home.png");
  ASSERT_TRUE(closeFrame.valid() && doneFrame.valid() && homeFrame.valid());

  auto scene = eng::Scene::create();
  auto* sprite = scene->addChild(eng::Sprite::create("Btn_Close.png"));
  eng::director().runWithScene(scene);
  driver.step(1);
  // Two pictures are found, at 0.1 s each and played twice: 2 x 0.1 x 2 = 0.4 s.
  auto anim = eng::animate({"Btn_Done.png", "No_Such_Frame.png", "Btn_Home.png"}, 0.1f, true, 2);
  EXPECT_NEAR(anim->getDuration(), 0.4, 1e-6);  // the missing picture takes no time
  sprite->runAction(anim);
  // Compares the rectangle as well as the texture, because frames that share one texture differ
  // only in their rectangle.
  auto shows = [&](const eng::SpriteFrame& f) {
    return sprite->getSpriteFrame().texture == f.texture && sprite->getSpriteFrame().rect == f.rect;
  };
  EXPECT_TRUE(shows(doneFrame));  // the first picture shows from the start
  const eng::SpriteFrame* expected[] = {&doneFrame, &homeFrame, &doneFrame, &homeFrame};
  // 0.4 s is 24 frames. Frames 1-5 give index 0, 6-11 index 1, 12-17 index 2 and 18-23 index 3.
  // Frame 24 would index past the array, and it is the one that ends the animation, checked below.
  for (int frame = 1; frame <= 23; ++frame) {
    driver.step(1);
    ASSERT_TRUE(shows(*expected[frame / 6])) << "frame " << frame;  // six frames each
  }
  driver.step(1);
  EXPECT_TRUE(shows(closeFrame));  // the original picture is back
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

}  // namespace
