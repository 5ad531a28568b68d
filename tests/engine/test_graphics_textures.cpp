// The texture cache: content scale and atlas frames from the content index, missing and
// corrupt pictures, the purge calls, and how many draw calls a busy scene costs.
#include <fstream>
#include <iterator>

#include "engine/layer.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using eng::Color4B;
using graphics_test::GraphicsTest;
using graphics_test::near;

using TextureCacheTest = GraphicsTest;

TEST_F(TextureCacheTest, ContentScaleTwoHalvesTheContentSize) {
  writeFile("content.json", R"({"contentScale": 2.0})");
  writePicture("big.png", graphics_test::solid(40, 20, {255, 0, 0, 255}));
  auto sprite = eng::Sprite::create("big.png");
  EXPECT_EQ(sprite->getContentSize(), eng::Size(20, 10));
  EXPECT_EQ(sprite->getTexture()->pixelWidth(), 40);
}

TEST_F(TextureCacheTest, WithoutAContentIndexPicturesAreOneToOne) {
  writePicture("big.png", graphics_test::solid(40, 20, {255, 0, 0, 255}));
  EXPECT_EQ(eng::Sprite::create("big.png")->getContentSize(), eng::Size(40, 20));
}

TEST_F(TextureCacheTest, AtlasFramesDrawTheirPartOfTheSheet) {
  eng::Image sheet = graphics_test::solid(40, 20, {255, 0, 0, 255});
  graphics_test::paint(sheet, 20, 0, 40, 20, {0, 255, 0, 255});
  writePicture("sheet.png", sheet);
  writeFile("content.json", R"({"contentScale": 2.0, "frames": {
      "left.png": {"atlas": "sheet.png", "rect": [0, 0, 20, 20]},
      "right.png": {"atlas": "sheet.png", "rect": [20, 0, 20, 20]}}})");
  auto* left = scene_->addChild(eng::Sprite::create("left.png"));
  auto* right = scene_->addChild(eng::Sprite::create("right.png"));
  left->setPosition(20, 50);
  right->setPosition(40, 50);
  EXPECT_EQ(left->getContentSize(), eng::Size(10, 10));
  EXPECT_EQ(left->getTexture(), right->getTexture());
  eng::Image shot = frame();
  EXPECT_TRUE(near(at(shot, 20, 50), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(shot, 40, 50), {0, 255, 0, 255}));
  EXPECT_EQ(eng::director().getRenderer().stats().drawCalls, 1);  // one sheet, one call
}

TEST_F(TextureCacheTest, SameFileGivesTheSameTexture) {
  writePicture("a.png", graphics_test::solid(2, 2, {1, 2, 3, 255}));
  auto first = eng::Sprite::create("a.png"), second = eng::Sprite::create("a.png");
  EXPECT_EQ(first->getTexture(), second->getTexture());
  EXPECT_EQ(eng::director().getTextureCache().cachedCount(), 1u);
}

TEST_F(TextureCacheTest, RemoveAllKeepsLiveSpritesAndRemoveUnusedDropsTheRest) {
  writePicture("kept.png", graphics_test::solid(4, 4, {0, 0, 255, 255}));
  writePicture("dropped.png", graphics_test::solid(4, 4, {0, 255, 0, 255}));
  eng::TextureCache& cache = eng::director().getTextureCache();
  auto* kept = scene_->addChild(eng::Sprite::create("kept.png"));
  kept->setPosition(50, 50);
  cache.addImage("dropped.png");
  ASSERT_EQ(cache.cachedCount(), 2u);
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.cachedCount(), 1u);  // "dropped.png" had no user
  cache.removeAllTextures();
  EXPECT_EQ(cache.cachedCount(), 0u);
  EXPECT_TRUE(near(at(frame(), 50, 50), {0, 0, 255, 255}));  // the sprite still draws
  // Found again while the sprite holds it, not read and uploaded a second time.
  EXPECT_EQ(eng::Sprite::create("kept.png")->getTexture(), kept->getTexture());
}

struct BadPicture {
  const char* name;
  const char* bytes;  // nullptr: no file
  const char* line;
};

