// Render textures: erase stamps make the picture transparent exactly where they are opaque,
// the saved PNG has the texture's size and alpha, and the picture shows upright on screen.
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using eng::Color4B;
using graphics_test::GraphicsTest;
using graphics_test::near;

constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

using RenderTextureTest = GraphicsTest;

// Picture rows of a read-back are top first; design y is up.
Color4B rtAt(const eng::Image& image, int x, int yUp) {
  return image.at(x, image.height - 1 - yUp);
}

TEST_F(RenderTextureTest, StartsTransparentAndClearsToAColour) {
  auto rt = eng::RenderTexture::create(20, 10);
  EXPECT_TRUE(near(rt->readPixels().at(5, 5), kClear, 0));
  rt->clear({1, 0, 0, 1});
  eng::Image red = rt->readPixels();
  ASSERT_EQ(red.width, 20);
  ASSERT_EQ(red.height, 10);
  EXPECT_TRUE(near(red.at(19, 9), kRed, 0));
  rt->clear({0, 0, 0, 0});
  EXPECT_TRUE(near(rt->readPixels().at(0, 0), kClear, 0));
}

TEST_F(RenderTextureTest, EraseStrokeIsTransparentAlongThePathAndOpaqueBesideIt) {
  writePicture("stamp.png", graphics_test::solid(6, 6, {255, 255, 255, 255}));
  auto rt = eng::RenderTexture::create(40, 40);
  rt->beginWithClear({1, 0, 0, 1});
  for (int x = 8; x <= 32; ++x) {  // one stamp per unit of the stroke, as the erasing tools do
    auto stamp = eng::Sprite::create("stamp.png");
    stamp->setBlendFunc(eng::BlendFunc::kErase);
    stamp->setRotation(float(x * 37 % 360));
    stamp->setPosition(float(x), 20);
    rt->visit(stamp.get());
  }
  rt->end();
  eng::Image pixels = rt->readPixels();
  for (int x : {8, 15, 20, 32}) EXPECT_EQ(rtAt(pixels, x, 20).a, 0) << "on the stroke at " << x;
  EXPECT_TRUE(near(rtAt(pixels, 20, 30), kRed, 0));  // beside the stroke
  EXPECT_TRUE(near(rtAt(pixels, 20, 10), kRed, 0));
  EXPECT_TRUE(near(rtAt(pixels, 2, 20), kRed, 0));  // before its start
}

TEST_F(RenderTextureTest, EraseFollowsTheStampsAlpha) {
  eng::Image stamp = graphics_test::solid(10, 10, {255, 255, 255, 255});
  graphics_test::paint(stamp, 5, 0, 10, 10, {255, 255, 255, 0});  // right half transparent
  graphics_test::paint(stamp, 0, 0, 5, 5, {255, 255, 255, 128});  // top-left quarter half
  writePicture("stamp.png", stamp);
  auto rt = eng::RenderTexture::create(20, 20);
  rt->clear({0, 0, 1, 1});
  auto sprite = eng::Sprite::create("stamp.png");
  sprite->setBlendFunc(eng::BlendFunc::kErase);
  sprite->setPosition(10, 10);
  rt->begin();
  rt->visit(sprite.get());
  rt->end();
  eng::Image pixels = rt->readPixels();
  EXPECT_EQ(rtAt(pixels, 7, 7).a, 0);                        // opaque part: erased
  EXPECT_TRUE(near(rtAt(pixels, 13, 10), kBlue, 0));         // transparent part: untouched
  EXPECT_NEAR(rtAt(pixels, 7, 13).a, 127, 2);                // half alpha: half erased
  EXPECT_TRUE(near(rtAt(pixels, 7, 13), {0, 0, 255, 127}));  // and still blue where it stays
}

// A node is drawn in its parent's space: its own position counts, its parent's does not.
TEST_F(RenderTextureTest, VisitDrawsTheNodeAsPlacedInItsParent) {
  writePicture("red.png", graphics_test::solid(4, 4, kRed));
  auto parent = eng::Node::create();
  parent->setPosition(30, 30);
  parent->setScale(3);
  auto* child = parent->addChild(eng::Sprite::create("red.png"));
  child->setPosition(5, 5);
  auto rt = eng::RenderTexture::create(20, 20);
  rt->begin();
  rt->visit(child);
  rt->end();
  eng::Image pixels = rt->readPixels();
  EXPECT_TRUE(near(rtAt(pixels, 5, 5), kRed, 0));
  EXPECT_TRUE(near(rtAt(pixels, 9, 9), kClear, 0));
}

