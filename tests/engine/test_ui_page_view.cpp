// Page view as the level screen uses it: ten 300x300 buttons on ten 640-wide pages of a
// 640x870 view at (0, 100). Taps reach the buttons, drags turn the pages, releases settle.
#include <string>

#include "engine/action.h"
#include "tests/engine/test_ui_fixture.h"

namespace uitest {
namespace {

using T = TouchEventType;

constexpr float kPageWidth = 640;
constexpr Vec2 kButtonCentre{320, 535};  // page centre on screen: (0 + 320, 100 + 435)
constexpr float kGapY = 200;             // inside the view, below the buttons (385..685)

class PageViewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto view = eng::ui::PageView::create();
    view->setDirection(eng::ui::ScrollDirection::Horizontal);
    view->setContentSize({640, 870});
    view->setPosition(0, 100);
    view->setTouchEnabled(true);
    view->setBounceEnabled(true);
    view->setInnerContainerSize({6400, 870});
    view_ = layer()->addChild(view, 2);
    for (int k = 0; k < 10; ++k) {
      auto button = eng::ui::Button::create("");
      button->setContentSize({300, 300});
      button->setZoomScale(0);
      button->addTouchEventListener(heard_[k].handler());
      buttons_[k] = button.get();
      view_->addPage(button);
    }
    view_->onPageTurned = [this](int page) { turned_.push_back(page); };
  }
  float innerX() const { return view_->getInnerPosition().x; }

  eng::ui::PageView* view_ = nullptr;
  eng::ui::Button* buttons_[10] = {};
  Heard heard_[10];
  std::vector<int> turned_;
};

TEST_F(PageViewTest, LaysPagesOutCentredInTheirSlots) {
  EXPECT_EQ(view_->getPageCount(), 10);
  EXPECT_EQ(view_->getInnerContainerSize(), (eng::Size{6400, 870}));
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(buttons_[k]->getPosition(), (Vec2{k * kPageWidth + 320, 435})) << k;
    EXPECT_EQ(buttons_[k]->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(buttons_[k]->getParent(), view_->getInnerContainer());
  }
}

TEST_F(PageViewTest, ATapReachesTheButtonAndLeavesThePage) {
  tap(kButtonCentre);
  wait(0.5);
  EXPECT_EQ(heard_[0].events, (std::vector<T>{T::Began, T::Ended}));
  EXPECT_EQ(view_->getCurrentPageIndex(), 0);
  EXPECT_FLOAT_EQ(innerX(), 0);
}

