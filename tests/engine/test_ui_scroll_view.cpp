// Scroll views as the item strips and lists use them: clipping of what they hold, the ends
// with and without bounce, timed scrolls to the ends, and scrolling by touch switched off.
#include <filesystem>
#include <string>

#include "tests/engine/test_ui_fixture.h"

namespace uitest {
namespace {

using T = TouchEventType;

eng::ui::ScrollView* addStrip(eng::Node* parent, Vec2 at, eng::Size view, eng::Size inner,
                              eng::ui::ScrollDirection direction, bool bounce) {
  auto strip = eng::ui::ScrollView::create();
  strip->setDirection(direction);
  strip->setContentSize(view);
  strip->setInnerContainerSize(inner);
  strip->setPosition(at);
  strip->setBounceEnabled(bounce);
  strip->setTouchEnabled(true);
  return parent->addChild(strip);
}

// A 200x100 window at (200, 500) onto an 800-wide strip scrolled by 150: button A (centre 150
// in the strip) shows 200..250 of 150..250, button B (centre 350) shows 350..400 of 350..450.
struct ClipCase {
  const char* name;
  float x;  // tap at (x, 550)
  bool hitsA, hitsB;
};

class ScrollClip : public UiTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ScrollClip, OnlyTheVisiblePartOfAChildCanBeTapped) {
  const ClipCase& c = GetParam();
  eng::ui::ScrollView* strip = addStrip(layer(), {200, 500}, {200, 100}, {800, 100},
                                        eng::ui::ScrollDirection::Horizontal, false);
  Heard a, b;
  addButton(strip->getInnerContainer(), {150, 50}, {100, 100}, &a);
  addButton(strip->getInnerContainer(), {350, 50}, {100, 100}, &b);
  strip->setInnerPosition({-150, 0});
  tap({c.x, 550});
  EXPECT_EQ(!a.events.empty(), c.hitsA);
  EXPECT_EQ(!b.events.empty(), c.hitsB);
}

INSTANTIATE_TEST_SUITE_P(Taps, ScrollClip,
                         ::testing::Values(ClipCase{"AOutsideTheWindow", 170, false, false},
                                           ClipCase{"AInside", 230, true, false},
                                           ClipCase{"BInside", 380, false, true},
                                           ClipCase{"BOutsideTheWindow", 420, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 300-wide window at (100, 500) onto a 900-wide strip: offsets run from 0 (left end) to -600.
struct EndCase {
  const char* name;
  bool bounce;
  bool fromRightEnd;
  float dx;  // slow drag on the strip, over 1.0 s
  float duringLo, duringHi;
  float afterLo, afterHi;
};

class ScrollEnds : public UiTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ScrollEnds, BounceGivesAndSpringsBackElseTheEndsAreHard) {
  const EndCase& c = GetParam();
  eng::ui::ScrollView* strip = addStrip(layer(), {100, 500}, {300, 100}, {900, 100},
                                        eng::ui::ScrollDirection::Horizontal, c.bounce);
  if (c.fromRightEnd) strip->jumpToRight();
  const Vec2 from{c.dx > 0 ? 150.0f : 350.0f, 550};
  drag(from, from + Vec2{c.dx, 0}, 1.0, false);
  EXPECT_GE(strip->getInnerPosition().x, c.duringLo);
  EXPECT_LE(strip->getInnerPosition().x, c.duringHi);
  up(from + Vec2{c.dx, 0});
  wait(1.0);
  EXPECT_GE(strip->getInnerPosition().x, c.afterLo);
  EXPECT_LE(strip->getInnerPosition().x, c.afterHi);
  EXPECT_FALSE(strip->isScrolling());
  EXPECT_FLOAT_EQ(strip->getInnerPosition().y, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, ScrollEnds,
    ::testing::Values(
        // Past the left end: elastic (less than the finger, under half the window), then back.
        EndCase{"BouncePastLeft", true, false, 200, 1, 149, 0, 0},
        EndCase{"HardLeft", false, false, 200, 0, 0, 0, 0},
        EndCase{"BouncePastRight", true, true, -200, -749, -601, -600, -600},
        EndCase{"HardRight", false, true, -200, -600, -600, -600, -600},
        // Inside the range the content follows the finger exactly, then glides on a little.
        EndCase{"FollowsTheFinger", true, false, -200, -200.01f, -199.99f, -260, -201},
        EndCase{"FollowsTheFingerHard", false, false, -200, -200.01f, -199.99f, -260, -201}),
    [](const auto& info) { return std::string(info.param.name); });

using ScrollTest = UiTest;

// The hand-decoration strip: jumped to its right end, then swept to its left end over 2.0 s.
TEST_F(ScrollTest, ScrollsToAnEndOverItsTime) {
  eng::ui::ScrollView* strip = addStrip(layer(), {0, 500}, {640, 220}, {2089.6f, 220},
                                        eng::ui::ScrollDirection::Horizontal, true);
  strip->jumpToRight();
  EXPECT_FLOAT_EQ(strip->getInnerPosition().x, 640 - 2089.6f);
  strip->scrollToLeft(2.0f);
  frames(119);
  EXPECT_LT(strip->getInnerPosition().x, 0);
  EXPECT_TRUE(strip->isScrolling());
  frames(1);
  EXPECT_FLOAT_EQ(strip->getInnerPosition().x, 0);
  EXPECT_FALSE(strip->isScrolling());
}

TEST_F(ScrollTest, AVerticalListStartsAtItsTop) {
  eng::ui::ScrollView* list = addStrip(layer(), {300, 200}, {200, 500}, {200, 1500},
                                       eng::ui::ScrollDirection::Vertical, true);
  EXPECT_FLOAT_EQ(list->getInnerPosition().y, -1000);  // top of the content at the window's top
  list->jumpToBottom();
  EXPECT_FLOAT_EQ(list->getInnerPosition().y, 0);
  list->scrollToTop(1.0f, false);
  frames(30);
  EXPECT_NEAR(list->getInnerPosition().y, -500, 1e-2);  // not attenuated: linear
  frames(30);
  EXPECT_FLOAT_EQ(list->getInnerPosition().y, -1000);
}

// The dress-up list: scrolling by touch off, its buttons still answer and nothing moves.
TEST_F(ScrollTest, WithScrollingOffButtonsAnswerAndNothingMoves) {
  eng::ui::ScrollView* list = addStrip(layer(), {300, 200}, {200, 500}, {200, 1500},
                                       eng::ui::ScrollDirection::Vertical, true);
  list->setScrollingEnabled(false);
  Heard heard;
  addButton(list->getInnerContainer(), {100, 1400}, {100, 100}, &heard);  // at (400, 600)
  drag({400, 600}, {400, 640}, 0.3);                                      // lifted on the button
  drag({400, 600}, {400, 900}, 0.5);                                      // lifted off it
  drag({480, 300}, {480, 600}, 0.5);                                      // on the list itself
  wait(1.0);
  EXPECT_FLOAT_EQ(list->getInnerPosition().y, -1000);
  EXPECT_EQ(heard.events, (std::vector<T>{T::Began, T::Ended, T::Began, T::Canceled}));
}

// Scenes hang items on the strip itself; they live in (and scroll with) its container.
TEST_F(ScrollTest, ItemsAddedToTheStripLiveInItsContainer) {
  eng::ui::ScrollView* strip = addStrip(layer(), {100, 500}, {300, 100}, {900, 100},
                                        eng::ui::ScrollDirection::Horizontal, false);
  auto item = eng::ui::Button::create("");
  item->setContentSize({100, 100});
  eng::ui::Button* button = strip->addChild(item, 0, 7);
  Heard heard;
  button->addTouchEventListener(heard.handler());
  button->setPosition(250, 0);  // at 250..350 on screen once scrolled by -100
  EXPECT_EQ(button->getParent(), strip->getInnerContainer());
  EXPECT_EQ(strip->getChildByTag(7), button);
  EXPECT_EQ(strip->getChildren().size(), 1u);
  strip->setInnerPosition({-100, 0});
  tap({370, 550});  // where it stood before the scroll: nothing
  tap({300, 550});
  EXPECT_EQ(heard.events, (std::vector<T>{T::Began, T::Ended}));
  strip->removeChildByTag(7);
  EXPECT_TRUE(strip->getChildren().empty());
  EXPECT_EQ(strip->getInnerContainer()->getParent(), strip);
}

// A flick keeps the strip moving briefly after the finger lifts, easing to rest in range.
TEST_F(ScrollTest, AFlickGlidesOnAndStops) {
  eng::ui::ScrollView* strip = addStrip(layer(), {100, 500}, {300, 100}, {900, 100},
                                        eng::ui::ScrollDirection::Horizontal, false);
  drag({350, 550}, {250, 550}, 0.1, false);
  EXPECT_NEAR(strip->getInnerPosition().x, -100, 1e-3);
  up({250, 550});
  wait(1.0);
  const float rest = strip->getInnerPosition().x;
  EXPECT_LT(rest, -120);
  EXPECT_GE(rest, -600);
  EXPECT_FALSE(strip->isScrolling());
  frames(30);
  EXPECT_FLOAT_EQ(strip->getInnerPosition().x, rest);
}

// A strip whose content is smaller than its window does not move at all.
TEST_F(ScrollTest, ASmallContentCannotBeScrolled) {
  eng::ui::ScrollView* strip = addStrip(layer(), {100, 500}, {300, 100}, {100, 50},
                                        eng::ui::ScrollDirection::Horizontal, false);
  EXPECT_EQ(strip->getInnerContainerSize(), (eng::Size{300, 100}));
  drag({350, 550}, {150, 550}, 0.2);
  wait(1.0);
  EXPECT_EQ(strip->getInnerPosition(), (Vec2{0, 0}));
}

// Drawing is clipped to the window, also inside a scaled parent: a red strip three windows
// wide shows only where the window is.
TEST_F(ScrollTest, DrawsOnlyInsideItsWindow) {
  auto holder = eng::Layer::create();
  eng::Layer* parent = layer()->addChild(holder);
  parent->setScale(0.5f);  // about the centre (320, 568): the window lands at (170..245, 534..559)
  eng::ui::ScrollView* strip = addStrip(parent, {20, 500}, {150, 50}, {450, 50},
                                        eng::ui::ScrollDirection::Horizontal, false);
  strip->addItem(eng::LayerColor::create({255, 0, 0, 255}, 450, 50));
  strip->setInnerPosition({-100, 0});
  frames(1);
  const eng::Image shot = eng::director().screenshot();
  const std::filesystem::path dir = std::filesystem::path(WEDDING_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  shot.savePng((dir / "ui_scroll_clip.png").string());
  ASSERT_EQ(shot.width, 640);
  auto red = [&shot](int x, int yUp) { return shot.at(x, 1136 - 1 - yUp).r > 200; };
  EXPECT_TRUE(red(172, 546));
  EXPECT_TRUE(red(243, 546));
  EXPECT_FALSE(red(167, 546));  // left of the window (the strip reaches on to 120)
  EXPECT_FALSE(red(248, 546));  // right of it (the strip reaches on to 345)
  EXPECT_FALSE(red(200, 531));
  EXPECT_FALSE(red(200, 562));
}

}  // namespace
}  // namespace uitest
