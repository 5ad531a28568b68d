// Sprites on screen: where their pixels land, premultiplied blending, texture rectangles past
// the picture's edge, mirroring, draw order, and the bar progress timer.
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using eng::Color4B;
using graphics_test::GraphicsTest;
using graphics_test::near;

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// Backdrop for the drawing tests below: an opaque black layer, so a sample that no sprite covers
// reads exactly kBlack and "nothing drawn here" can be checked like a colour.
class SpritePixels : public GraphicsTest {
 protected:
  void SetUp() override {
    // The base must run first because it creates scene_. The layer then becomes the scene's first
    // child, so sprites added later with the same z draw over it.
    GraphicsTest::SetUp();
    scene_->addChild(eng::LayerColor::create(kBlack));
  }
};

// The 20x10 picture centred on (30, 60) covers x 20..40 and y 55..65. The samples sit within two
// pixels of those edges, so a small shift or swapped width and height fails.
TEST_F(SpritePixels, PictureLandsCentredOnItsPosition) {
  writePicture("red.png", graphics_test::solid(20, 10, kRed));
  auto* sprite = scene_->addChild(eng::Sprite::create("red.png"));
  sprite->setPosition(30, 60);
  EXPECT_EQ(sprite->getContentSize(), eng::Size(20, 10));
  eng::Image shot = frame();
  EXPECT_TRUE(near(at(shot, 21, 56), kRed));    // inside, near the lower-left corner
  EXPECT_TRUE(near(at(shot, 38, 64), kRed));    // inside, near the upper-right corner
  EXPECT_TRUE(near(at(shot, 18, 60), kBlack));  // left of it
  EXPECT_TRUE(near(at(shot, 30, 66), kBlack));  // above it
  EXPECT_TRUE(near(at(shot, 30, 54), kBlack));  // below it
}

// Each source reaches the blend with its colour already multiplied by alpha, which must happen
// once. White at alpha 128 adds 128 to the 127 left of the blue, giving 255; multiplying by alpha
// again would add only about 64, far outside the tolerance of 2.
TEST_F(SpritePixels, HalfTransparentPictureAndOpacityBlendPremultiplied) {
  writePicture("half.png", graphics_test::solid(10, 10, {255, 255, 255, 128}));
  writePicture("white.png", graphics_test::solid(10, 10, {255, 255, 255, 255}));
  // Added after the black layer at the same z, so it hides it and becomes the colour blended
  // against.
  scene_->addChild(eng::LayerColor::create(kBlue));
  auto* picture = scene_->addChild(eng::Sprite::create("half.png"));
  picture->setPosition(20, 50);
  auto* faded = scene_->addChild(eng::Sprite::create("white.png"));
  faded->setPosition(50, 50);
  faded->setOpacity(64);
  auto* tinted = scene_->addChild(eng::Sprite::create("half.png"));
  tinted->setPosition(80, 50);
  tinted->setColor({255, 0, 0});
  eng::Image shot = frame();
  EXPECT_TRUE(near(at(shot, 20, 50), {128, 128, 255, 255}));  // white at 50 % over blue
  EXPECT_TRUE(near(at(shot, 50, 50), {64, 64, 255, 255}));    // white at 25 % over blue
  EXPECT_TRUE(near(at(shot, 80, 50), {128, 0, 127, 255}));    // red at 50 % over blue
}

// A background's rectangle reaching past the picture's top and bottom stretches its edge rows.
TEST_F(SpritePixels, TextureRectBeyondTheEdgeStretchesTheEdgePixels) {
  eng::Image picture = graphics_test::solid(10, 10, kRed);
  graphics_test::paint(picture, 0, 0, 10, 1, kGreen);  // top row
  graphics_test::paint(picture, 0, 9, 10, 10, kBlue);  // bottom row
  writePicture("bg.png", picture);
  auto* bg = scene_->addChild(eng::Sprite::create("bg.png"));
  // Rows count downwards from the picture's top, so this spans rows -10 to 20 of a picture with
  // only rows 0 to 9. Centred on y 50 it covers y 35..65, with the picture itself in 45..55 and
  // ten stretched rows on either side.
  bg->setTextureRect({0, -10, 10, 30});
  bg->setPosition(50, 50);
  EXPECT_EQ(bg->getContentSize(), eng::Size(10, 30));
  eng::Image shot = frame();
  EXPECT_TRUE(near(at(shot, 50, 63), kGreen));  // above the picture: its top row
  EXPECT_TRUE(near(at(shot, 50, 50), kRed));    // the picture itself
  EXPECT_TRUE(near(at(shot, 50, 37), kBlue));   // below the picture: its bottom row
  EXPECT_TRUE(near(at(shot, 50, 66), kBlack));  // past the rectangle
}

// Two independent ways to mirror and the expected outcome: red stays on the left unless exactly
// one of them is applied.
struct MirrorCase {
  const char* name;
  float scaleX;
  bool flipX;
  bool leftIsRed;
};