TEST_F(PageViewTest, AJitterUnderTheTakeOverDistanceIsStillATap) {
  drag(kButtonCentre, kButtonCentre + Vec2{-8, 3}, 0.1);
  wait(0.5);
  EXPECT_EQ(heard_[0].events, (std::vector<T>{T::Began, T::Ended}));
  EXPECT_EQ(view_->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, ADragFromAButtonTurnsThePageAndCancelsTheButton) {
  drag(kButtonCentre + Vec2{80, 0}, kButtonCentre + Vec2{-220, 0}, 0.5, false);
  EXPECT_FALSE(buttons_[0]->isHighlighted());
  EXPECT_NEAR(innerX(), -300, 1e-3);  // the content followed the finger from where it went down
  up(kButtonCentre + Vec2{-220, 0});
  wait(0.5);
  EXPECT_EQ(heard_[0].events, (std::vector<T>{T::Began, T::Canceled}));
  EXPECT_EQ(view_->getCurrentPageIndex(), 1);
  EXPECT_FLOAT_EQ(innerX(), -kPageWidth);
  EXPECT_EQ(turned_, (std::vector<int>{1}));
  EXPECT_TRUE(heard_[1].events.empty());
}

TEST_F(PageViewTest, WithItsTouchOffTheButtonsStillAnswer) {
  view_->setTouchEnabled(false);
  buttons_[1]->setTouchEnabled(false);
  tap(kButtonCentre);
  drag(kButtonCentre, kButtonCentre + Vec2{-300, 0}, 0.5);  // lifted outside the button
  drag({320, kGapY}, {20, kGapY}, 0.5);                     // on the view itself
  wait(0.5);
  EXPECT_EQ(heard_[0].events, (std::vector<T>{T::Began, T::Ended, T::Began, T::Canceled}));
  EXPECT_EQ(view_->getCurrentPageIndex(), 0);
  EXPECT_FLOAT_EQ(innerX(), 0);

  // A button whose own touch is off stays silent, page view or not.
  view_->setCurrentPageIndex(1);
  tap(kButtonCentre);
  EXPECT_TRUE(heard_[1].events.empty());
}

TEST_F(PageViewTest, ScrollToPageGlidesOverItsTime) {
  view_->setCurrentPageIndex(9);
  EXPECT_FLOAT_EQ(innerX(), -9 * kPageWidth);
  turned_.clear();
  view_->scrollToPage(0, 2.0f);
  EXPECT_EQ(view_->getCurrentPageIndex(), 0);  // the page being turned to
  frames(60);
  // Ease-out: at half time 1 - 0.5^3 of the way is done.
  EXPECT_NEAR(innerX(), -9 * kPageWidth * 0.125f, 1e-2);
  EXPECT_TRUE(view_->isScrolling());
  frames(59);
  EXPECT_LT(innerX(), 0);
  EXPECT_TRUE(turned_.empty());
  frames(1);
  EXPECT_FLOAT_EQ(innerX(), 0);
  EXPECT_FALSE(view_->isScrolling());
  EXPECT_EQ(turned_, (std::vector<int>{0}));
}

// As the level screen starts it: from an action, the arrival comes 2.0 s of frames later.
TEST_F(PageViewTest, AGlideStartedFromAnActionTakesItsFullTime) {
  view_->setCurrentPageIndex(9);
  uint64_t startFrame = 0, arrivalFrame = 0;
  view_->onPageTurned = [&arrivalFrame](int) { arrivalFrame = eng::director().getFrameCount(); };
  eng::ui::PageView* view = view_;
  layer()->runAction(eng::seq(eng::delayTime(0.1f), eng::callFunc([view, &startFrame] {
                                startFrame = eng::director().getFrameCount();
                                view->scrollToPage(0, 2.0f);
                              })));
  wait(3.0);
  ASSERT_NE(startFrame, 0u);
  EXPECT_EQ(arrivalFrame - startFrame, 120u);
}

struct SnapCase {
  const char* name;
  int startPage;
  float dx;        // finger travel, design units (negative: towards later pages)
  double seconds;  // of the drag
  double rest;     // the finger holds still this long before lifting
  bool overButton;
  int expected;
};

class PageSnap : public PageViewTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(PageSnap, ReleaseSettlesOnAPage) {
  const SnapCase& c = GetParam();
  view_->setCurrentPageIndex(c.startPage);
  const float y = c.overButton ? kButtonCentre.y : kGapY;
  const Vec2 from{c.dx < 0 ? 420.0f : 220.0f, y};
  const Vec2 to = from + Vec2{c.dx, 0};
  drag(from, to, c.seconds, false);
  wait(c.rest);
  up(to);
  wait(0.5);
  EXPECT_EQ(view_->getCurrentPageIndex(), c.expected);
  EXPECT_FLOAT_EQ(innerX(), -c.expected * kPageWidth);
  EXPECT_FALSE(view_->isScrolling());
  if (c.overButton) {
    EXPECT_EQ(heard_[c.startPage].events, (std::vector<T>{T::Began, T::Canceled}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drags, PageSnap,
    ::testing::Values(SnapCase{"SlowShortDragSnapsBack", 0, -100, 1.0, 0, false, 0},
                      SnapCase{"FlickTurns", 0, -100, 0.1, 0, false, 1},
                      SnapCase{"FlickFromAButtonTurns", 0, -100, 0.1, 0, true, 1},
                      SnapCase{"QuarterPageTurns", 0, -200, 1.0, 0, false, 1},
                      SnapCase{"PastHalfTurns", 0, -400, 2.0, 0, false, 1},
                      SnapCase{"SlowShortDragFromAButtonSnapsBack", 3, -100, 1.0, 0, true, 3},
                      SnapCase{"FlickBack", 3, 100, 0.1, 0, false, 2},
                      SnapCase{"QuarterPageBack", 3, 200, 1.0, 0, true, 2},
                      SnapCase{"RestingBeforeLiftingIsNoFlick", 0, -100, 0.1, 0.5, false, 0},
                      SnapCase{"NothingBeforeTheFirstPage", 0, 200, 0.2, 0, false, 0},
                      SnapCase{"NothingAfterTheLastPage", 9, -200, 0.2, 0, false, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageViewTest, OverscrollsElasticallyAtTheEndsAndSpringsBack) {
  drag({100, kGapY}, {400, kGapY}, 0.5, false);
  EXPECT_GT(innerX(), 0);
  EXPECT_LT(innerX(), 300);  // gives less than the finger moved
  up({400, kGapY});
  wait(0.5);
  EXPECT_FLOAT_EQ(innerX(), 0);
  EXPECT_EQ(view_->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, WithoutBounceTheEndsAreHard) {
  view_->setBounceEnabled(false);
  drag({100, kGapY}, {400, kGapY}, 0.5, false);
  EXPECT_FLOAT_EQ(innerX(), 0);
  up({400, kGapY});
  wait(0.5);
  EXPECT_FLOAT_EQ(innerX(), 0);
}

// A touch that begins while the pages glide catches them; the release settles on a page.
TEST_F(PageViewTest, CatchingAGlideSettlesOnTheNearestPage) {
  view_->setCurrentPageIndex(9);
  view_->scrollToPage(0, 2.0f);
  frames(30);
  down({320, kGapY});
  const float caught = innerX();
  frames(10);
  EXPECT_FLOAT_EQ(innerX(), caught);
  up({320, kGapY});
  wait(0.5);
  const int nearest = static_cast<int>(std::lround(-caught / kPageWidth));
  EXPECT_EQ(view_->getCurrentPageIndex(), nearest);
  EXPECT_FLOAT_EQ(innerX(), -nearest * kPageWidth);
}

}  // namespace
}  // namespace uitest