TEST_F(RenderTextureTest, SavedPngHasTheExactSizeAndAlpha) {
  auto rt = eng::RenderTexture::create(64, 48);
  auto top = eng::LayerColor::create({0, 0, 255, 255}, 64, 24);
  top->setPosition(0, 24);  // upper half blue, lower half left transparent
  rt->begin();
  rt->visit(top.get());
  rt->end();
  ASSERT_TRUE(rt->saveToFile("Wedding.png"));
  const std::string path = eng::director().getFileSystem().getWritablePath() + "Wedding.png";
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
  eng::Image png = eng::Image::decode(bytes);
  ASSERT_EQ(png.width, 64);
  ASSERT_EQ(png.height, 48);
  EXPECT_TRUE(near(png.at(10, 5), kBlue, 0));    // first rows: the top of the picture
  EXPECT_TRUE(near(png.at(10, 40), kClear, 0));  // transparent kept as alpha 0
}

TEST_F(RenderTextureTest, SaveIntoAMissingFolderFailsWithALogLine) {
  auto rt = eng::RenderTexture::create(8, 8);
  EXPECT_FALSE(rt->saveToFile("no-such-folder/Wedding.png"));
  EXPECT_EQ(countLogged("could not save no-such-folder/Wedding.png"), 1);
}

TEST_F(RenderTextureTest, PixelScaleMakesALargerPictureOfTheSameDesignSize) {
  auto rt = eng::RenderTexture::create(30, 20, 2.0f);
  EXPECT_EQ(rt->pixelWidth(), 60);
  EXPECT_EQ(rt->pixelHeight(), 40);
  EXPECT_EQ(rt->getSprite()->getContentSize(), eng::Size(30, 20));
  auto corner = eng::LayerColor::create({255, 0, 0, 255}, 10, 10);
  rt->begin();
  rt->visit(corner.get());
  rt->end();
  eng::Image pixels = rt->readPixels();
  EXPECT_TRUE(near(rtAt(pixels, 19, 19), kRed, 0));  // 10 units = 20 pixels
  EXPECT_TRUE(near(rtAt(pixels, 21, 21), kClear, 0));
}

TEST_F(RenderTextureTest, PictureShowsUprightAndCentredOnScreen) {
  scene_->addChild(eng::LayerColor::create({0, 0, 0, 255}));
  auto* rt = scene_->addChild(eng::RenderTexture::create(40, 40));
  rt->setPosition(50, 50);
  auto top = eng::LayerColor::create({0, 0, 255, 255}, 40, 20);
  top->setPosition(0, 20);
  rt->begin();
  rt->visit(top.get());
  rt->end();
  eng::Image shot = frame();
  EXPECT_TRUE(near(at(shot, 50, 65), kBlue));           // upper half of the picture
  EXPECT_TRUE(near(at(shot, 50, 35), {0, 0, 0, 255}));  // lower half: transparent
  EXPECT_TRUE(near(at(shot, 50, 72), {0, 0, 0, 255}));  // above the picture
}

}  // namespace

namespace {

// The picture shows only the part drawing reached (fill saved on the transparent rest), at the
// same place and with the same pixels as the whole texture would show.
struct ContentCase {
  const char* name;
  bool clearedRed;   // cleared to red first (then all of it shows)
  float shownWidth;  // the width of the part the sprite shows
};

class RenderTextureContent : public GraphicsTest,
                             public ::testing::WithParamInterface<ContentCase> {};

TEST_P(RenderTextureContent, ShowsWhatWasDrawnWhereItWasDrawn) {
  const ContentCase& c = GetParam();
  writePicture("dot.png", graphics_test::solid(6, 6, {0, 0, 255, 255}));
  auto* rt = scene_->addChild(eng::RenderTexture::create(60, 60));
  rt->setPosition(50, 50);  // the texture's (0, 0) is the window's (20, 20)
  rt->begin();
  if (c.clearedRed) eng::director().getRenderer().clear({1, 0, 0, 1});
  auto dot = eng::Sprite::create("dot.png");
  dot->setPosition(10, 45);
  rt->visit(dot.get());
  rt->end();
  EXPECT_FLOAT_EQ(rt->getSprite()->getSpriteFrame().rect.size.width, c.shownWidth);
  EXPECT_EQ(rt->getSprite()->getContentSize(), eng::Size(60, 60));
  eng::Image shown = frame();
  EXPECT_TRUE(near(at(shown, 30, 65), kBlue));  // the dot
  EXPECT_TRUE(near(at(shown, 60, 30), c.clearedRed ? kRed : Color4B{0, 0, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderTextureContent,
                         ::testing::Values(ContentCase{"dotOnly", false, 10},
                                           ContentCase{"clearedRed", true, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