class SpriteMirror : public SpritePixels, public ::testing::WithParamInterface<MirrorCase> {};

// Mirroring happens about the sprite's centre, so it still covers x 40..60 and the samples at 45
// and 55 stay in the middle of each half.
TEST_P(SpriteMirror, NegativeScaleAndFlipMirror) {
  eng::Image picture = graphics_test::solid(20, 10, kRed);
  graphics_test::paint(picture, 10, 0, 20, 10, kGreen);
  writePicture("halves.png", picture);
  auto* sprite = scene_->addChild(eng::Sprite::create("halves.png"));
  sprite->setPosition(50, 50);
  sprite->setScaleX(GetParam().scaleX);
  sprite->setFlippedX(GetParam().flipX);
  eng::Image shot = frame();
  EXPECT_TRUE(near(at(shot, 45, 50), GetParam().leftIsRed ? kRed : kGreen));
  EXPECT_TRUE(near(at(shot, 55, 50), GetParam().leftIsRed ? kGreen : kRed));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteMirror,
                         ::testing::Values(MirrorCase{"Plain", 1, false, true},
                                           MirrorCase{"NegativeScale", -1, false, false},
                                           MirrorCase{"Flipped", 1, true, false},
                                           MirrorCase{"FlippedAndNegative", -1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every sample lies where sprites overlap, so the colour read tells which was drawn last. Green,
// blue, green also rules out grouping sprites by texture: both greens before blue would turn x 62
// blue, both after it would turn x 56 green.
TEST_F(SpritePixels, HigherZDrawsOnTopAndEqualZKeepsOrderOfAddition) {
  writePicture("red.png", graphics_test::solid(10, 10, kRed));
  writePicture("green.png", graphics_test::solid(10, 10, kGreen));
  writePicture("blue.png", graphics_test::solid(10, 10, kBlue));
  auto place = [&](const char* name, float x, int z) {
    scene_->addChild(eng::Sprite::create(name), z)->setPosition(x, 50);
  };
  place("red.png", 50, 5);    // 45..55, added first but on top
  place("green.png", 52, 0);  // 47..57
  place("blue.png", 58, 0);   // 53..63, same z as green, added later: over it
  place("green.png", 66, 0);  // 61..71, and this one over blue
  eng::Image shot = frame();
  EXPECT_TRUE(near(at(shot, 53, 50), kRed));
  EXPECT_TRUE(near(at(shot, 56, 50), kBlue));
  EXPECT_TRUE(near(at(shot, 62, 50), kGreen));
}

// The midpoint is the side the bar grows from, as a fraction of its size, and the rate picks the
// axis the percentage shortens; an axis with rate 0 keeps its full length.
struct BarCase {
  const char* name;
  eng::Vec2 midpoint, rate;
  float percent;
  eng::Vec2 shown, hidden;  // design points inside the 40x40 bar at (50, 50)
};

class ProgressBar : public SpritePixels, public ::testing::WithParamInterface<BarCase> {};

// The unrevealed part must draw nothing at all, so the black backdrop shows through there.
TEST_P(ProgressBar, RevealsThePartThePercentageNames) {
  writePicture("bar.png", graphics_test::solid(40, 40, kGreen));
  auto* bar = scene_->addChild(eng::ProgressTimer::create(eng::Sprite::create("bar.png")));
  bar->setPosition(50, 50);
  bar->setMidpoint(GetParam().midpoint);
  bar->setBarChangeRate(GetParam().rate);
  bar->setPercentage(GetParam().percent);
  eng::Image shot = frame();
  const BarCase& c = GetParam();
  EXPECT_TRUE(near(at(shot, int(c.shown.x), int(c.shown.y)), kGreen));
  EXPECT_TRUE(near(at(shot, int(c.hidden.x), int(c.hidden.y)), kBlack));
}

// The bar covers 30..70 on both axes. At 25 percent it reveals 10 of 40 units: x 30..40 from the
// left, x 60..70 from the right. A full bar hides nothing, so its second point, y 72, lies just
// above the top edge instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBar,
    ::testing::Values(BarCase{"FromTheBottom", {0, 0}, {0, 1}, 50, {50, 35}, {50, 65}},
                      BarCase{"FromTheLeft", {0, 0.5f}, {1, 0}, 25, {35, 50}, {50, 50}},
                      BarCase{"FromTheRight", {1, 0.5f}, {1, 0}, 25, {65, 50}, {50, 50}},
                      BarCase{"Full", {0, 0}, {0, 1}, 100, {50, 68}, {50, 72}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is drawn, so this needs neither the window fixture nor a sprite. Out-of-range values are
// pulled to the nearest limit when read back: 140 gives 100 and -3 gives 0.
TEST(ProgressTimerPercentage, IsClampedToZeroToHundred) {
  auto bar = eng::ProgressTimer::create(nullptr);
  bar->setPercentage(140);
  EXPECT_EQ(bar->getPercentage(), 100);
  bar->setPercentage(-3);
  EXPECT_EQ(bar->getPercentage(), 0);
}

}  // namespace