class BadPictures : public GraphicsTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictures, LogOnceAndGiveAnEmptySprite) {
  const BadPicture& c = GetParam();
  if (c.bytes) writeFile(c.name, c.bytes);
  auto* sprite = scene_->addChild(eng::Sprite::create(c.name));
  auto again = eng::Sprite::create(c.name);
  EXPECT_FALSE(sprite->getSpriteFrame().valid());
  EXPECT_EQ(sprite->getContentSize(), eng::Size(0, 0));
  EXPECT_EQ(countLogged(c.line), 1);
  frame();  // drawing an empty sprite is harmless
  EXPECT_EQ(eng::director().getRenderer().stats().quads, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPictures,
    ::testing::Values(
        BadPicture{"missing.png", nullptr, "picture not found: missing.png"},
        BadPicture{"garbage.png", "this is not a picture", "picture unreadable: garbage.png"},
        BadPicture{"cut.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "picture unreadable: cut.png"}),
    [](const auto& info) { return std::string(info.param.name).substr(0, 3); });

// Pictures decode on worker threads once their header gave the size; a body that does not
// decode keeps that size, logs once when first drawn and shows nothing.
TEST_F(TextureCacheTest, ABrokenBodyBehindASoundHeaderDrawsNothingAndLogsOnce) {
  writePicture("good.png", graphics_test::solid(30, 20, {255, 0, 0, 255}));
  std::ifstream in(root_ + "/good.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t data = bytes.find("IDAT") + 4;
  ASSERT_LT(data + 8, bytes.size());
  for (size_t i = data; i < data + 8; ++i) bytes[i] = '\xff';  // the pixel data garbled
  writeFile("broken.png", bytes);
  auto* sprite = scene_->addChild(eng::Sprite::create("broken.png"));
  sprite->setPosition(50, 50);
  EXPECT_EQ(sprite->getContentSize(), eng::Size(30, 20));
  EXPECT_EQ(countLogged("picture unreadable: broken.png"), 0);
  eng::Image shown = frame();
  EXPECT_TRUE(near(at(shown, 50, 50), {0, 0, 0, 255}));  // the frame's black, not a picture
  frame();
  EXPECT_EQ(countLogged("picture unreadable: broken.png"), 1);
}

// A picture decodes on a worker and is uploaded when first drawn; one entirely off the window
// is neither drawn nor uploaded, and draws once it comes into view.
TEST_F(TextureCacheTest, PicturesOffTheWindowAreUploadedWhenTheyComeIntoView) {
  writePicture("green.png", graphics_test::solid(20, 20, {0, 255, 0, 255}));
  auto* sprite = scene_->addChild(eng::Sprite::create("green.png"));
  sprite->setPosition(150, 50);  // the window is 100 wide
  const size_t before = eng::Texture::memory().live;
  frame();
  EXPECT_EQ(eng::director().getRenderer().stats().quads, 0);
  EXPECT_EQ(eng::Texture::memory().live, before);
  sprite->setPosition(50, 50);
  EXPECT_TRUE(near(at(frame(), 50, 50), {0, 255, 0, 255}));
  EXPECT_EQ(eng::Texture::memory().live, before + 20 * 20 * 4);
}

// Opaque pictures draw without blending where that looks the same: at full opacity they cover
// what lies beneath, at part opacity (or with a transparent pixel) they still blend over it.
struct OpaqueCase {
  const char* name;
  uint8_t pictureAlpha, opacity;
  bool opaque;
  Color4B shown;  // a red picture over a blue layer
};

class OpaquePictures : public GraphicsTest, public ::testing::WithParamInterface<OpaqueCase> {};

TEST_P(OpaquePictures, LookTheSameWithOrWithoutBlending) {
  const OpaqueCase& c = GetParam();
  eng::Image picture = graphics_test::solid(20, 20, {255, 0, 0, 255});
  picture.pixels[3] = c.pictureAlpha;  // the top-left pixel only
  writePicture("red.png", picture);
  scene_->addChild(eng::LayerColor::create({0, 0, 255, 255}));
  auto* sprite = scene_->addChild(eng::Sprite::create("red.png"));
  sprite->setPosition(50, 50);
  sprite->setOpacity(c.opacity);
  EXPECT_TRUE(near(at(frame(), 50, 50), c.shown));
  EXPECT_EQ(sprite->getTexture()->opaque(), c.opaque);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpaquePictures,
    ::testing::Values(OpaqueCase{"opaque", 255, 255, true, {255, 0, 0, 255}},
                      OpaqueCase{"opaqueHalfShown", 255, 128, true, {128, 0, 127, 255}},
                      OpaqueCase{"onePixelClear", 0, 255, false, {255, 0, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextureCacheTest, EmptyNameGivesAnEmptySpriteWithoutALogLine) {
  auto sprite = eng::Sprite::create("");
  EXPECT_FALSE(sprite->getSpriteFrame().valid());
  EXPECT_EQ(sprite->getContentSize(), eng::Size(0, 0));
  for (const auto& line : logs_) EXPECT_EQ(line.find("picture"), std::string::npos) << line;
}

TEST_F(TextureCacheTest, ChangingToAMissingPictureKeepsTheOldOne) {
  writePicture("a.png", graphics_test::solid(6, 4, {1, 2, 3, 255}));
  auto sprite = eng::Sprite::create("a.png");
  sprite->setTexture("missing.png");
  EXPECT_EQ(sprite->getContentSize(), eng::Size(6, 4));
  EXPECT_EQ(countLogged("picture not found: missing.png"), 1);
}

// "p<number>.png" (appended: GCC 12 warns falsely about a literal + std::string here)
std::string pictureName(int number) {
  std::string name = "p";
  name.append(std::to_string(number)).append(".png");
  return name;
}

// 200 sprites of 20 pictures under a flat colour layer: a draw call holds one picture, so
// sprites of one picture that follow each other in draw order share a call, and the flat
// colour (no picture) takes a call of its own.
struct BatchCase {
  const char* name;
  int (*picture)(int sprite);
  int drawCalls;  // at most: quads that share no pixel may join an earlier batch of their picture
};

class Batching : public GraphicsTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(Batching, TwoHundredSpritesInTwentyTextures) {
  for (int t = 0; t < 20; ++t)
    writePicture(pictureName(t), graphics_test::solid(4, 4, {uint8_t(t * 12), 100, 200, 255}));
  for (int i = 0; i < 200; ++i)
    scene_->addChild(eng::Sprite::create(pictureName(GetParam().picture(i))))
        ->setPosition(float(i % 100), float(i / 2));
  scene_->addChild(eng::LayerColor::create({0, 0, 0, 100}, 20, 20));
  frame();
  const eng::RendererStats stats = eng::director().getRenderer().stats();
  EXPECT_EQ(stats.quads, 201);
  EXPECT_LE(stats.drawCalls, GetParam().drawCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Batching,
    ::testing::Values(BatchCase{"OnePicture", [](int) { return 0; }, 1 + 1},
                      BatchCase{"InRunsOfTen", [](int i) { return i / 10; }, 20 + 1},
                      BatchCase{"RoundRobin", [](int i) { return i % 20; }, 200 + 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
