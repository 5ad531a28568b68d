// Picture buttons: what a finger's path makes them report, the press zoom, switching them off,
// and the pictures they show.
#include <string>

#include "engine/log.h"
#include "tests/engine/test_ui_fixture.h"

namespace uitest {
namespace {

using T = TouchEventType;

// A 100x100 button centred at (320, 568); paths in design units.
struct PathCase {
  // Becomes the test name's suffix through the generator lambda, so it must be unique within the
  // suite and made only of letters, digits and underscores.
  const char* name;
  // Must hold at least one point, since the test reads front() and back() unconditionally.
  std::vector<Vec2> path;  // down at the first point, moves through the middle, up at the last
  std::vector<T> expected;
};

using ButtonTest = UiTest;

class ButtonPath : public UiTest, public ::testing::WithParamInterface<PathCase> {};

// The whole event list is compared, so a repeated or extra report fails as surely as a missing
// one.
TEST_P(ButtonPath, ReportsThePhasesOfAPressOnce) {
  const PathCase& c = GetParam();
  // The handler keeps a pointer to this recorder, so it has to stay alive for as long as touches
  // are sent.
  Heard heard;
  addButton(layer(), {320, 568}, {100, 100}, &heard);
  down(c.path.front());
  // Stops before the last point, which belongs to the lift; a two-point path therefore sends no
  // move at all.
  for (size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
  up(c.path.back());
  // Leaves time for a late or doubled report to turn up before the comparison.
  frames(5);
  EXPECT_EQ(heard.events, c.expected);
}

// The button covers x 270 to 370 and y 518 to 618. The corner (370, 618) still counts as a hit,
// while x 371 is one unit too far. Sliding out reports nothing by itself: the lift decides between
// Ended and Canceled, so going out and back in still ends as a tap. A touch that begins outside
// never belongs to the button, even if it is lifted inside.
INSTANTIATE_TEST_SUITE_P(
    Taps, ButtonPath,
    ::testing::Values(PathCase{"TapInTheMiddle", {{320, 568}, {320, 568}}, {T::Began, T::Ended}},
                      PathCase{"TapOnTheEdge", {{370, 618}, {370, 618}}, {T::Began, T::Ended}},
                      PathCase{"TapJustOutside", {{371, 568}, {371, 568}}, {}},
                      PathCase{"LiftOutside",
                               {{320, 568}, {340, 568}, {500, 568}, {500, 568}},
                               {T::Began, T::Canceled}},
                      PathCase{"OutAndBackIn",
                               {{320, 568}, {500, 568}, {330, 570}, {330, 570}},
                               {T::Began, T::Ended}},
                      PathCase{"StartOutsideEndInside", {{500, 568}, {320, 568}, {320, 568}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, IsHighlightedOnlyWhileTheFingerIsOnIt) {
  eng::ui::Button* button = addButton(layer(), {320, 568}, {100, 100}, nullptr);
  down({320, 568});
  EXPECT_TRUE(button->isHighlighted());
  // Leaving drops the highlight but not the press, which is why coming back with the same finger
  // lights the button again.
  move({500, 568});
  EXPECT_FALSE(button->isHighlighted());
  move({320, 568});
  EXPECT_TRUE(button->isHighlighted());
  up({320, 568});
  EXPECT_FALSE(button->isHighlighted());
}

struct ZoomCase {
  const char* name;
  bool pressedAction;
  float zoomScale;
  float baseScale;
  // The zoom multiplies the button's own scale: baseScale * (1 + zoomScale). For ScaledButton that
  // is 0.5 * 1.1 = 0.55, where adding would have given 0.6.
  float pressedScale;
};

class ButtonZoom : public UiTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ButtonZoom, GrowsWhilePressedAndComesBack) {
  const ZoomCase& c = GetParam();
  eng::ui::Button* button = addButton(layer(), {320, 568}, {100, 100}, nullptr);
  button->setScale(c.baseScale);
  button->setPressedActionEnabled(c.pressedAction);
  button->setZoomScale(c.zoomScale);
  down({320, 568});
  // down() runs just one frame, so the full zoom has to be in place by then; the same goes for the
  // way back after up().
  EXPECT_FLOAT_EQ(button->getScaleX(), c.pressedScale);
  EXPECT_FLOAT_EQ(button->getScaleY(), c.pressedScale);
  up({320, 568});
  EXPECT_FLOAT_EQ(button->getScaleX(), c.baseScale);
  EXPECT_FLOAT_EQ(button->getScaleY(), c.baseScale);
}

INSTANTIATE_TEST_SUITE_P(Zoom, ButtonZoom,
                         ::testing::Values(ZoomCase{"Default", true, 0.1f, 1.0f, 1.1f},
                                           ZoomCase{"ScaledButton", true, 0.1f, 0.5f, 0.55f},
                                           ZoomCase{"ZoomZero", true, 0.0f, 1.0f, 1.0f},
                                           ZoomCase{"ActionOff", false, 0.1f, 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two buttons span x 110 to 210 and 430 to 530, so each tap can reach only one of them.
TEST_F(ButtonTest, OffButtonsHearNothingAndWorkAgainWhenOn) {
  Heard touchOff, disabled;
  eng::ui::Button* a = addButton(layer(), {160, 568}, {100, 100}, &touchOff);
  eng::ui::Button* b = addButton(layer(), {480, 568}, {100, 100}, &disabled);
  a->setTouchEnabled(false);
  b->setEnabled(false);
  tap({160, 568});
  tap({480, 568});
  EXPECT_TRUE(touchOff.events.empty());
  EXPECT_TRUE(disabled.events.empty());
  EXPECT_TRUE(b->getRendererDisabled()->isVisible());
  EXPECT_FALSE(b->getRendererNormal()->isVisible());

  a->setTouchEnabled(true);
  b->setEnabled(true);
  tap({160, 568});
  tap({480, 568});
  // Both lists were empty until now, so this single pair comes from the second round of taps.
  EXPECT_EQ(touchOff.events, (std::vector<T>{T::Began, T::Ended}));
  EXPECT_EQ(disabled.events, (std::vector<T>{T::Began, T::Ended}));
}

// Each button has its own recorder and its own spot, so a failure tells which of the three
// conditions let a tap through.
TEST_F(ButtonTest, HiddenOrZeroScaleButtonsCannotBeHit) {
  Heard hidden, squashed, underHiddenParent;
  addButton(layer(), {100, 568}, {100, 100}, &hidden)->setVisible(false);
  addButton(layer(), {320, 568}, {100, 100}, &squashed)->setScale(0);
  auto holder = eng::Node::create();
  eng::Node* parent = layer()->addChild(holder);
  addButton(parent, {540, 568}, {100, 100}, &underHiddenParent);
  // Only the parent is hidden; the button's own visible flag is untouched, so the hit test has to
  // take ancestors into account.
  parent->setVisible(false);
  tap({100, 568});
  tap({320, 568});
  tap({540, 568});
  EXPECT_TRUE(hidden.events.empty());
  EXPECT_TRUE(squashed.events.empty());
  EXPECT_TRUE(underHiddenParent.events.empty());
}

// The layer is scaled about its centre, as scene layers are by the fit values.
TEST_F(ButtonTest, HitsThroughAScaledParent) {
  Heard heard;
  layer()->setScale(1.0f, 0.8f);
  addButton(layer(), {320, 768}, {100, 100}, &heard);  // on screen: y 568 + 200 * 0.8 = 728
  // y is 813: the unscaled box would reach 818, but the scaled one ends at 768.
  tap({320, 768 + 45});  // inside the unscaled box, outside the scaled one (728 + 40)
  EXPECT_TRUE(heard.events.empty());
  // y is 763, within the scaled box of 688 to 768. The unscaled box holds it too, so it is the
  // first tap that proves the scale is applied.
  tap({320, 728 + 35});
  EXPECT_EQ(heard.events, (std::vector<T>{T::Began, T::Ended}));
}

// The top-most of two overlapping buttons takes the tap; the one below hears nothing.
TEST_F(ButtonTest, TheButtonOnTopSwallowsTheTap) {
  Heard below, above;
  addButton(layer(), {320, 568}, {100, 100}, &below);
  // Added later to the same parent without a z order, which puts it on top. The boxes share x 290
  // to 370, so the tap at 330 lies in both.
  addButton(layer(), {340, 568}, {100, 100}, &above);
  tap({330, 568});
  EXPECT_EQ(above.events, (std::vector<T>{T::Began, T::Ended}));
  EXPECT_TRUE(below.events.empty());
}

TEST_F(ButtonTest, MayRemoveItselfFromItsOwnHandler) {
  eng::ui::Button* button = addButton(layer(), {320, 568}, {100, 100}, nullptr);
  int ended = 0;
  button->addTouchEventListener([&ended](eng::ui::Widget* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    ++ended;
    // The scene tree holds the button once addButton has returned, so the raw pointer above must
    // not be used after this runs.
    sender->removeFromParent();
  });
  tap({320, 568});
  // Same spot again: a removed button must no longer be found, so the count stays at 1.
  tap({320, 568});
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(layer()->getChildren().empty());
}

// Pictures come from the built content folders.
class ButtonPictures : public UiTest {
 protected:
  void SetUp() override {
    // Has to come first, as it creates the driver and sets up the director used below.
    UiTest::SetUp();
    eng::director().getFileSystem().addSearchPath("Common");
    eng::director().getFileSystem().addSearchPath("LevelScreen");
  }
};

// The button is as large as its normal picture unless the scene sizes it, and an empty
// pressed or disabled name shows the normal picture.
TEST_F(ButtonPictures, TakesItsSizeFromTheNormalPicture) {
  auto button = eng::ui::Button::create("Btn_Close.png");
  const eng::Size picture = button->getRendererNormal()->getContentSize();
  // Without this stop, a picture that failed to load would let the size check below pass as zero
  // equals zero.
  ASSERT_GT(picture.width, 0) << "content not built";
  EXPECT_EQ(button->getContentSize(), picture);
  EXPECT_EQ(button->getRendererPressed()->getTexture(), button->getRendererNormal()->getTexture());
  EXPECT_EQ(button->getRendererDisabled()->getTexture(), button->getRendererNormal()->getTexture());

  button->setContentSize({100, 100});
  button->loadTextureNormal("Level_1.png");
  // An explicit size outlasts a new picture, and the picture is placed at the middle of that size,
  // 100 / 2 = 50.
  EXPECT_EQ(button->getContentSize(), (eng::Size{100, 100}));
  EXPECT_EQ(button->getRendererNormal()->getPosition(), (Vec2{50, 50}));
  // Only the normal picture was loaded anew, so the borrowed pressed picture has to follow it.
  EXPECT_EQ(button->getRendererPressed()->getTexture(), button->getRendererNormal()->getTexture());
}

TEST_F(ButtonPictures, ShowsThePressedPictureWhilePressed) {
  auto made = eng::ui::Button::create("Level_1.png", "Level_2.png");
  eng::ui::Button* button = layer()->addChild(made);
  button->setPosition(320, 568);
  button->setAnchorPoint({0.5f, 0.5f});
  // Shows that the second name gave a picture of its own and not the fallback to the normal one.
  EXPECT_NE(button->getRendererPressed()->getTexture(), button->getRendererNormal()->getTexture());
  down({320, 568});
  EXPECT_TRUE(button->getRendererPressed()->isVisible());
  EXPECT_FALSE(button->getRendererNormal()->isVisible());
  up({320, 568});
  EXPECT_FALSE(button->getRendererPressed()->isVisible());
  EXPECT_TRUE(button->getRendererNormal()->isVisible());
}

// A missing picture is logged by the picture lookup and leaves an empty button that can still
// be given a size and tapped, and that takes a good picture later.
TEST_F(ButtonPictures, AMissingPictureLeavesAnEmptyButton) {
  std::vector<std::string> lines;
  eng::setLogSink([&lines](eng::LogLevel, const std::string&, const std::string& line) {
    lines.push_back(line);
  });
  auto made = eng::ui::Button::create("No_Such_Button.png");
  // The sink refers to the local list, so it is taken off before that list goes out of scope.
  eng::setLogSink(nullptr);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "picture not found: No_Such_Button.png"),
            lines.end());
  EXPECT_EQ(made->getContentSize(), (eng::Size{0, 0}));

  Heard heard;
  eng::ui::Button* button = layer()->addChild(made);
  button->addTouchEventListener(heard.handler());
  button->setPosition(320, 568);
  tap({320, 568});
  EXPECT_TRUE(heard.events.empty());  // no size, nothing to hit

  // No size was ever set by hand here, so the button takes the picture's size, unlike one given a
  // content size.
  button->loadTextureNormal("Btn_Close.png");
  EXPECT_GT(button->getContentSize().width, 0);
  // Half the size right and up from the position is the middle for a lower-left anchor and the top
  // right corner for a centred one; both count as hits.
  tap({320 + button->getContentSize().width / 2, 568 + button->getContentSize().height / 2});
  EXPECT_EQ(heard.events, (std::vector<T>{T::Began, T::Ended}));
}

}  // namespace
}  // namespace uitest
